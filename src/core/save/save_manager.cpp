#include "core/save/save_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager/game_manager.h"
#include "core/long_lived.h"
#include "core/rules/daily_tasks.h"
#include "core/rules/saturating.h"
#include "core/save/new_player.h"
#include "core/save/repair.h"
#include "core/save/save_file.h"
#include "core/tables/constant.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/write_together.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr int kLastTutorialLevel = 3;
constexpr double kMostSecondsUnwritten = 60;

/// The game's clock goes on from the latest moment of the last run, wherever the device's clock is now. A save
/// written before that moment was kept has the time of its last write, in the local time of then.
void ResumeClock(const PlayerInfo& player) {
    if (const auto latest = DateTime::Parse(player.LatestUtc)) {
        wall_clock::SeenUpTo(*latest);
    } else if (const auto written = DateTime::Parse(player.dateTime)) {
        wall_clock::SeenUpTo(written->AddSeconds(-(wall_clock::Now() - wall_clock::UtcNow()).TotalSeconds()));
    }
}

/// The moments at which a wait began: a box slot's last look, a video slot's claim, the wheel's refill, the shop's
/// refills and stamina's full time. They are kept in UTC, so that a change of time zone neither shortens nor
/// lengthens a wait. A save from before kept them in the local time of its writes; they go back by the zone that its
/// last write was in (its local time less its latest UTC moment), or by today's when it has no latest moment.
void PutWaitsInUtc(PlayerInfo& player) {
    if (std::exchange(player.WaitsInUtc, true)) return;
    const auto written = DateTime::Parse(player.dateTime);
    const auto latest = DateTime::Parse(player.LatestUtc);
    const double found = written && latest ? (*written - *latest).TotalSeconds()
                                           : (wall_clock::Now() - wall_clock::UtcNow()).TotalSeconds();
    // The two moments of a write can fall a second apart; zones go in quarter hours.
    constexpr double kQuarterHour = 900;
    const double zone = std::round(found / kQuarterHour) * kQuarterHour;
    const auto toUtc = [zone](DateText& text) {
        if (const auto local = DateTime::Parse(text)) {
            text = std::min(local->AddSeconds(-zone), DateTime::Last()).ToString();
        }
    };
    for (ClassEnum::Box& slot : player.boxDatas) toUtc(slot.nowTime);
    for (ClassEnum::MianBoxDate& slot : player.mianBoxDates) toUtc(slot.exitTime);
    toUtc(player.FrizeData._CdTimeDateTime);
    for (DateText* start :
         {&player.LastAdDiamondTime, &player.LastSmallBox, &player.LastFreeDiamond, &player.RecoverTime}) {
        toUtc(*start);
    }
}

}  // namespace

SaveManangr& SaveManangr::Get() {
    return LongLived(m_saveManangr, "SaveMananger");
}

void SaveManangr::OnCreate() {
    const bool misfits = Load();
    PutWaitsInUtc(m_playerInfo);
    if (save::Repair(m_playerInfo) || misfits) {
        // The repaired record replaces the file at the end of the first frame, and the file as it was stays beside it.
        const files::Path file = IOhelper::SaveFile(Constant::SavePaht());
        logging::Tell(
            "The saved game held values that cannot be right, or lacked some that it always holds; they were mended. "
            "The file as it was is kept as {}.",
            files::KeepCopy(file, "before-repair").string());
    }
    ResumeClock(m_playerInfo);
    BeginRun();
    loaded_ = true;
    scene_ = scenes::Root();
}

bool SaveManangr::Load() {
    files::FinishWritingTogether(Constant::SavePaht());
    IOhelper::ReadReport report;
    if (auto saved = IOhelper::GteData(Constant::SavePaht(), &report)) {
        m_playerInfo = std::move(*saved);
        prefs::Load();
        return report.misfits;
    }
    if (report.setAside) notices_.push_back(Notice::SetAside);
    m_playerInfo = save::NewPlayer();
    // The settings of an earlier player go with the file that took his place.
    prefs::DeleteAll();
    Commit();
    return false;
}

