#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/animation/clip_player.h"
#include "platform/error.h"
#include "platform/particles/particle_system.h"
#include "platform/render/bitmap.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/storage/files.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"
#include "support/allocation_count.h"
#include "support/damaged_assets.h"
#include "support/log_capture.h"
#include "support/platform_test.h"

namespace {

/// A black triangle with slanted sides, seen from either side, that light and fog leave black.
Mesh Wedge(float reach, std::array<std::uint8_t, 4> color = {0, 0, 0, 255}, bool blended = false) {
    Mesh mesh;
    for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(1, -0.6f, 0), Vec3(-0.2f, 1, 0)}) {
        mesh.vertices.push_back({.position = corner * reach, .color = color});
    }
    mesh.indices = {0, 1, 2, 0, 2, 1};
    mesh.parts.push_back(
        {.firstIndex = 0, .indexCount = 6, .material = {.lit = false, .fog = false, .blended = blended}});
    mesh.bounds = {Vec3(-reach), Vec3(reach)};
    return mesh;
}

/// Pixels that are neither the wedge's black nor the full red behind it.
int CountShadesOfRed(const Bitmap& picture) {
    int shades = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) shades += picture.At(x, y)[0] > 25 && picture.At(x, y)[0] < 230;
    }
    return shades;
}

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

TEST_F(Drawing, AScreenCoveredByAnOpaqueWidgetDrawsNothingUnderIt) {
    AddSoldier();
    AddWidgets(10);
    Node& top = Root().AddChild("Top");
    Canvas& covering = Canvas::AddTo(top, 1);
    Image& backdrop = top.AddRect("Backdrop", {}, kScreenSize).Add<Image>(LoadSprite("kit/white"), kBlack);
    top.AddRect("Button", {}, {200, 100}).Add<Image>(LoadSprite("kit/white"));
    covering.cover = backdrop;
    const auto drawsUnder = [] {
        Painter painter;
        const DrawList& list = painter.Paint(0.5f);
        EXPECT_FALSE(list.overlay.empty());
        return list.view.has_value();
    };

    struct Case {
        std::string_view what;
        std::function<void()> change, undo;
    };
    const Case kCases[] = {
        {"see-through", [&] { backdrop.color.a = 0.95f; }, [&] { backdrop.color.a = 1; }},
        {"faded", [&] { top.Add<CanvasGroup>().alpha = 0.95f; }, [&] { top.Get<CanvasGroup>()->alpha = 1; }},
        {"short of an edge", [&] { backdrop.GetNode().SetSize(kScreenSize - Vec2(0, 10)); },
         [&] { backdrop.GetNode().SetSize(kScreenSize); }},
        {"hidden", [&] { backdrop.GetNode().SetActive(false); }, [&] { backdrop.GetNode().SetActive(true); }},
    };
    EXPECT_FALSE(drawsUnder());
    EXPECT_EQ(driver.GetWindow().Draw().triangles, 2 * 2) << "the backdrop and the button alone";
    for (const Case& c : kCases) {
        c.change();
        EXPECT_TRUE(drawsUnder()) << c.what;
        c.undo();
        EXPECT_FALSE(drawsUnder()) << c.what;
    }
}

