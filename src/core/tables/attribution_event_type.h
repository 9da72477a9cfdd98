#pragma once

#include "platform/reflection.h"

/// What the game reports to the attribution service. The `AD_` kinds name the places that offer a video.
NAMED_ENUM(AttributionEventType, 700000, AD_BalanceMultiAward, AD_PrizeAward, AD_GetOfflineReward, AD_ParShopVideo,
           AD_NormalTaskDouble, AD_OfflineLevelUp, AD_TaskBoxDouble, AD_Store_AdDaimond, AD_Store_AdBox,
           AD_Store_AdGold, AD_StoreOpenBox, AD_1OpenBoxAddSpeed, AD_2OpenBoxAddSpeed, AD_3OpenBoxAddSpeed,
           AD_OfflineEarningsDouble, AD_Main0BoxAwaredAd, AD_Main1BoxAwaredAd, AD_Main2BoxAwaredAd, AD_UIGetGoldPanel,
           AD_AdCutWeapon, AD_Isresurgence, AD_OpenParadrop, AD_SingInDouble, ad, TaskButton, WeaponUpgradeSuccessfully,
           ClickOnlineRewards, DiaOpenSeniorBox, CoinsRevive, DailyCheck, DailyReward, WeaponUpgradeFailed,
           EnterHeroMode, PrizeButton, FreeSeniorBox, FirstEnterGame, FreeReward, FreeRotatePrize, GoldOpen3Box,
           GoldOpenBox, HelpSkill, LockGun, open, payment, StoreButton, PurchaseSkillGrid, guide_step, RankingReward,
           CutWeapon, set_player_id, stage_end, stage_start, UserSkill, WeaponStrengThening, SyntheticEquipment,
           pay_fail, deeplink, packb);
