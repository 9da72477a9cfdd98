#pragma once

#include "platform/reflection.h"

// The enumerations that the whole game shares. Their numbers are saved and must not change. `One` means "none".

NAMED_ENUM(GunType, 100000, AR_15, AUG, FNF2000, AK47, M9, SCAR, M10, MG34, XM8, G36, G362, Kar98K, XDM, M4A1, UMP9,
           AWM, M249, M1216, M870, M3S90);
/// A gun's class. Machine guns count as rifles.
NAMED_ENUM(GunProp, 100000, pistol, rifle, submachine, shotgun, sniper);
/// The perks of the hero mode.
NAMED_ENUM(SkillType, 100000, Hp, AddHp, AddDamage, Gold, Bullet, Dodge, Seckill);

/// The id, from 1, by which the save and the gun table know a model.
constexpr int GunId(GunType type) {
    return static_cast<int>(type) - FirstEnumValue(type) + 1;
}

namespace ClassEnum {

/// The mode of a level: normal, hero or hard.
NAMED_ENUM(GameType, 0, Start, Hero, True);
/// A level's objective: defuse a bomb, protect a wounded soldier, or none.
NAMED_ENUM(Type, 0, ChaiDan, ZhiLiao, One);
/// A level's kind: enemies drop gold, every enemy is a drone, or ordinary.
NAMED_ENUM(GameNpcType, 0, Gold, Helicopter, One);
NAMED_ENUM(PlayerRunType, 0, Walk, squat, Jump, One);

NAMED_ENUM(NpcType, 0, Common, Elite);
/// An enemy's gear: rifle, shield, rocket launcher or drone.
NAMED_ENUM(WeaponType, 0, One, DunPai, Huojian, UAV, Gold);
NAMED_ENUM(BulletType, 0, Bullet, HuoJian);
NAMED_ENUM(MoveType, 0, Walk, Run, Jump, Idel, squat, One);
NAMED_ENUM(IdelType, 0, squat, Jump, Idel, sideswayRun, sideswayWalk, One);
NAMED_ENUM(JumpType, 0, Jumpxh_L, Jumpxh_R, Run_R, Run_L, Walk_L, Walk_R, One);
NAMED_ENUM(JumpAttackType, 0, JumpAttack, ContinueAttack, JumpExitAttck, One);
/// An enemy's clips, named as in its model.
NAMED_ENUM(AniType, 0, Run, Walk, Attack, Idel, Jump, squat, Idelsquat, dunxiazhanqi, Jumpxh, Die2, Die3, Die4,
           Death_From_Stroke_2, Baotousiwang, huojianidel, huojiandie, huojianmove, dunpaiIdel, dunpaidie, dunpaiMove,
           One);
/// The phases of the countdown ring over an elite.
NAMED_ENUM(State, 0, Start, Update, Exit, One);

/// The kinds of reward.
NAMED_ENUM(AwaredType, 0, Weapon, Equip, Diamond, Gold);
/// What the new-item pop-up presents: a gun effect or a gun.
NAMED_ENUM(TxAwaredType, 0, GunFire, Gun);
/// A product is a mixed pack or diamonds only.
NAMED_ENUM(PurchasinType, 0, Box, Dia);
/// The pages of the hub.
NAMED_ENUM(EquipType, 0, WeaponA, WeaponB, Armor, Talent, Store, None);
/// The shape of the tutorial's highlight.
NAMED_ENUM(NoviceRectType, 0, Rect, Circle);
/// The kind of asset asked of a bundle.
NAMED_ENUM(ResourceType, 0, player, Wave, Audio, One);
/// The kinds of panel. A panel's template is named after its kind.
NAMED_ENUM(UIType, 0, UiMainPanel, UISettingPanel, UIBalancePanel, UICon, UIPrizePanel, UISignInPanel, UITaskPanel,
           UIUnlockPanel, UIMoneyPanel, UIThanksPanel, UIAddTiLiPanel, UIOffLinePanel, UIParShopPanel, UIEquipPanel,
           UiPlayerDataPanel, UiRankPanel, UITutorialPanel, Box, CardShowPanel, UIStorePanel, OfflineEarningsPanel,
           UIGetGoldPanel, UiNewEquip, UiWeaponTryOut, UiResurgencePanel, UiParadropPanel, UISceneDesPanel,
           UIStoreGiftBags, PurchasingShowPanel, UiCashoutPanel, UiGetCashPanel);

}  // namespace ClassEnum
