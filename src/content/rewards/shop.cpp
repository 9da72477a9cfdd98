/*
 * Lays out the shop page: two box banners above a two by two grid of diamond and gold offers. Each
 * helper creates widgets under the page and stores references to them in the one `UIStorePanel`,
 * so the panel has to be added before any helper runs. Amounts, counts and clocks are created
 * empty and reach the panel as labels to write into. Where a button can change its look, the panel
 * also receives both faces.
 */
#include "content/rewards/shop.h"

#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/rewards/boxes.h"
#include "rewards/boxes/box_flight.h"
#include "rewards/shop/shop_panel.h"

namespace {

constexpr float kBannerWidth = 1020;
constexpr Vec2 kTileSize{500, 340};
// Half the distance between the columns: tiles 500 wide at -260 and 260 leave a gap of 20, and
// their outer edges at 510 line up with the banners, which are 1020 wide.
constexpr float kTileX = 260;
constexpr float kDiamondRowY = -240;
// Lies 366 under the diamond row, so tiles 340 high leave a gap of 26 between the rows.
constexpr float kGoldRowY = -606;
constexpr Vec2 kTileButton{300, 98};
constexpr Vec2 kTileButtonPlace{0, -104};
constexpr kit::TextStyle kClock = kit::kCaption.Sized(32);

/// A plate with the goods on its left and their name and amount on its right.
struct Tile {
    // These refer to widgets in the page's tree and are valid only while those live. The builders
    // pass them on to the panel and let the tile itself go.
    Node& node;
    Text& amount;
    Text& clock;
};

// The currency decides the name and the tint, while the picture is the caller's choice, so two
// tiles of one currency can look different. The button is left to the caller too, since each offer
// needs another kind.
Tile AddTile(Node& page, std::string name, Vec2 position, Currency currency, std::string_view picture) {
    const bool isGold = currency == Currency::Gold;
    const Color color = isGold ? kit::kGold : kit::kDiamond;
    Node& tile = kit::Plate(page, std::move(name), position, kTileSize, kit::Surface::Light);
    kit::Glow(tile, "Glow", {-125, 55}, 240, color.WithAlpha(0.45f));
    kit::Icon(tile, "Icon", {-125, 55}, 190, picture);
    kit::Label(tile, "Name", {105, 120}, {250, 46}, isGold ? STR::COIN : STR::DIAMONDS);
    return {tile, kit::Label(tile, "Amount", {105, 54}, {250, 84}, "", kit::kTitle.Sized(70).Tinted(color)),
            kit::Label(tile, "Clock", {105, -14}, {250, 42}, "", kClock)};
}

void AddLegendaryBox(Node& page, UIStorePanel& panel) {
    Node& banner = kit::Card(page, "LegendaryBox", {0, 560}, {kBannerWidth, 460}, 3);
    kit::Rays(banner, "Rays", {-265, 0}, 500);
    panel.image_BigBox = kit::Icon(banner, "Box", {-265, 0}, 400, "boxes/closed_3");
    // The same box again, as a node: switching this node off hides `image_BigBox` as well.
    panel._dimaondBox = panel.image_BigBox->GetNode();
    effects::Sparkles(banner, "Sparkles", {-265, 0}, {400, 340});

    const float x = 225;
    kit::Label(banner, "Name", {x, 160}, {500, 80}, STR::BigBox, kit::kTitle.Sized(62).Tinted(kit::kGold));
    panel._Open3BoxShow = kit::Paragraph(banner, "Guarantee", {x, 58}, {480, 104}, "", kit::kBody.Sized(38));
    // Built with a price of 0; the label kept in `text_DiamondBoxPrice` lets the panel show
    // another.
    const auto buy = kit::PriceButton(banner, "BuyLegendaryBox", {x, -85}, Currency::Diamond, 0, {400, 130});
    buy.image.material = ShineMaterial();
    panel.btn_DiamondBox = buy;
    panel.ADBox = buy.image;
    panel._diamondIocn = buy.icon.GetNode();
    panel.text_DiamondBoxPrice = buy.price;
    panel.FREE = LoadSprite("kit/button_main");
    // Read back from the finished button, so that the panel holds the button's own face beside
    // `FREE` and can return to it after a swap.
    panel.redBg = buy.image.sprite;
    panel._BoxTimeText = kit::Label(banner, "Clock", {x, -182}, {480, 42}, "", kClock);
}

void AddVideoBox(Node& page, UIStorePanel& panel) {
    Node& banner = kit::Card(page, "VideoBox", {0, 130}, {kBannerWidth, 348}, 1);
    kit::Glow(banner, "Glow", {-340, 0}, 330, kWhite.WithAlpha(0.4f));
    panel.image_SmallBox = kit::Icon(banner, "Box", {-340, 0}, 270, "boxes/closed_3");
    kit::Icon(banner, "Badge", {-250, -85}, 96, "icons/video");

    kit::Label(banner, "Name", {-10, 70}, {340, 70}, STR::SmallBox, kit::kTitle.Sized(52));
    panel._ADBoxOpenCount_Text = kit::Paragraph(banner, "Guarantee", {-10, -34}, {340, 110}, "");
    // As wide as a tile's button but as tall as a standard one. Its empty label serves as the box
    // count.
    const auto watch = kit::VideoButton(banner, "WatchForBox", {325, 6}, "", {kTileButton.x, kit::kButton.y});
    panel.btn_AdBox = watch;
    panel.text_BoxCount = watch.label;
    panel.text_BoxCountDown = kit::Label(banner, "Clock", {325, -86}, {300, 42}, "", kClock);
}

void AddDiamondOffers(Node& page, UIStorePanel& panel) {
    const Tile gift = AddTile(page, "FreeDiamonds", {-kTileX, kDiamondRowY}, Currency::Diamond, "icons/diamond");
    const auto claim =
        kit::TextButton(gift.node, "ClaimDiamonds", kTileButtonPlace, STR::FREE, kit::Role::Confirm, kTileButton);
    panel.btn_FreeDiamond = claim;
    // The dot hangs on the button's node, so it moves and hides with the button.
    panel.FreeDiamondRed = kit::RedDot(claim.node);
    panel.FreeDiamondCount = gift.amount;
    panel.text_FreeDiamondCountDown = gift.clock;

    const Tile video = AddTile(page, "VideoDiamonds", {kTileX, kDiamondRowY}, Currency::Diamond, "icons/diamond_pile");
    const auto watch = kit::VideoButton(video.node, "WatchForDiamonds", kTileButtonPlace, "", kTileButton);
    panel.btn_AdDiamonds = watch;
    panel.text_AdDiamondTimes = watch.label;
    panel.DiamondCount = video.amount;
    panel.text_AdDiamondCountDown = video.clock;
}

void AddGoldOffers(Node& page, UIStorePanel& panel) {
    const Tile video = AddTile(page, "VideoGold", {-kTileX, kGoldRowY}, Currency::Gold, "icons/gold_sack");
    // The button's own label stays empty because two children supply its face: "Watch" with the
    // video icon, and "Free".
    const auto claim = kit::TextButton(video.node, "ClaimGold", kTileButtonPlace, "", kit::Role::Video, kTileButton);
    claim.image.material = ShineMaterial();
    panel.btn_AdGold = claim;
    panel.ADgold = claim.image;
    panel.Gratis = LoadSprite("kit/button_confirm");
    // Keeps the face the button was built with; `Gratis` is the other one, for a claim without a
    // video.
    panel.Ad = claim.image.sprite;
    panel.text_AdGold = video.amount;

    const Vec2 face{0, 6};
    const Vec2 room{264, 58};
    // Both faces fill the same place and room, so they overlap unless one of them is switched off.
    panel._GoldtextCon = kit::Amount(claim.node, "Watch", face, room, "icons/video", STR::Video).node;
    panel._Goldtext = kit::Label(claim.node, "Free", face, room, STR::FREE).GetNode();
    // A child of the "Free" label, so the badge and its count come and go with that face.
    Node& badge = kit::Icon(*panel._Goldtext, "Badge", {140, 34}, 54, "kit/red_dot").GetNode();
    panel.text_FreeGoldNum = kit::Label(badge, "Count", {0, 1}, {40, 40}, "", kit::kCaption);

    const Tile sale = AddTile(page, "DiamondGold", {kTileX, kGoldRowY}, Currency::Gold, "icons/gold_pile");
    // The price is taken from the panel's own `_diamondGoldPrice` at this moment; a later change
    // of that field does not reach the button by itself.
    panel.btn_DiamondGold = kit::PriceButton(sale.node, "BuyGold", kTileButtonPlace, Currency::Diamond,
                                             panel._diamondGoldPrice, kTileButton);
    panel.text_DiamondGold = sale.amount;
}

}  // namespace

void BuildShopPage(Node& page) {
    UIStorePanel& panel = page.Add<UIStorePanel>();
    panel.UIType = ClassEnum::UIType::UIStorePanel;
    AddLegendaryBox(page, panel);
    AddVideoBox(page, panel);
    AddDiamondOffers(page, panel);
    AddGoldOffers(page, panel);
    // Comes after the offers because later siblings cover earlier ones, so what the flight adds to
    // the page lies over them.
    panel.flight = AddBoxFlight(page);
}