TEST_F(Drawing, TheEdgesOfTheWorldAndOfModelsOnCanvasesAreSmoothedOverWhatIsBehind) {
    const Mesh wedge = Wedge(1);
    Root().AddChild("eye", {0, 0, -4}).Add<Camera>();
    Root().AddChild("air").Add<Atmosphere>().lighting = {.skyTop = kWhite, .skyHorizon = kWhite, .skyBottom = kWhite};
    Node& inTheWorld = Root().AddChild("in the world");
    inTheWorld.Add<MeshRenderer>(wedge);
    const Bitmap world = driver.GetWindow().Screenshot();
    // Its three sides are some 600 pixels long in all.
    EXPECT_GT(CountShadesOfRed(world), 300);

    inTheWorld.Destroy();
    canvas.AddRect("under", {}, {1080, 1920}).Add<Image>(LoadSprite("kit/white"), Color::Hex(0xFF0000));
    canvas.AddChild("on the canvas").Add<MeshRenderer>(wedge).GetNode().SetLocalScale(Vec3(300));
    driver.Wait(0.1f);
    const Bitmap model = driver.GetWindow().Screenshot();
    EXPECT_GT(CountShadesOfRed(model), 300);
    const auto redAt = [&](int x, int y) { return std::vector(model.At(x, y), model.At(x, y) + 3); };
    EXPECT_EQ(redAt(270, 100), (std::vector<std::uint8_t>{255, 0, 0})) << "what lies under the model shows round it";
    EXPECT_EQ(redAt(240, 480), (std::vector<std::uint8_t>{0, 0, 0})) << "the model";
}

TEST_F(Drawing, WhatTheCameraHoldsStandsInFrontOfAnythingNearerAndIsShadedAsTheWorldIs) {
    // Thick fog, so that a held model drawn in another light or air than the world's would show it.
    Root().AddChild("air").Add<Atmosphere>().lighting = {.fogStart = 0.5f, .fogEnd = 4};
    Camera& eye = Root().AddChild("eye", {0, 1, -4}).Add<Camera>();
    // Low on the right and a metre away, as a gun is held.
    Node& held = eye.GetNode().AddChild("held", {0.15f, -0.3f, 1});
    AttachModel(held, "figures/soldier_Desert");
    held.SetLocalScale(0.3f);
    const Bitmap notHeld = driver.GetWindow().Screenshot();
    eye.held = held;
    const Bitmap shown = driver.GetWindow().Screenshot();
    held.SetActive(false);
    const Bitmap sky = driver.GetWindow().Screenshot();
    held.SetActive(true);

    // A step or two is smoothing, along an edge of the world beside the model.
    const auto same = [](const Bitmap& a, const Bitmap& b, glm::ivec2 p) {
        return std::equal(a.At(p.x, p.y), a.At(p.x, p.y) + 3, b.At(p.x, p.y),
                          [](int one, int other) { return std::abs(one - other) <= 4; });
    };
    const auto differing = [&](const Bitmap& a, const Bitmap& b, const std::vector<glm::ivec2>& pixels) {
        return std::ranges::count_if(pixels, [&](glm::ivec2 p) { return !same(a, b, p); });
    };
    // The model's own pixels are those that a red wall behind it leaves as they were; the sky's, those it does not.
    Node& wall = Root().AddChild("wall", {0, 1, 0});
    const Mesh red = Wedge(6, {255, 0, 0, 255});
    wall.Add<MeshRenderer>(red);
    const Bitmap overTheWall = driver.GetWindow().Screenshot();
    wall.Destroy();
    driver.Wait(0.05f);
    std::vector<glm::ivec2> onIt, offIt;
    for (int y = 0; y < sky.height; ++y) {
        for (int x = 0; x < sky.width; ++x) {
            if (!same(sky, shown, {x, y})) {
                if (same(overTheWall, shown, {x, y})) onIt.emplace_back(x, y);
            } else if (!same(overTheWall, shown, {x, y})) {
                offIt.emplace_back(x, y);
            }
        }
    }
    ASSERT_GT(onIt.size(), 2000u);
    ASSERT_GT(offIt.size(), 100000u);
    // Where two of its parts meet, a pixel may fall to either with its depth squeezed; a hundredth of them at most.
    const auto few = static_cast<long>(onIt.size() / 100);
    EXPECT_LT(differing(notHeld, shown, onIt), few) << "held, it is lit and fogged as before";

    struct Nearer {
        const char* what;
        Mesh mesh;
    };
    const Nearer kNearer[] = {
        {"solid", Wedge(0.4f, {255, 0, 0, 255})},
        {"see-through", Wedge(0.4f, {128, 0, 0, 128}, true)},
    };
    for (const Nearer& nearer : kNearer) {
        // Half a metre from the eye, over the held model's middle.
        Node& thing = Root().AddChild(nearer.what, {0.15f, 0.8f, -3.5f});
        thing.Add<MeshRenderer>(nearer.mesh);
        const Bitmap withIt = driver.GetWindow().Screenshot();
        EXPECT_LT(differing(withIt, shown, onIt), few) << nearer.what << " thing in front, of " << onIt.size();
        EXPECT_GT(differing(withIt, shown, offIt), 5000) << nearer.what << " thing still seen round it";
        thing.Destroy();
        driver.Wait(0.05f);
    }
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

/// A picture's file with its header changed to claim another size; its pixels no longer fit it.
std::string ClaimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureHeaders, EachSideMustBeFromOneTo4096Pixels) {
    // Both sides in turn, at and past each end. The largest picture the game allows is 4096 pixels a side.
    const struct {
        std::uint32_t width, height;
        bool sane;
    } cases[] = {{1, 1, true},  {4096, 4096, true}, {4096, 1, true},  {1, 4096, true},        {0, 1, false},
                 {1, 0, false}, {4097, 1, false},   {1, 4097, false}, {0x80000000, 1, false}, {1, 0xFFFFFFFF, false}};
    const std::string png =
        ClaimingSize(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string(9, '\0'), 1, 1);
    for (const auto& [width, height, sane] : cases) {
        const auto size = PngSize(ClaimingSize(png, width, height));
        EXPECT_EQ(size.has_value(), sane) << width << " x " << height;
        if (size && sane) {
            EXPECT_EQ(size->width, static_cast<int>(width));
            EXPECT_EQ(size->height, static_cast<int>(height));
        }
    }
}

