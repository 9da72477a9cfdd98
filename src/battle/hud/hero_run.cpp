/*
 * Sets up the hero mode's part of the HUD for a level and keeps the gold, perk icons, spare
 * magazines and health in step with the run. SkillInfo goes by the level's place in the chain:
 * either the perk cards come first and TakePerk starts the level, or it starts at once. Both ways
 * end in StartHeroLevel, which refreshes the display after starting the player. The figures are
 * read from the run and the game data at each refresh, and not kept here.
 */
#include <cmath>

#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "battle/hud/pause_while_shown.h"
#include "battle/perks/hero_rules.h"
#include "battle/perks/skill_manager.h"
#include "battle/player/player_body.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource.h"
#include "core/rules/sections.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/shown_names.h"
#include "platform/log.h"
#include "platform/ui/ui_tweens.h"

using Skill::SkillMananger;

namespace {

constexpr float kChoiceOpenSeconds = 0.2f;
constexpr float kChoiceCloseSeconds = 0.1f;
constexpr float kChoiceDimming = 0.5f;
constexpr float kTakenPerkScale = 0.4f;
constexpr float kGoldCountSeconds = 0.2f;
constexpr float kBarSeconds = 0.5f;

bool HasGoldPerk() {
    return SkillMananger::GetHero().Gold == 1;
}

int HeroGold() {
    return hero::GoldFor(GameMananger::Get().GetGameData(), HasGoldPerk());
}

void ShowPerk(Image& icon, SkillType type) {
    icon.sprite = Resource::Get().GetSkillSprite(type);
    icon.SetNativeSize();
}

}  // namespace

void UICon::SkillInfo() {
    skillConObj->SetActive(true);
    // Shows the perks taken so far while the choice is open; StartHeroLevel refreshes them again
    // with the new one.
    SkillInfoReset();
    const int position = hero::ChainPosition(GameMananger::Get().GetSceneIndex());
    if (hero::OffersPerk(position)) {
        OfferPerks();
    } else {
        StartHeroLevel();
    }
    ShowChainProgress(position);
}

void UICon::OfferPerks() {
    const std::vector<SkillType> offer = hero::DrawPerks(static_cast<int>(buttoncon.size()), HasGoldPerk());
    for (std::size_t i = 0; i < buttoncon.size(); ++i) {
        const PerkCard& card = buttoncon[i];
        const SkillType type = offer[i];
        const SkillData& row = *Data::GetSkillData(type);
        ShowPerk(*card.icon, type);
        card.name->text = EnumName(type);
        card.title->text = text::PerkName(type);
        card.description->text = MyGame::IsChinese() ? row.des : row.Des;
        // `type` is captured by value, as the click comes long after this loop has ended.
        card.button->onClick.Add(*this, [this, type] { TakePerk(type); });
    }

    Node& choice = skillButonConObj->GetNode();
    skillButonConObj->color.a = 0;
    choice.SetLocalScale(0);
    choice.SetActive(true);
    perkChoiceTween_ = Sequence(*this)
                           .Append(tween::Fade(*skillButonConObj, kChoiceDimming, kChoiceOpenSeconds))
                           .Join(tween::Scale(choice, 1, kChoiceOpenSeconds).SetEase(Ease::InSine))
                           .SetUnscaled()
                           .OnComplete([&choice] { choice.Add<PauseWhileShown>(); });
}

void UICon::TakePerk(SkillType type) {
    // All the cards go dead first, so that a second click while the choice closes cannot take
    // another perk.
    for (const PerkCard& card : buttoncon) card.button->interactable = false;
    PlayClik();
    // Added before StartHeroLevel, whose refresh of the icons reads the list of perks.
    SkillMananger::AddState(type);

    Node& choice = skillButonConObj->GetNode();
    // A quick pick can come before the choice is fully open. Killing that tween keeps its handler
    // from adding PauseWhileShown to a choice that is already closing.
    perkChoiceTween_.Kill();
    tween::Scale(choice, 0, kChoiceCloseSeconds).SetEase(Ease::OutBack).SetUnscaled().OnComplete([&choice] {
        choice.SetActive(false);
        game_time::SetScale(1);
    });
    StartHeroLevel();
}

void UICon::StartHeroLevel() {
    GameMananger::Get().IsOpenCamearRo = true;
    SkillMananger::InfoData();
    PlayerMove::playerMove->MStart();
    SkillInfoReset();
}

void UICon::ShowChainProgress(int position) {
    heroSliderText->text = fmt::format("{}/{}", position, sections::kLevelsPerSection);
    // Positions count from 1 and the three segments fill up in turn: position 3 gives 2 % 3 + 1 =
    // 3, and position 4 gives 3 % 3 + 1 = 1. A plain remainder would show none at position 3.
    const std::size_t full = (position - 1) % HeroSlider.size() + 1;
    for (std::size_t i = 0; i < HeroSlider.size(); ++i) HeroSlider[i]->fillAmount = i < full ? 1 : 0;
    logging::Info("{} sec", full);
}

void UICon::SkillInfoReset() {
    heroGold_.JumpTo(*gorldCountText, HeroGold());
    ResetSkillUiShow();

    // All icons are hidden first, so that none is left over from an earlier refresh.
    for (const Ref<Image>& icon : skillIconCon) icon->GetNode().SetActive(false);
    std::size_t shown = 0;
    // Icons fill up in the order of the list. Once all four are in use further perks are passed
    // over, and a skipped perk leaves no gap.
    for (const ClassEnum::SkillObj& perk : SkillMananger::GetskillObjs()) {
        // The spare magazines have a counter of their own.
        if (perk.SkillType == SkillType::Bullet || shown == skillIconCon.size()) continue;
        Image& icon = *skillIconCon[shown++];
        ShowPerk(icon, perk.SkillType);
        // ShowPerk gives the icon its sprite's own size, as on the cards, so the scale is what
        // makes it small enough here.
        icon.GetNode().SetLocalScale(kTakenPerkScale);
        icon.GetNode().SetActive(true);
    }
}

void UICon::ResetAward() {
    heroGold_.CountTo(*gorldCountText, HeroGold(), kGoldCountSeconds);
}

void UICon::ResetSkillUiShow() {
    bulletcount->text = fmt::format("x{}", SkillMananger::GetHero().bulletcount);
}

void UICon::HeroResetUiShow() {
    const ClassEnum::HeroData& run = SkillMananger::GetHero();
    HpText->text = fmt::format("{:.0f}", std::ceil(run.CurrentHp));
    // The next loss is measured from here. If this were still 0 after a revive at 100, a hit for
    // 10 would come out as 0 - 90, a gain of 90.
    showHp = static_cast<int>(run.CurrentHp);

    const float share = run.CurrentHp / run.maxhp;
    playerBarTween_.Kill();
    // Both bars move together here, since this is no blow for the second one to trail.
    playerBarTween_ = Sequence(*this)
                          .Append(tween::Fill(*playerHpSlider, share, kBarSeconds).SetEase(Ease::Linear))
                          .Join(tween::Fill(*playerHpSlider2, share, kBarSeconds).SetEase(Ease::Linear));
    playerBarTween_.SetUnscaled();
}
