/*
 * Builds the shop of gun effects: a shooting range that previews an effect, a scrolling list of
 * rows, and a price with a buy button. BuildEffectShopPanel creates the fixed parts and gives the
 * panel AddRow, so that rows can be made later from an effect's id. AddRow reads the effect's
 * table row and returns the parts that show whether it is locked, selected or in use.
 * FillEffectShopResources registers the panel and loads the effects' icons.
 */
#include "content/rewards/effect_shop.h"

#include <fmt/format.h>

#include "content/effects/layers.h"
#include "content/effects/shot_effects.h"
#include "content/kit/kit.h"
#include "core/resources/resource.h"
#include "core/save/player_info.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "rewards/effect_shop/effect_shop_panel.h"

namespace {

using Offer = UIParShopPanel::Offer;

constexpr Vec2 kRowSize{876, 188};
constexpr float kUnitsPerMetre = 205;

// Offers without a case of their own get the video icon.
std::string_view IconOf(Offer offer) {
    switch (offer) {
    case Offer::Gold: return "icons/gold";
    case Offer::Diamonds: return "icons/diamond";
    case Offer::Wheel: return "icons/wheel";
    case Offer::SignIn: return "icons/sign_in";
    default: return "icons/video";
    }
}

Node& AddNameBar(Node& row, std::string name, const ParticleData& effect, Color color) {
    Node& bar = row.AddRect(std::move(name), {0, 0}, kRowSize);
    // The language is read when the bar is built, so a row that already exists keeps its words
    // after a change of language.
    const std::string words = MyGame::IsChinese() ? effect.Chinese : effect.Name;
    kit::Label(bar, "Text", {-50, 36}, {360, 68}, words, kit::kTitle.Sized(52).Tinted(color).Left());
    return bar;
}

/// A padlock on the icon, and what it takes to open it.
Node& AddLockCover(Node& row, const ParticleData& effect) {
    // The cover is a second name bar of the same size and place as the row's own, in another
    // colour. It repeats the name, so the two are meant to take turns.
    Node& cover = AddNameBar(row, "Unlock", effect, kit::kText);
    kit::Icon(cover, "Lock", {-280, -48}, 60, "kit/lock");
    const Offer offer = UIParShopPanel::OfferToUnlock(effect.ID);
    // The wheel and the sign-in show words, as there is no sum to pay; other offers show the
    // number. A gold offer with a Target of 500 reads "500" beside the gold icon.
    const kit::Words price = offer == Offer::Wheel    ? kit::Words(STR::PRIZE)
                             : offer == Offer::SignIn ? kit::Words(STR::CHECKIN)
                                                      : kit::Words(std::to_string(effect.Target));
    Node& tag = kit::Plate(cover, "Price", {280, 2}, {260, 80}, kit::Surface::Pill);
    const kit::AmountParts amount =
        kit::AddAmountTo(tag, {0, 0}, {230, 56}, IconOf(offer), price, kit::kBody.Sized(38));
    // Only prices in a currency are tagged with it. A Target for videos is a plain count.
    if (offer == Offer::Gold || offer == Offer::Diamonds) {
        kit::TagPrice(amount.label, offer == Offer::Gold ? Currency::Gold : Currency::Diamond).Ask(effect.Target);
    }
    return cover;
}

UIParShopPanel::ParticleObj AddRow(Node& list, int id) {
    // The id must have a row in the particle table, since the result is dereferenced at once.
    const ParticleData& effect = *Data::GetParticleData(id);
    Node& row = kit::Plate(list, std::to_string(id), {0, 0}, kRowSize, kit::Surface::Light);
    Image& icon = kit::Icon(row, "Image", {-340, 2}, 156, "");
    kit::Amount(row, "Power", {-50, -34}, {360, 54}, "icons/damage", fmt::format("+{}%", effect.Power),
                kit::kHeading.Sized(40).Tinted(kit::kGain).Left());

    Node& mark = kit::Icon(row, "Right", {340, 2}, 104, "kit/round_confirm").GetNode();
    kit::Icon(mark, "Check", {0, 4}, 64, "kit/check");
    // Initialisers in braces run from top to bottom, so the highlight, the name bar and the lock
    // cover join the row in that order, after the icon and the mark. Reordering the fields would
    // change which lies on top.
    return {.Id = id,
            .obj = kit::MakeButton(row),
            .Select = kit::Highlight(row, "Select").GetNode(),
            .Bottom = AddNameBar(row, "NameBg", effect, kit::kGold),
            .unlockObj = AddLockCover(row, effect),
            .right = mark,
            .image_Sprite = icon};
}

/// A shooting range: a rifle at the left fires at a target.
void AddPreview(Node& body, UIParShopPanel& panel) {
    // Both places are measured from the centre of the range and shared by the pictures and the
    // effects, so the muzzle and the target each move as one.
    constexpr Vec2 kMuzzle{10, 22};
    constexpr Vec2 kTarget{265, 22};

    Node& range = kit::Plate(body, "Range", {0, 565}, {900, 380}, kit::Surface::Inset);
    // Keeps the particles and glows from being drawn outside the range.
    range.Add<ClipRect>();
    kit::Glow(range, "Lamp", {-200, 0}, 560, kit::kBlue.WithAlpha(0.45f));
    kit::Picture(range, "Target", kTarget - Vec2(0, 42), {240, 320}, "effect_shop/target");
    panel.image_Light = kit::Glow(range, "Light", kMuzzle + Vec2(30, 0), 380, kit::kOrange);
    // A flame 200 wide, centred 95 to the right of the muzzle, starts at x = 5, just behind the
    // muzzle at 10.
    panel.image_Hand = kit::Picture(range, "Flame", kMuzzle + Vec2(95, 0), {200, 100}, "effect_shop/muzzle_flame");
    // Comes after the flame and reaches from -435 to 25, so the barrel covers the flame's root.
    kit::Picture(range, "Gun", {-205, 0}, {460, 230}, "guns/M4A1");

    Node& previews = range.AddRect("ParObj", kTarget, {});
    // Ids start at 1, so the effect with id 3 is the child at index 2.
    for (int id = 1; id <= kGunEffectCount; ++id) {
        std::vector layers = effects::ShotLayers(id);
        // Scales the local copy from metres to panel units: a length of 2 becomes 410. The layers
        // have to be scaled before they are added to the panel.
        for (ParticleSettings& layer : layers) layer = effects::Scaled(layer, kUnitsPerMetre);
        effects::AddInPanel(previews.AddChild(fmt::format("Effect{}", id)), layers);
    }
    panel.ParObj = previews;

    Node& bonus = kit::Plate(range, "Bonus", {-205, -140}, {400, 64}, kit::Surface::Pill);
    panel.text_Info = kit::Label(bonus, "Text", {0, 0}, {360, 56}, "", kit::kHeading.Sized(40).Tinted(kit::kGain));
}

void BuildEffectShopPanel(Node& root) {
    auto& panel = root.Add<UIParShopPanel>();
    const auto dialog = kit::Dialog(root, STR::GUN_EFFECTS, {1000, 1700}, {0, -70});
    panel.btn_Close = dialog.close;
    AddPreview(dialog.body, panel);

    kit::Plate(dialog.body, "Well", {0, -120}, {900, 952}, kit::Surface::Inset);
    panel.Content = kit::ScrollList(dialog.body, "List", {0, -120}, {900, 940}, {.cell = kRowSize}).content;
    // Stores the function and adds no rows here; the list starts empty.
    panel.Item = AddRow;

    const auto price = kit::Amount(dialog.body, "Cost", {-330, -705}, {240, 68}, "icons/gold", "", kit::kHeading);
    panel.image_Type = price.icon;
    panel.text_Money = kit::TagPrice(price.label, Currency::Gold);
    // Pictures for the price icon, in the order gold, diamond, video. The price itself starts out
    // as gold.
    panel.sprites = {LoadSprite("icons/gold"), LoadSprite("icons/diamond"), LoadSprite("icons/video")};

    const auto buy = kit::TextButton(dialog.body, "EffectButton", {0, -708}, STR::BUY, kit::Role::Main, {400, 132});
    panel.btn_Buy = buy;
    panel.text_Button = buy.label;
}

}  // namespace

void FillEffectShopResources(Resource& resource) {
    resource.AddPanel(ClassEnum::UIType::UIParShopPanel, BuildEffectShopPanel);
    for (int id = 1; id <= kGunEffectCount; ++id) {
        // Pushed in order of id, so the icon of effect 1 lands at index 0 if the list was empty.
        resource.ParShopSprites.push_back(LoadSprite(fmt::format("effect_shop/{}", id)));
    }
}