TEST_F(Drawing, APictureOfASideNoPictureHasStopsTheGameWhenItIsMeasuredAndNamesItsFile) {
    // A gun's card on the hub is laid out from its picture's size before the picture is drawn.
    DamagedAssets assets;
    assets.Replace("pictures/guns/AK47.png", ClaimingSize(assets.Real("pictures/guns/AK47.png"), 1, 0));
    try {
        LoadSprite("guns/AK47");
        ADD_FAILURE() << "A picture with no rows was taken.";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("pictures/guns/AK47.png is damaged"));
    }
}

TEST_F(Drawing, APictureLargerThanAnyOfTheGameIsDamagedBeforeItIsDecoded) {
    // Well-formed files, small on the disk, of sizes that no picture of the game has: a header can claim any size, and
    // decoding it could take all the memory there is.
    const TemporaryFolder folder;
    for (const auto& [width, height] : {std::pair(4097, 1), std::pair(1, 4097)}) {
        const std::filesystem::path file = folder.Path() / "large.png";
        Bitmap(width, height).SavePng(file);
        DamagedAssets assets;
        assets.Replace("pictures/places/Desert.png", *files::Read(file));
        EXPECT_THROW(Bitmap::LoadPng("pictures/places/Desert.png"), FatalError) << width << " x " << height;
    }
}

