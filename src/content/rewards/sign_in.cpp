/*
 * Builds the daily sign-in dialog: a tile for each day, a second set of tiles for the days with a
 * gun or a gun effect, and two sign-in buttons. `AddDay` makes the bare tile for both sets, then a
 * prize goes on it, then the taken mark. The order matters because later siblings cover earlier
 * ones. Some children are looked up by name afterwards, so names such as "Name" and "Money" must
 * stay as they are.
 */
#include <fmt/format.h>

#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/rewards/daily.h"
#include "core/tables/data.h"
#include "core/text/shown_names.h"
#include "rewards/daily/sign_in_panel.h"

namespace {

constexpr int kColumns = 3;
constexpr int kLastDay = UISignInPanel::kDays - 1;
constexpr Vec2 kTile{270, 290};
constexpr float kGap = 16;
constexpr float kFirstRowY = 450;

/// A day without its prize. The last one has a row to itself.
Node& AddDay(Node& parent, int day) {
    const bool last = day == kLastDay;
    // Column and row counted from the middle of the first row. Day 4 gives column 4 % 3 - 1 = 0
    // and row -1, which the steps of 286 and 306 turn into x = 0 and y = 450 - 306 = 144. The last
    // day is put in the middle column.
    const Vec2 cell{last ? 0 : day % kColumns - 1, -(day / kColumns)};
    // The last tile spans all three columns with the gaps between them: 3 * 286 - 16 = 842.
    const Vec2 size{last ? kColumns * (kTile.x + kGap) - kGap : kTile.x, kTile.y};
    // Days count from zero in the code and from one in the names: day 0 is "Day1".
    Node& tile = kit::Plate(parent, fmt::format("Day{}", day + 1), cell * (kTile + kGap) + Vec2(0, kFirstRowY), size,
                            kit::Surface::Light);
    kit::Plate(tile, "Light", {0, 0}, size, kit::Surface::Gold);
    kit::Label(tile, "Name", {0, 106}, {230, 44}, "", kit::kBody.Sized(34));
    kit::Label(tile, "Money", {0, -100}, {230, 56}, "", kit::kHeading);
    return tile;
}

/// Comes after the prize, which it covers.
void AddTakenMark(Node& tile) {
    // Takes its size from the tile, so it fits the wide last one too. The check is its child, so
    // switching the veil shows or hides both.
    Node& veil = kit::Stretched(tile, "Right", {0, 0}, tile.Size(), "kit/plate", kWhite.WithAlpha(0.6f)).GetNode();
    kit::Icon(veil, "Check", {0, 0}, 140, "kit/check");
}

void AddDiamonds(Node& tile, int day) {
    if (day == kLastDay) {
        // Two more heaps beside the one added below, so the last day shows three.
        for (const float x : {-165.0f, 165.0f}) kit::Icon(tile, "Heap", {x, -14}, 140, "icons/diamond_pile");
    }
    // The first row, days 0 to 2, shows a single diamond; from day 3 on it is a larger heap.
    const bool heap = day >= kColumns;
    kit::Icon(tile, "Prize", {0, 6}, heap ? 164 : 124, heap ? "icons/diamond_pile" : "icons/diamond");
}

void AddGunEffect(Node& tile, int id) {
    kit::Showcase(tile, "Prize", {0, 6}, 140, fmt::format("effect_shop/{}", id), kit::kViolet);
}

/// The gun's name takes the place of the diamonds that this day does not pay.
void AddGun(Node& tile, int id) {
    const GunData gun = *Data::GetGunData(id);
    // This layout needs the wide last tile: the texts are centred at -270, while an ordinary tile
    // reaches only 135 to either side.
    kit::Glow(tile, "Glow", {110, 0}, 300);
    kit::Picture(tile, "Prize", {110, 0}, {520, 250}, "guns/" + gun.HeroesName).GetNode().Add<kit::Floating>(5.0f);
    effects::Sparkles(tile, "Sparkles", {110, 0}, {460, 180});

    tile.At("Money").SetActive(false);
    // The day's name moves from the top middle to the left column, above the gun's name.
    tile.At("Name").SetLocalPosition({-270, 70, 0});
    kit::Label(tile, "Gun", {-270, 0}, {250, 70}, text::GunName(gun.gunType), kit::kTitle.Tinted(kit::kGold));
    kit::Label(tile, "Kind", {-270, -66}, {250, 44}, STR::newWeapon, kit::kCaption);
}

void AddWeek(Node& body, UISignInPanel& panel) {
    panel.Content = body.AddChild("Content");
    for (int day = 0; day < UISignInPanel::kDays; ++day) {
        Node& tile = AddDay(*panel.Content, day);
        AddDiamonds(tile, day);
        AddTakenMark(tile);
    }

    // Added after "Content", and `AddDay` gives a gift tile the same place and size as that day's
    // diamond tile, so it covers that one exactly when shown.
    panel._gunfireCon = body.AddChild("Gifts");
    for (const SignInGift& gift : UISignInPanel::kGifts) {
        Node& tile = AddDay(*panel._gunfireCon, gift.day);
        if (gift.type == ClassEnum::TxAwaredType::Gun) {
            AddGun(tile, gift.id);
        } else {
            AddGunEffect(tile, gift.id);
        }
        AddTakenMark(tile);
    }
}

void AddButtons(Node& body, UISignInPanel& panel) {
    constexpr Vec2 kOffer{0, -405};
    // Shows once the offer that covers it has gone.
    kit::Icon(body, "Done", kOffer - Vec2(0, 2), 104, "icons/sign_in");
    const auto twice = kit::VideoButton(body, "SignInDouble", kOffer, "", {500, 136});
    kit::Pulse(twice.node, 0.03f);
    panel._double_btn = twice;
    panel._double_Text = twice.label;

    // Made larger or smaller by the inverse of the scale, so that the scaled button measures 500
    // by 120. At a scale of 0.8, for instance, it is built 625 by 150. The border is corrected in
    // the same way below.
    const Vec2 size = Vec2(500, 120) / UISignInPanel::kButtonScale;
    const auto once = kit::TextButton(body, "SignInOnce", {0, -550}, "", kit::Role::Main, size);
    once.image.borderScale /= UISignInPanel::kButtonScale;
    panel.btn_Check = once;
    panel.checkPlate = once.image;
    panel.checkLabel = once.label;
}

}  // namespace

void BuildSignInPanel(Node& root) {
    auto& panel = root.Add<UISignInPanel>();
    const auto dialog = kit::Dialog(root, {"DAILY SIGN-IN", "每日签到"}, {950, 1350});
    panel.btn_Close = dialog.close;
    AddWeek(dialog.body, panel);
    AddButtons(dialog.body, panel);
    panel.celebration = effects::StarBurst(dialog.body, "Stars", {0, 0});
}
