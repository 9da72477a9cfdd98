#pragma once

#include <string>
#include <vector>

#include "core/tables/battle_rows.h"
#include "core/tables/progress_rows.h"
#include "core/tables/service_rows.h"

/// Everything that a designer authors in assets/tables/ and assets/text/.
struct GameDB {
    std::vector<std::string> strTableCN;  ///< Indexed by `STR`.
    std::vector<std::string> strTableEN;
    std::vector<GunData> gunData;
    std::vector<NpcName> npcNames;
    std::vector<AniData> aniDatas;
    std::vector<SceneData> sceneDatas;
    std::vector<MissionData> missionDatas;
    std::vector<SignInData> signInDatas;
    std::vector<PrizeData> prizeDatas;
    std::vector<ArmorData> armorDatas;
    std::vector<DiffData> diffDatas;
    std::vector<OfflineData> offlineDatas;
    std::vector<ParticleData> particleDatas;
    std::vector<TalentData> talentDatas;
    std::vector<EquipData> equipDatas;
    std::vector<SkillData> skillDatas;
    std::vector<BoxData> boxDatas;
    std::vector<NewPlayerWaveAward> newBehaviourScripts;
    std::vector<NoviceGuideData> noviceGuideDatas;
    std::vector<IOSEvntData> iOSEvntDatas;
    std::vector<AndroidEvntData> androidEvntDatas;
    std::vector<EventData> eventDatas;
    std::vector<PurchasingData> purchasers;
    std::vector<IPData> iPDatas;
    std::vector<ItemData> itemDatas;
};