/// A model's file with one number of its first mesh's positions changed.
std::string WithPosition(std::string glb, std::size_t vertex, int axis, float value) {
    const auto word = [&](std::size_t at) {
        std::uint32_t number = 0;
        std::memcpy(&number, &glb[at], sizeof number);
        return number;
    };
    constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;
    const std::uint32_t jsonLength = word(kFileHeader);
    const auto json = nlohmann::json::parse(glb.substr(kFileHeader + kChunkHeader, jsonLength));
    const auto& accessor = json["accessors"][json["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<int>()];
    const auto& view = json["bufferViews"][accessor["bufferView"].get<int>()];
    const std::size_t stride = view.value("byteStride", 3 * sizeof(float));
    const std::size_t at = kFileHeader + kChunkHeader + jsonLength + kChunkHeader + view.value("byteOffset", 0u) +
                           accessor.value("byteOffset", 0u) + vertex * stride + axis * sizeof(float);
    std::memcpy(&glb[at], &value, sizeof value);
    return glb;
}

TEST_F(Drawing, AModelWithAPositionOutsideItsDeclaredBoundsIsDamaged) {
    // A flipped byte of a position: in its exponent it throws the vertex far off, elsewhere it may move it a little.
    const struct {
        float value;
        bool damaged;
    } cases[] = {{-1.39e36f, true}, {40.0f, true}, {-40.0f, true}, {0.0f, false}};
    for (const auto& [value, damaged] : cases) {
        DamagedAssets assets;
        assets.Replace("models/display/XDM.glb", WithPosition(assets.Real("models/display/XDM.glb"), 0, 1, value));
        try {
            LoadModel("display/XDM");
            EXPECT_FALSE(damaged) << value;
        } catch (const FatalError& error) {
            EXPECT_TRUE(damaged) << value;
            EXPECT_THAT(error.what(), testing::HasSubstr("models/display/XDM.glb is damaged"));
        }
    }
}

struct DamagedAtlas {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    const char* said = "atlas/atlas.json is damaged";
};

void PrintTo(const DamagedAtlas& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedAtlases : public PlatformTest, public testing::WithParamInterface<DamagedAtlas> {};

TEST_P(DamagedAtlases, ThatWouldDrawNothingNameTheirFile) {
    DamagedAssets assets;
    auto index = nlohmann::json::parse(assets.Real("atlas/atlas.json"));
    GetParam().change(index);
    assets.Replace("atlas/atlas.json", index.dump());
    try {
        LoadSprite("kit/plate");
        ADD_FAILURE() << "The atlas was taken as it is.";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(),
                    testing::AllOf(testing::HasSubstr("atlas/atlas.json"), testing::HasSubstr(GetParam().said)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReadWellButDrawNothing, DamagedAtlases,
    testing::Values(DamagedAtlas{"NoPages", [](nlohmann::json& index) { index["pages"] = 0; }},
                    DamagedAtlas{"PageOutOfRange",
                                 [](nlohmann::json& index) { index["sprites"]["kit/plate"]["page"] = 99; }},
                    DamagedAtlas{"RectangleOffThePage",
                                 [](nlohmann::json& index) {
                                     index["sprites"]["kit/plate"]["rect"] = {1000, 1000, 200, 200};
                                 }},
                    DamagedAtlas{"NoSize",
                                 [](nlohmann::json& index) {
                                     index["sprites"]["kit/plate"]["size"] = {0, 0};
                                 }},
                    // The sprite is named too, since it is what the atlas lacks.
                    DamagedAtlas{"SpriteGone", [](nlohmann::json& index) { index["sprites"].erase("kit/plate"); },
                                 "picture \"kit/plate\""}),
    [](const auto& info) { return std::string(info.param.name); });

class HalfAShader : public Drawing, public testing::WithParamInterface<const char*> {};

TEST_P(HalfAShader, ThatCompilesButCannotBeLinkedIsToldByItsOwnName) {
    DamagedAssets assets;
    std::string source = assets.Real(GetParam());
    source.replace(source.find("void main"), 9, "void gone");
    assets.Replace(GetParam(), source);
    canvas.AddRect("picture", {}, {400, 400}).Add<Image>(LoadSprite("kit/plate"));
    try {
        driver.GetWindow().Screenshot();
        ADD_FAILURE() << "The shader was taken as it is.";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(std::string(GetParam()) + " is damaged"));
    }
}

INSTANTIATE_TEST_SUITE_P(EitherHalf, HalfAShader, testing::Values("shaders/quad.vert", "shaders/quad.frag"));

}  // namespace
