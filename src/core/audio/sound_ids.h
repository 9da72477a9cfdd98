/*
 * Names the clips that the audio manager plays, one id for each, numbered upwards from 100000.
 */
#pragma once

#include "platform/reflection.h"

/// The game's sounds. Each is the clip of the same name.
NAMED_ENUM(DBMusic, 100000, Upgrade, Failure, BulletFly, HitDie, Clik, Headshot, Victory, Run, A3, A5, A7, A9, A11, A13,
           A15, A17, GameStart, CutGun, Hp, ZKBg, Die2, Die3, ZKUiCon, UIBg, GetMoney, Win, Unlock, Spnie, FlashBomb,
           HitFe, HuoJianBaoZa, HuoJianHit, Blue, ColorCompose, Green, TakeUp, Yellow, CompuseEquip, FlyDing,
           FeiJIFeixing, HitFeiJi, BoxOpen, OpenCard, level2card, level3card, obtaiBox, Buy, LevelUp, ChooseGun);

// Ids follow list order, so a name inserted or dropped before the last shifts the later ones and
// stops the build here.
static_assert(static_cast<int>(DBMusic::ChooseGun) == 100048);
