/*
 * Runs the settlement screen after a level: it reveals the result, pays the reward, then lets the
 * player collect it once or multiplied and returns to the start scene. The plain reward enters the
 * save as soon as the figures are shown, and collecting adds just what is still missing. Two
 * fields keep this straight: one holds the amount already paid, the other marks the settlement as
 * collected, after which no path pays again.
 */
#include "rewards/settlement/result_panel.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "platform/device.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"
#include "rewards/cash/cash_reward_manager.h"
#include "services/ads/ad_manager.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr float kBannerOvershoot = 2;
constexpr float kBannerGrowSeconds = 0.2f;
constexpr float kBannerSettleSeconds = 0.1f;
constexpr float kUnfoldSeconds = 0.3f;
constexpr float kButtonPopSeconds = 0.1f;
/// How long the offer to double is alone on the screen.
constexpr float kCollectDelaySeconds = 1.5f;
constexpr int kFirstPromotedWave = 10;

// Returns the tween so that a caller can chain it in a sequence or let it run alone.
Tween PopIn(Node& button) {
    button.SetActive(true);
    return tween::Scale(button, Image::kLayoutScale, kButtonPopSeconds);
}

std::string GainText(int gold) {
    return fmt::format("+ {}", gold);
}

}  // namespace

void UIBalancePanel::OnCreate() {
    // Height zero at full width, so the reveal can unfold the panel downwards or upwards by
    // scaling y alone.
    _infoBgTran->SetLocalScale({1, 0, 1});
    for (Node* button : {_doubleButton.Get(), _GetHomeButotn.Get()}) {
        button->SetActive(false);
        button->SetLocalScale(0);
    }
    _buttonConTran->SetActive(false);
    // New players get no offer to double; the same test later skips the button and the
    // advertisement on collecting.
    _doublegoldText_con->SetActive(!settlement::IsNewPlayer(SavedPlayer().wave));
    const bool hasPromotion = !settings::Get().promotedStorePage.empty();
    _skip_button->GetNode().SetActive(hasPromotion && SavedPlayer().wave >= kFirstPromotedWave);
    AddEeve();
}

void UIBalancePanel::AddEeve() {
    btn_Get->onClick.Add(*this, [this] { OnceGet(); });
    btn_DoubleGet->onClick.Add(*this, [this] { ShowBalanceAd(); });
    _awardClose_Button->onClick.Add(*this, [this] { ClosePanel(); });
    _skip_button->onClick.Add(*this, [this] {
        PlayClik();
        SkipStore();
    });
    // The video button pays nothing itself; a multiplied payment enters through this event, which
    // carries the factor.
    EventManager::AddEvent(UIButtonEvent::BalanceMultiAward, *this, &UIBalancePanel::GetMultiAward);
}

void UIBalancePanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::BalanceMultiAward);
}

void UIBalancePanel::Reveal(bool won) {
    AudioMananger::GetAudioMananger().SoundPlay(won ? DBMusic::Victory : DBMusic::Failure);
    WinPanel->SetActive(won);
    LosePanel->SetActive(!won);
    ParticleSystem->Play();

    Image& emblem = won ? *Win : *lose;
    emblem.SetNativeSize();
    emblem.GetNode().SetLocalScale(Image::kLayoutScale);

    Node& banner = (won ? victory : Failure)->GetNode();
    banner.SetLocalScale(0);
    // The banner grows to twice its scale in 0.2 seconds and settles in 0.1, then the panel
    // unfolds in 0.3. The figures are filled in, and the reward paid, after about 0.6 seconds.
    Sequence(*this)
        .Append(tween::Scale(banner, kBannerOvershoot, kBannerGrowSeconds).SetEase(Ease::Linear))
        .Append(tween::Scale(banner, Image::kLayoutScale, kBannerSettleSeconds).SetEase(Ease::Linear))
        .Append(tween::ScaleY(*_infoBgTran, 1, kUnfoldSeconds))
        .AppendCallback([this] { TextShow(earnings_.perkFactor); });
}

