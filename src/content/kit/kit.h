#pragma once

// The kit that every screen is made of: a template says what is on the screen, and the kit says how it looks.
//
//     auto dialog = kit::Dialog(root, STR::GetTili, {820, 620});
//     kit::Showcase(dialog.body, "Icon", {0, 70}, 240, "icons/stamina");
//     panel.btn_Close = dialog.close;
//     panel.btn_Diamond = kit::PriceButton(dialog.body, "Buy", {-190, -170}, Currency::Diamond, 10);
//     panel.btn_RewardAd = kit::VideoButton(dialog.body, "Video", {190, -170}, STR::Free);
//
// A function takes the parent, the new node's name, its centre and its size, in canvas units (1080 x 1920, y up).
// Later nodes are drawn on top. It returns the component it made, or a struct of references to the parts; either
// can be assigned to a `Ref`. Names in quotes in the comments are child nodes. Only controls and dimmers catch taps.
//
// Keep text 28 tall or more and tap targets 96 or more, give each screen one `Role::Main` button, and do not stack
// large plates: every layer is paid for by the pixel.
//
// Sprites, from assets/sprites/:
//   kit/      white, disc, ring, flat, frame, glow, rays, shine, sparkle, fade, divider, bar_fill (all white, to tint);
//             close, plus, check, lock, star, star_empty, arrow_left, arrow_right, red_dot, card_1..4, card_back;
//             button_<role> and round_<role>, with main, confirm, video, danger, plain or grey for the role
//   icons/    gold, diamond, cash, stamina, power, gold_pile, gold_sack, diamond_pile, cash_pile, video, clock,
//             settings, tasks, sign_in, wheel, rank, gun_effects, online_award, gift, airdrop, crate,
//             tab_guns, tab_talents, tab_equipment, tab_shop, helmet, armour, damage, magazine, upgrade, fragment,
//             skull, headshot, bomb, medic, drone, flag, hand, trash, edit, home, warning, music, sound, vibration
//   stats/    the equipment kinds in order: hit_points, damage, critical, magazine, gold, dodge
//   talents/<TalentData.Type>, perks/<SkillType>, items/<EquipName>, boxes/closed_1..3, boxes/open_1..3, logo/trevanok

#include "content/kit/buttons.h"
#include "content/kit/controls.h"
#include "content/kit/dialog.h"
#include "content/kit/displays.h"
#include "content/kit/labels.h"
#include "content/kit/lists.h"
#include "content/kit/motion.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
