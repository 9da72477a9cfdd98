#include <fmt/format.h>

#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"
#include "support/allocation_count.h"
#include "support/damaged_assets.h"
#include "support/log_capture.h"
#include "support/platform_test.h"

namespace {

class Drawing : public PlatformTest {
protected:
    Drawing() { Canvas::AddTo(canvas); }

    void AddWidgets(int count) {
        for (int i = 0; i < count; ++i) {
            Node& widget = canvas.AddRect("widget", Vec2(i % 10 - 4.5f, (i / 10 - 14.5f) / 2) * 108.0f, {100, 50});
            widget.Add<Image>(LoadSprite(i % 2 == 0 ? "kit/plate" : "icons/gold"));
            widget.Add<Text>(fmt::format("枪 {}", i)).outlineWidth = 0.08f;
        }
    }

    Node& AddSoldier() {
        Root().AddChild("eye", {0, 1, -4}).Add<Camera>();
        Node& soldier = Root().AddChild("soldier");
        AttachModel(soldier, "figures/soldier_Desert");
        return soldier;
    }

    Node& canvas = Root().AddChild("Canvas");
};

TEST_F(Drawing, ThreeHundredWidgetsWithTextShareADrawCall) {
    AddWidgets(300);
    const DrawStatistics drawn = driver.GetWindow().Draw();
    EXPECT_EQ(drawn.drawCalls, 1);
    EXPECT_GT(drawn.triangles, 300 * 2 * 5);
}

TEST_F(Drawing, APlaceDrawsOnlyTheSceneryMadeForWhereTheCameraIs) {
    AttachModel(Root().AddChild("place"), "places/Desert");

    Root().AddChild("eye", {-21, 1.7f, -17}).Add<Camera>();
    driver.Wait(0.1f);

    Painter painter;
    const DrawList& list = painter.Paint(0.5f);
    ASSERT_FALSE(list.opaque.empty());
    for (const auto& draw : list.opaque) {
        ASSERT_TRUE(draw.mesh->seenFrom);
        EXPECT_TRUE(draw.mesh->seenFrom->Contains({-21, -17}));
    }
}

TEST_F(Drawing, ASteadyFrameAllocatesNothing) {
    AddWidgets(100);
    Node& soldier = AddSoldier();
    auto& clips = soldier.Add<ClipPlayer>();
    clips.AddClip(*LoadModel("figures/soldier_clips").FindClip("Run")).loop = true;
    clips.Play("Run");
    soldier.Add<ParticleSystem>(
        ParticleSettings{.sprite = LoadSprite("kit/glow"), .playOnEnable = true, .loop = true, .perSecond = 50});
    tween::Spin(soldier, {0, 360, 0}, 1).SetLoops(kForever);

    Painter painter;
    driver.afterFrame = [&] { painter.Paint(0.5f); };
    driver.Wait(2);
    const long before = AllocationCount();
    driver.Wait(1);
    EXPECT_EQ(AllocationCount() - before, 0);
}

TEST_F(Drawing, ThePictureShowsTheWorldUnderClippedAndFadedWidgets) {
    AddSoldier();
    Root().AddChild("air").Add<Atmosphere>().lighting = {.skyTop = kWhite, .skyHorizon = kWhite, .skyBottom = kWhite};
    Node& window = canvas.AddRect("window", {-400, 800}, {100, 100});
    window.Add<ClipRect>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    window.AddRect("red", {}, {400, 400}).Add<Image>(LoadSprite("kit/white"), Color::Hex(0xFF0000));

    const Bitmap picture = driver.GetWindow().Screenshot();
    const auto greenAt = [&](int x, int y) { return picture.At(270 + x / 2, 480 - y / 2)[1]; };
    EXPECT_NEAR(greenAt(-400, 800), 128, 2);
    EXPECT_EQ(greenAt(-330, 800), 255);
    EXPECT_LT(greenAt(0, 60), 200) << "the soldier's back";
}

TEST_F(Drawing, APictureWhoseFileIsDamagedStaysEmptyAndIsToldOfOnce) {
    DamagedAssets assets;
    const std::string png = assets.Real("pictures/places/Desert.png");
    assets.Replace("pictures/places/Desert.png", png.substr(0, 24) + "no pixels here");
    const LogCapture log;
    canvas.AddRect("picture", {}, {400, 400}).Add<Image>(LoadSprite("places/Desert"));

    for (int frame = 0; frame < 2; ++frame) driver.GetWindow().Screenshot();
    EXPECT_THAT(log.Containing("pictures/places/Desert.png is damaged"), testing::SizeIs(1));
}

}  // namespace
