#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/game_db.h"

/// The tables of the running game. Rows are shared: a change to one is seen by every later reader.
class Data {
public:
    /// Replaces every table. Pointers to the old rows are void afterwards.
    static void Install(GameDB tables) { tables_ = std::move(tables); }
    static GameDB& Tables() { return tables_; }

    static std::vector<GunData>& SetGunData() { return tables_.gunData; }
    static std::vector<NpcName>& SetnpcNames() { return tables_.npcNames; }
    static std::vector<AniData>& SetAniData() { return tables_.aniDatas; }
    static std::vector<::SceneData>& SceneData() { return tables_.sceneDatas; }
    static std::vector<::MissionData>& MissionData() { return tables_.missionDatas; }
    static std::vector<::SignInData>& SignInData() { return tables_.signInDatas; }
    static std::vector<::PrizeData>& PrizeData() { return tables_.prizeDatas; }
    static std::vector<::ArmorData>& ArmorData() { return tables_.armorDatas; }
    static std::vector<::DiffData>& DiffData() { return tables_.diffDatas; }
    static std::vector<::OfflineData>& OfflineData() { return tables_.offlineDatas; }
    static std::vector<::ParticleData>& ParticleData() { return tables_.particleDatas; }
    static std::vector<::TalentData>& TalentData() { return tables_.talentDatas; }
    static std::vector<::EquipData>& EquipData() { return tables_.equipDatas; }
    static std::vector<SkillData>& skillDatas() { return tables_.skillDatas; }
    static std::vector<BoxData>& boxDatas() { return tables_.boxDatas; }
    static std::vector<NewPlayerWaveAward>& GetSetnewPlayerWaveAwards() { return tables_.newBehaviourScripts; }
    static std::vector<NoviceGuideData>& GetNoviceGuideDatas() { return tables_.noviceGuideDatas; }
    static std::vector<IOSEvntData>& GetIOSEvntDatas() { return tables_.iOSEvntDatas; }
    static std::vector<AndroidEvntData>& GetAndroidEvntDatas() { return tables_.androidEvntDatas; }
    static std::vector<EventData>& GetEventDatas() { return tables_.eventDatas; }
    static std::vector<PurchasingData>& GetPurchasers() { return tables_.purchasers; }
    static std::vector<IPData>& GetIPDatas() { return tables_.iPDatas; }
    static std::vector<ItemData>& GetItemDatas() { return tables_.itemDatas; }

    /// A copy of the gun's row, which the caller may change freely.
    static std::optional<GunData> GetGunData(GunType gunType);
    static std::optional<GunData> GetGunData(int id);

    // The first row with the key, or null.
    static ::SceneData* GetSceneData(int sceneindex);
    static ::MissionData* GetMissionData(int id);
    static ::SignInData* GetSignInData(int id);
    static ::PrizeData* GetPrizeData(int id);
    static ::ArmorData* GetArmorData(int id);
    static ::DiffData* GetDiffData(int id);
    static ::OfflineData* GetOfflineData(int id);
    static ::ParticleData* GetParticleData(int id);
    static ::TalentData* GetTalentData(int id);
    static ::EquipData* GetEquipData(int id);
    static SkillData* GetSkillData(SkillType skillType);
    static NewPlayerWaveAward* GetNewPlayerWaveAward(int id);
    static NoviceGuideData* GetNoviceGuideData(int id);

    /// A name drawn at random; empty when there are none.
    static std::string GetNpcName();
    /// Puts an item into the first empty cell of the player's bag. A full bag stays as it is.
    static void AddEuqip(int id, int lv);

private:
    static inline GameDB tables_;
};
