#pragma once

#include "core/save/player_info.h"
#include "platform/scene/component.h"

/// Owns the player's record: loads it on first use, and writes it when the application is paused, resumed or quit.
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

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Load();
    void BeginRun();
    void StoreRunState();

    static inline Ref<SaveManangr> m_saveManangr;
    ::PlayerInfo m_playerInfo;
    bool loaded_ = false;
};

/// The one record, which everything reads and changes in place.
inline PlayerInfo& SavedPlayer() {
    return SaveManangr::Get().PlayerInfo();
}
