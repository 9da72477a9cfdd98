#include "content/boot/save_notices.h"

#include "content/kit/kit.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace {

using Notice = SaveManangr::Notice;

constexpr Vec2 kSize{880, 620};
/// Above the tutorial's first bubble, which stays in sight.
constexpr Vec2 kPosition{0, 150};
/// Over the hub's panels and its tutorial, under an advert.
constexpr int kCanvasOrder = 500;

void BuildNotice(Node& root, Notice notice) {
    Canvas::AddTo(root, kCanvasOrder);
    const kit::DialogParts dialog = kit::Dialog(root, STR::Save_Title, kSize, kPosition);
    const STR words = notice == Notice::SetAside      ? STR::Save_SetAside
                      : notice == Notice::WriteFailed ? STR::Save_WriteFailed
                                                      : STR::Save_ClockBehind;
    kit::Icon(dialog.body, "Icon", {0, 120}, 150, "icons/warning");
    kit::Paragraph(dialog.body, "Words", {0, -40}, {760, 180}, words, kit::kHeading);
    const kit::ButtonParts ok = kit::TextButton(dialog.body, "Ok", {0, -200}, STR::OK);
    for (Button* button : {&ok.button, &dialog.close}) button->onClick.Add(root, [&root] { root.Destroy(); });
}

/// Waits for the hub, where a dialog interrupts nothing, and shows what the save has to tell, one at a time.
class SaveNotices : public Component {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }

    void OnFrame() override {
        if (shown_ || scenes::CurrentName() != Constant::StartSceneName) return;
        const auto notice = SaveManangr::Get().TakeNotice();
        if (!notice) return;
        shown_ = scenes::Root().Instantiate({"SaveNotice", [&](Node& root) { BuildNotice(root, *notice); }});
    }

    Ref<Node> shown_;
};

}  // namespace

void AddSaveNotices(Node& managers) {
    managers.AddChild("SaveNotices").Add<SaveNotices>();
}
