#include "core/tables/data.h"

#include <algorithm>

#include "core/rules/equipment.h"
#include "core/save/save_manager.h"
#include "core/tables/clone.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

template <typename Row, typename Key>
Row* FindRow(std::vector<Row>& rows, Key Row::*column, Key key) {
    const auto found = std::ranges::find(rows, key, column);
    return found == rows.end() ? nullptr : &*found;
}

std::optional<GunData> CopyGun(const GunData* gun) {
    if (!gun) logging::Info("未包含此枪的信息");
    return Clone::DeepCopy(gun);
}

}  // namespace

std::optional<GunData> Data::GetGunData(GunType gunType) {
    return CopyGun(FindRow(tables_.gunData, &GunData::gunType, gunType));
}

std::optional<GunData> Data::GetGunData(int id) {
    return CopyGun(FindRow(tables_.gunData, &GunData::ID, id));
}

SceneData* Data::GetSceneData(int sceneindex) {
    return FindRow(tables_.sceneDatas, &::SceneData::Scene, sceneindex);
}

MissionData* Data::GetMissionData(int id) {
    return FindRow(tables_.missionDatas, &::MissionData::ID, id);
}

SignInData* Data::GetSignInData(int id) {
    return FindRow(tables_.signInDatas, &::SignInData::ID, id);
}

PrizeData* Data::GetPrizeData(int id) {
    return FindRow(tables_.prizeDatas, &::PrizeData::ID, id);
}

ArmorData* Data::GetArmorData(int id) {
    return FindRow(tables_.armorDatas, &::ArmorData::ID, id);
}

DiffData* Data::GetDiffData(int id) {
    return FindRow(tables_.diffDatas, &::DiffData::ID, id);
}

OfflineData* Data::GetOfflineData(int id) {
    return FindRow(tables_.offlineDatas, &::OfflineData::ID, id);
}

ParticleData* Data::GetParticleData(int id) {
    return FindRow(tables_.particleDatas, &::ParticleData::ID, id);
}

TalentData* Data::GetTalentData(int id) {
    return FindRow(tables_.talentDatas, &::TalentData::ID, id);
}

EquipData* Data::GetEquipData(int id) {
    return FindRow(tables_.equipDatas, &::EquipData::ID, id);
}

SkillData* Data::GetSkillData(SkillType skillType) {
    return FindRow(tables_.skillDatas, &SkillData::Type, skillType);
}

NewPlayerWaveAward* Data::GetNewPlayerWaveAward(int id) {
    return FindRow(tables_.newBehaviourScripts, &NewPlayerWaveAward::ID, id);
}

NoviceGuideData* Data::GetNoviceGuideData(int id) {
    return FindRow(tables_.noviceGuideDatas, &NoviceGuideData::ID, id);
}

std::string Data::GetNpcName() {
    const auto& names = tables_.npcNames;
    if (names.empty()) return {};
    return names[rng::Int(0, static_cast<int>(names.size()))].Name;
}

void Data::AddEuqip(int id, int lv) {
    PlayerInfo& player = SavedPlayer();
    if (!equipment::IsFull(player.GridList)) equipment::Grant(player, id, lv);
}
