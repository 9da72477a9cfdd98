#pragma once

#include "platform/reflection.h"

/// The ids of the event bus, each with the arguments that its senders and listeners must agree on.
// clang-format off
NAMED_ENUM(UIButtonEvent, 0,
    // The first five are used only by name, on the string channel.
    btn_HuandanDown,
    btn_SwappedGunsDown,
    sightBeadBig,
    TouchUp,
    touchDown,

    HpShow,
    PlayerHit,
    PlayerHp,               // float hp, float ration
    IsHead,                 // bool isHead
    ShowSniperImage,        // bool isOpen
    FreshMainGold,
    FreshMainDiamond,
    FreshMainCash,
    FreshMainFight,
    BalanceMultiAward,      // int times
    PrizeAward,             // bool NeedMoney
    TiLiCallBack,
    PrizeRed,               // bool Open
    SignInRed,              // bool Open
    MissionRed,             // int finishTaskNum
    GetOfflineReward,
    OfflineLevelUp,
    BuyGuns,                // ClassEnum::EquipCompnent* card
    ParShopVideo,
    ParShopRed,             // bool Open
    OutCloseEquipPanel,
    SetIconSprite,          // a sprite
    MoveIconSprite,
    CloseIconSprite,
    SetLeftAndRight,        // two sprites, Vec3 pos
    FreshEquipInfo,         // bool outUse
    ShowGetPar_Equip,
    ShowGetPar_Gun,
    ShowComposePar,         // int i, Vec3 pos
    SetEquipTutorial,       // bool Open
    OutOpenTalent,
    OutOpenEquip,
    ShowMoveDamage,         // int damage
    ShowSellPar,
    ShootInHard,            // bool isDown
    ShowShotAward,
    HeroResurrection,
    NormalTaskDouble,
    TaskBoxDouble,
    UiMainShowBox,
    GoldAndDiamondAndCash,  // bool istype
    SetEquipShop,           // bool Open
    ResetWeapon,
    FreshStoreRed,
    Store_AdDaimond,
    Store_AdBox,
    Store_AdGold,
    UnfoldBox,
    OpenBox,
    OpenBox1,
    OpenBox2,
    OpenBox3,
    BoxAdTime,
    CutTooggle,
    VideoOpen,
    Not,
    ShowEquipProp,          // bool isshow, int id, int level
    ShowDestroyEquipCheck,  // GridPoolItem* item, bool isEquip
    XuSetStoreRed,
    OfflineEarningsDouble,
    MainBoxAwaredAd,        // int index
    NextNov,
    PopUpDaily,
    BalanceAwared,
    EnemyCountUiShow,       // int max, int min
    UIGetGoldPanel,
    TryOutNewWeapons,       // int GunID
    SetNovWeaponItemShowPOS,
    Isresurgence,           // bool isresurgence
    OpenParadrop,
    AddItem,
    SingInDouble,
    AdCutWeapon,
    ResetStoreBoxShow,
    OpenStore,
    GetCashReward,
    GetCashStartGame,
    OnLoadingEnd,
    DayTurned);             // the local date changed while the game runs
// clang-format on

static_assert(static_cast<int>(UIButtonEvent::OnLoadingEnd) == 82);