void SaveManangr::BeginRun() {
    ::PlayerInfo& player = m_playerInfo;
    player._ISPopStoreiftBag = false;
    if (calendar::IsNewDaySince(player.DailyWin)) player.DailyWinWave = player.wave;
    if (player.wave > kLastTutorialLevel) player._iscloseNov = true;
    if (tasks::IsNewTaskDay(player)) tasks::StartTaskDay(player);
}

void SaveManangr::OnAnimate() {
    if (!loaded_) return;
    // Late in the frame, so that what a tap, a tween or a routine of this frame paid is on the disk before the
    // frame is drawn. A burst of changes within a frame is one write.
    const bool sceneChanged = scene_.Get() != &scenes::Root();
    // The online award and the time of the last write grow outside the record: on a hub that is only watched, a kill
    // would otherwise lose the award and pay the hours since the start as time away.
    const bool stale = (wall_clock::UtcNow() - writtenAt_).TotalSeconds() >= kMostSecondsUnwritten;
    // The game's clock runs on over a device clock set back; the player is told why, once a run.
    if (wall_clock::IsBehind() && !std::exchange(toldClockBehind_, true)) notices_.push_back(Notice::ClockBehind);
    const bool unchanged = save::Fingerprint(m_playerInfo) == writtenFingerprint_ && !prefs::Unsaved();
    if (!sceneChanged && !stale && unchanged) return;
    scene_ = scenes::Root();
    SetPlayerInfo();
}

void SaveManangr::SetPlayerInfo() {
    // A start that failed on the file still quits, and must not put an empty record in its place.
    if (!loaded_) return;
    StoreRunState();
    const bool written = Commit();
    writtenFingerprint_ = save::Fingerprint(m_playerInfo);
    writtenAt_ = wall_clock::UtcNow();
    if (!written && !std::exchange(toldWriteFailed_, true)) notices_.push_back(Notice::WriteFailed);
}

bool SaveManangr::Commit() {
    const files::Path file = IOhelper::SaveFile(Constant::SavePaht());
    std::string text = IOhelper::FileText(m_playerInfo);
    auto settings = prefs::Unsaved();
    if (!settings) return IOhelper::CreateFile(file, text);
    // A claim counted in the settings and paid in the record is on the disk whole, or not at all.
    const bool written = files::WriteTogether({{file, std::move(text)}, std::move(*settings)});
    if (written) prefs::Saved();
    return written;
}

std::optional<SaveManangr::Notice> SaveManangr::TakeNotice() {
    if (notices_.empty()) return std::nullopt;
    const Notice first = notices_.front();
    notices_.erase(notices_.begin());
    return first;
}

void SaveManangr::SynchronizationBoxData() {
    GameMananger::Get().SynBoxData();
}

bool SaveManangr::GetIsInitializeRankData(int index) {
    if (!prefs::Has("Rank")) {
        prefs::SetInt("Rank", index);
    } else if (index != 0) {
        prefs::SetInt("Rnak", index);
    }
    return prefs::GetInt("Rnak") == 1;
}

/// What the run holds outside the record goes in with every write, so that the file is always what a quit would leave:
/// a start after a kill takes over the online award and the pending offline earnings, and counts the hours away from
/// the last write.
void SaveManangr::StoreRunState() {
    const GameMananger* game = GameMananger::_instance;
    if (!game) return;
    m_playerInfo.DifGold = SaturateToInt(game->awaredCount);
    m_playerInfo.dateTime = calendar::NowText();
    m_playerInfo.LatestUtc = wall_clock::UtcNow().ToString();
    m_playerInfo._Offlineearnings = game->Offlineearnings;
    SynchronizationBoxData();
}

void SaveManangr::OnApplicationPause(bool paused) {
    if (GameMananger* game = GameMananger::_instance) {
        if (paused) {
            game->BackgroundTime = calendar::UtcNowText();
        } else {
            game->LoadVideoAfterLongPause();
        }
    }
    SetPlayerInfo();
}

void SaveManangr::OnApplicationQuit() {
    SetPlayerInfo();
}
