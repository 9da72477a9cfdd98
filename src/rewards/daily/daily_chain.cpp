/*
 * Checks the saved player to see whether the greeting is due, then opens the sign-in panel, whose
 * closing opens the wheel, whose closing runs the shop callback. A panel that does not open ends
 * the chain there.
 */
#include "rewards/daily/daily_chain.h"

#include "core/panels/ui_manager.h"
#include "core/rules/calendar.h"
#include "core/save/save_manager.h"

namespace {

constexpr int kFirstChainLevel = 5;
/// The levels after a chain that bring no other.
constexpr int kQuietLevels = 3;

}  // namespace

void DailyWin::MStart(std::function<void()> openShop) {
    openShop_ = std::move(openShop);
    if (IsDue(SavedPlayer())) RegisteredEvents();
}

bool DailyWin::IsDue(const PlayerInfo& player) {
    // After a chain at level 5, level 8 gives 8 - 3 = 5, which is not above 5; level 9 gives 6 and
    // passes.
    const bool movedOn = player.wave - kQuietLevels > player.DailyWinWave;
    if (player.DailyWin.empty()) return movedOn || player.wave == kFirstChainLevel;
    return movedOn && calendar::IsNewDaySince(player.DailyWin);
}

void DailyWin::RegisteredEvents() {
    PlayerInfo& player = SavedPlayer();
    // Noted before a panel opens, so a chain that is cut short still counts as run.
    player.DailyWinWave = player.wave;
    player.DailyWin = calendar::NowText();
    if (auto* signIn = UiMananger::Open<UiBasic>(ClassEnum::UIType::UISignInPanel)) {
        signIn->SetcloseInserEvent(*this, [this] { OpenWheel(); });
    }
}

void DailyWin::OpenWheel() {
    if (auto* wheel = UiMananger::Open<UiBasic>(ClassEnum::UIType::UIPrizePanel)) {
        wheel->SetcloseInserEvent(*this, openShop_);
    }
}