void UIBalancePanel::TextShow(float count) {
    earnings_.perkFactor = count;
    PayReward();
    SavedPlayer().HeadShotNum += earnings_.tally.headCount;

    text_Kill->text = std::to_string(earnings_.tally.killCount);
    text_Head->text = std::to_string(earnings_.tally.headCount);
    text_AddKillMoney->text = GainText(settlement::KillGoldShown(earnings_));
    text_AddHeadMoney->text = GainText(settlement::HeadShotGoldShown(earnings_));
    text_LevelMoney->text = GainText(earnings_.levelGold);
    const int share = settlement::BonusPercent(earnings_);
    text_BonusShare->text = share > 0 ? fmt::format("+{}%", share) : "";
    text_BonusMoney->text = GainText(settlement::BonusGold(earnings_));
    text_VirMoney->text = std::to_string(moneynum);
    text_Money->text = std::to_string(2 * moneynum);
    ShowButtons();
}

// Can run again when the factor changes: with 100 already paid and a reward of 130 now, it adds
// 30. Once the player has collected, it does nothing, so the amount stays fixed.
void UIBalancePanel::PayReward() {
    if (paid_) return;
    moneynum = settlement::Reward(earnings_);
    SavedPlayer().gold = SaturatingAdd(SavedPlayer().gold, moneynum - std::exchange(rewardPaid_, moneynum));
}

void UIBalancePanel::ShowButtons() {
    coinBurst->SetActive(moneynum > 0);
    // The container must be active for the buttons inside it to appear.
    _buttonConTran->SetActive(true);
    // Nothing to double, or too early for videos: collecting is the only way on.
    if (settlement::IsNewPlayer(SavedPlayer().wave) || moneynum <= 0) {
        _doublegoldText_con->SetActive(false);
        // Where the offer to double would have been, rather than under a gap.
        if (moneynum <= 0) _GetHomeButotn->SetLocalPosition(_doubleButton->LocalPosition());
        PopIn(*_GetHomeButotn);
        return;
    }
    // The collect button starts to appear after 1.6 seconds: 0.1 for the first button, then the
    // delay.
    Sequence(*this).Append(PopIn(*_doubleButton)).AppendInterval(kCollectDelaySeconds).AppendCallback([this] {
        PopIn(*_GetHomeButotn);
    });
}

// With a reward of 100 already paid, factor 2 reports 200 to the hub but adds 100 to the save, and
// factor 1 adds nothing. Later calls return at the first line.
void UIBalancePanel::GetAward(int coefficient) {
    if (std::exchange(paid_, true)) return;
    const int gold = SaturatingMultiply(coefficient, moneynum);
    GameMananger::Get().balanceMoney = gold;
    CashRewardManager::SetRewardCashNotStartGame(true);
    // Not `AddGold`: the hub shows the whole gain once it is back, the part paid with the settlement too.
    SavedPlayer().gold = SaturatingAdd(SavedPlayer().gold, gold - rewardPaid_);
}

void UIBalancePanel::OnceGet() {
    if (paid_) return;
    PlayClik();
    GameMananger& game = GameMananger::Get();
    // Leaves the settlement uncollected, so the player can press again once the network is back.
    if (!game.ComputeNetwork()) return game.ShowTips(STR::Tip_CheckNet);

    if (!settlement::IsNewPlayer(SavedPlayer().wave)) {
        game.ShowIntersAd();
        game_time::SetScale(1);
    }
    GetMultiAward(1);
}

// The collected mark is not set here, so until a payment arrives both buttons go on working.
void UIBalancePanel::ShowBalanceAd() {
    if (paid_) return;
    PlayClik();
    GameMananger& game = GameMananger::Get();
    if (!AdManager::IsVideoReady()) return game.ShowTips(STR::Ad_Hit);
    if (!game.ComputeNetwork()) return game.ShowTips(STR::Tip_CheckNet);
    game.ShowRewardAd(AdPlace::SettlementDouble);
}

// The scene changes even if the reward was collected before; just the payment is skipped.
void UIBalancePanel::GetMultiAward(int times) {
    GetAward(times);
    UiMananger::Get().CutScene(Constant::StartSceneName);
}

// Collects the single reward without the network check or the advertisement of the collect button.
void UIBalancePanel::MainPage() {
    PlayClik();
    GetMultiAward(1);
}

void UIBalancePanel::SkipStore() {
    LogServerManager::Instance()->Promote();
    // The button leading here is shown only if a page was configured when the panel was created.
    device::OpenLink(settings::Get().promotedStorePage);
}
