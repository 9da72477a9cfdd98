#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/player_info.h"
#include "platform/scene/component.h"
#include "platform/time/date_time.h"

class Node;

/// Owns the player's record: loads it on first use, and writes it back at the end of every frame in which it or the
/// key-value store changed or the scene changed or a minute has passed since the last write, and when the application
/// is paused, resumed or quit. Every write holds what a quit holds, so
/// that a process that is killed loses no more than what happened since the last one.
class SaveManangr : public Component {
public:
    /// The tables must be installed first. Throws FatalError when the save file is there but cannot be opened.
    static SaveManangr& Get();

    ::PlayerInfo& PlayerInfo() { return m_playerInfo; }

    /// Writes the file now.
    void ManualSave() { SetPlayerInfo(); }
    void SetPlayerInfo();
    void SynchronizationBoxData();
    /// Notes `index` in the key-value store; true from the second call with 1 on.
    bool GetIsInitializeRankData(int index);

    /// What the player is still to be told about the save, in the game's own words. Each is told once in a run.
    enum class Notice { SetAside, WriteFailed, ClockBehind };
    std::optional<Notice> TakeNotice();

private:
    void OnCreate() override;
    void OnAnimate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Whether a value in the file was of a wrong type.
    bool Load();
    void BeginRun();
    void StoreRunState();
    /// Writes the record, and with it whatever the key-value store holds unsaved, in one step.
    bool Commit();

    static inline Ref<SaveManangr> m_saveManangr;
    ::PlayerInfo m_playerInfo;
    bool loaded_ = false;
    std::vector<Notice> notices_;
    bool toldWriteFailed_ = false;
    bool toldClockBehind_ = false;
    /// Of the record as last written, or as it was when a write failed: a failure is tried again at the next change.
    std::uint64_t writtenFingerprint_ = 0;
    /// On the game's clock in UTC.
    DateTime writtenAt_;
    Ref<Node> scene_;
};

/// The one record, which everything reads and changes in place.
inline PlayerInfo& SavedPlayer() {
    return SaveManangr::Get().PlayerInfo();
}
