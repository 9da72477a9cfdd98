#pragma once

#include <filesystem>

/// Named values that the whole game shares.
namespace Constant {

/// The folder of the save file.
std::filesystem::path SavePaht();
inline constexpr char DataName[] = "/ZkData";

inline constexpr char LoadSceneName[] = "LoadScene";
inline constexpr char StartSceneName[] = "StartScene";
inline constexpr char BalanceSceneName[] = "BalanceScene";

// Nodes of an enemy's model.
inline constexpr char HeadColliderPath[] =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Cube";
inline constexpr char LeftPath[] =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R "
    "Forearm/Bip001 R Hand/Bone001";
inline constexpr char RPath[] =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L "
    "Forearm/Bip001 L Hand";

inline constexpr char LoadWavePath[] = "Wave/";
inline constexpr char LoadPalyerPath[] = "Player/";
inline constexpr char LoadUIPanelPath[] = "UIPanel/";
inline constexpr char LoadWeaponIconPath[] = "WeaponIcon/";
inline constexpr char LoadWeaponPrefab[] = "Weapon/";
inline constexpr char LoadShowWeaponObj[] = "3DShowWeapon/";
inline constexpr char LoadSceneSprite[] = "SceneSprite/";
inline constexpr char LoadParShopSprite[] = "ParShopSprite/";
inline constexpr char LoadEquipSprite[] = "Equip/";
inline constexpr char BulletPath[] = "Bone001/FIRESPOT";

inline constexpr char MoneyNotEnough[] = "Sorry!Your money is not enough!";
inline constexpr char DiamondNotEnough[] = "Sorry!Your diamond is not enough!";
inline constexpr char LevelMax[] = "Your level has reached the highest level!";
inline constexpr char Locked[] = "Feature not unlocked!";
inline constexpr char TalentMax[] = "Talent level has reached full level!";
inline constexpr char CheckNet[] = "Please check the network connection!";
inline constexpr char EquipIsFull[] = "Your equipment grids are full!";

inline constexpr float BullteNpcSpeedTime = 0.05f;
inline constexpr float BulltePlayerSpeedTime = 0.1f;
inline constexpr float Dps = 1.0f;
inline constexpr int NpcGold = 60;
inline constexpr float ChaiDanTime = 10.0f;

}  // namespace Constant

/// The tags by which the game finds nodes.
namespace Tag {

inline constexpr char Npc[] = "NPC";
inline constexpr char Head[] = "Head";
inline constexpr char Canvas[] = "Canvas";
inline constexpr char Weapon[] = "Weapon";
inline constexpr char Nov[] = "Nov";

}  // namespace Tag
