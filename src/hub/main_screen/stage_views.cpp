/*
 * Holds the small moving or labelled parts of the stage. The marker animates itself while enabled
 * by starting a new round at the end of the last, and WaveRecommend shows the attack value of the
 * level it is given.
 */
#include "hub/main_screen/stage_views.h"

#include "core/panels/tween_help.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/ui/ui_tweens.h"

using TweenHelp::AddTweenKillEase;

namespace {

constexpr float kBeatSeconds = 0.7f;
constexpr float kRingSwell = 1.2f;

}  // namespace

GameButtonComponent::GameButtonComponent(Node& node, ClassEnum::GameType mode)
    : obj(node), image(node.Get<Image>()), group(node.Get<CanvasGroup>()), GameType(mode) {}

void SeleLevel::OnEnable() {
    // OnDisable may stop a round halfway, so the sizes are reset before the next one begins.
    Rotate->SetLocalScale(1);
    spot->GetNode().SetLocalScale(1);
    Open();
}

void SeleLevel::Open() {
    // Append starts a step and Join runs alongside it: ring and spot grow and brighten for 0.7
    // seconds, then shrink and fade for 0.7, making 1.4 seconds a round.
    round_ = Sequence(*this)
                 .Append(AddTweenKillEase(tween::Scale(*Rotate, kRingSwell, kBeatSeconds)))
                 .Join(AddTweenKillEase(tween::Fade(*spot, 1, kBeatSeconds)))
                 .Append(AddTweenKillEase(tween::Scale(*Rotate, 1, kBeatSeconds)))
                 .Join(AddTweenKillEase(tween::Fade(*spot, 0, kBeatSeconds)));
    round_.OnComplete([this] { Open(); });
}

void ClassEnum::LevelComponet::CutSeleIcon(const LevelComponet* other) const {
    // Hiding comes last, so passing this very tile as the other leaves its icon hidden.
    icon->GetNode().SetActive(true);
    if (other) other->icon->GetNode().SetActive(false);
}

void WaveRecommend::OnFirstFrame() {
    _ATKDes->text = MyGame::GetStrLanguage(STR::Advice_Atk);
}

void WaveRecommend::Info(int id) {
    _ATK->text = std::to_string(Data::GetSceneData(id)->RecommendATK);
}
