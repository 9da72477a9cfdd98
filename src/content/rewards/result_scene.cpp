/*
 * Builds the scene that follows a level: the backdrop of the place, the verdict, the tally of
 * kills and gold, the buttons, and a gift screen over them. BuildResultScene reads the outcome and
 * the level from the game manager, then calls the Add functions one after another, each laying its
 * nodes over the earlier ones. They store in UIBalancePanel the parts it needs, many of them
 * hidden or empty at first.
 */
#include <fmt/format.h>

#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/resources.h"
#include "content/rewards/settlement.h"
#include "content/scene_canvas.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/sections.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "rewards/settlement/result_panel.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr Vec2 kEmblemPlace{0, 620};
constexpr Vec2 kBannerPlace{0, 385};
constexpr Vec2 kTallyPlace{0, -90};
constexpr Vec2 kRewardPlace{0, -256};  ///< On the tally.

/// The panel shows banners and buttons at the layout's scale. This child of one undoes that, for the kit's sizes.
Node& AtCanvasScale(Node& scaled) {
    Node& content = scaled.AddRect("Content", {0, 0}, {});
    // With a layout scale of 2, say, this sets 0.5, and 2 * 0.5 brings the content back to 1.
    content.SetLocalScale(1 / Image::kLayoutScale);
    return content;
}

/// The place that was fought over, sinking into the dark.
void AddBackdrop(Node& root, int level, bool won) {
    const SceneData* row = Data::GetSceneData(level);
    // A level without a row in the scene table gets the picture "places/Desert".
    const std::string place = "places/" + (row ? row->SceneName : "Desert");
    const Color tint = won ? Color::Hex(0x8C96A8) : Color::Hex(0x5A3438);
    // The fill reaches from -962 to -318 and the place from -320 to 960. The overlap of 2 units
    // leaves no seam, and the fade, from -330 to 470, hides the join.
    kit::Stretched(root, "Backdrop", {0, -640}, {kScreenSize.x, 644}, "kit/white", kit::kBackdrop);
    kit::Stretched(root, "Place", {0, 320}, {kScreenSize.x, 1280}, place, tint);
    kit::Fade(root, "Fade", {0, 70}, {kScreenSize.x, 800});
}

Image& AddBanner(Node& parent, std::string_view sprite, STR words, Color color) {
    Image& banner = kit::Picture(parent, "Banner", kBannerPlace, {640, 140}, sprite);
    kit::Label(AtCanvasScale(banner.GetNode()), "Text", {0, 20}, {620, 130}, words,
               kit::kHeadline.Sized(108).Tinted(color));
    return banner;
}

// Builds both verdicts and leaves both hidden, without asking who won; the panel holds the two
// nodes and can show the right one. The emblems and banners share their places, so only one
// verdict can be shown at a time.
void AddVerdicts(Node& root, UIBalancePanel& panel) {
    Node& win = root.AddRect("WinPanel", {0, 0}, {});
    kit::Rays(win, "Rays", kEmblemPlace, 1000, kit::kGold.WithAlpha(0.85f));
    panel.Win = kit::Picture(win, "Emblem", kEmblemPlace, {}, "result/medal");
    panel.victory = AddBanner(win, "result/banner_won", STR::Wins, kit::kText);
    effects::Sparkles(win, "Sparkles", kEmblemPlace, {800, 420});
    win.SetActive(false);
    panel.WinPanel = win;

    Node& loss = root.AddRect("LosePanel", {0, 0}, {});
    kit::Glow(loss, "Glow", kEmblemPlace, 900, kit::kRed.WithAlpha(0.55f));
    panel.lose = kit::Picture(loss, "Emblem", kEmblemPlace, {}, "result/broken_shield");
    panel.Failure = AddBanner(loss, "result/banner_lost", STR::LOSE, kit::kText);
    loss.SetActive(false);
    panel.LosePanel = loss;
}

// Refers to two texts owned by the row's nodes, so it is valid only while the row exists. Callers
// copy what they need into the panel.
struct TallyRow {
    Text& count;
    Text& gold;
};

TallyRow AddTallyRow(Node& tally, std::string name, float y, std::string_view icon, kit::Words words) {
    Node& row = kit::Plate(tally, std::move(name), {0, y}, {820, 104}, kit::Surface::Light);
    kit::Icon(row, "Icon", {-340, 3}, 80, icon);
    kit::Label(row, "Name", {-130, 3}, {300, 64}, std::move(words), kit::kHeading.Left());
    kit::Icon(row, "Coin", {355, 3}, 58, "icons/gold");
    // The count and the gold are made in this order, matching the fields of TallyRow.
    return {kit::Label(row, "Count", {75, 3}, {110, 64}, "", kit::kTitle),
            kit::Label(row, "Gold", {225, 3}, {180, 64}, "", kit::kHeading.Tinted(kit::kGold).Right())};
}

void AddTally(Node& root, UIBalancePanel& panel, int level) {
    Node& tally = kit::Plate(root, "Tally", kTallyPlace, {900, 690});
    panel._infoBgTran = tally;

    const int section = sections::SectionOf(level);
    const std::string stage = fmt::format("{} {}-{}", MyGame::GetStrLanguage(STR::STAGE), section,
                                          level - sections::FirstLevelOf(section) + 1);
    // Rows are 104 high and 112 apart, which leaves 8 between them. A level has no count, so that
    // text stays empty.
    panel.text_LevelMoney = AddTallyRow(tally, "Level", 262, "icons/flag", stage).gold;
    const TallyRow kills = AddTallyRow(tally, "Kills", 150, "icons/skull", STR::KILL);
    panel.text_Kill = kills.count;
    panel.text_AddKillMoney = kills.gold;
    const TallyRow headShots = AddTallyRow(tally, "HeadShots", 38, "icons/headshot", STR::HEADSHOT);
    panel.text_Head = headShots.count;
    panel.text_AddHeadMoney = headShots.gold;
    // Here the count column holds the share of the bonus, and gets the colour of a gain to set it
    // apart from the numbers above.
    const TallyRow bonus = AddTallyRow(tally, "Bonus", -74, "icons/upgrade", STR::GOLD_GAIN);
    bonus.count.color = kit::kGain;
    panel.text_BonusShare = bonus.count;
    panel.text_BonusMoney = bonus.gold;

    // The well, the caption and the reward are children of the tally itself, so their places are
    // measured from its centre. The well spans -334 to -138, and the other two must stay inside
    // that.
    kit::Plate(tally, "Well", {0, -236}, {820, 196}, kit::Surface::Inset);
    kit::Label(tally, "Caption", {0, -170}, {400, 44}, STR::Reward, kit::kQuiet.Sized(34));
    panel.text_VirMoney =
        kit::Amount(tally, "Reward", kRewardPlace, {740, 120}, "icons/gold_pile", "", kit::kHeadline.Sized(104)).label;
}

// The panel gets the outer holder as well as the button. The holder carries the layout's scale,
// while the button sits in the child that undoes it, so scaling the holder scales the whole offer.
void AddDoubleButton(Node& buttons, UIBalancePanel& panel) {
    Node& holder = buttons.AddRect("DoubleOffer", {0, -560}, {});
    const auto button = kit::VideoButton(AtCanvasScale(holder), "Double", {0, 0}, STR::Double, {560, 150});
    kit::Pulse(button.node, 0.03f);
    Node& badge = kit::Plate(button.node, "Doubled", {215, 78}, {230, 64}, kit::Surface::Pill);
    panel.text_Money =
        kit::AddAmountTo(badge, {0, 0}, {200, 48}, "icons/gold", "", kit::kBody.Sized(40).Tinted(kit::kGold)).label;
    panel._doubleButton = holder;
    panel.btn_DoubleGet = button;
    panel._doublegoldText_con = badge;
}

void AddButtons(Node& root, UIBalancePanel& panel) {
    Node& buttons = root.AddRect("Buttons", {0, 0}, {});
    panel._buttonConTran = buttons;
    panel.coinBurst =
        effects::CoinBurst(buttons, "Coins", kTallyPlace + kRewardPlace, "icons/gold", effects::Start::WhenShown)
            .GetNode();
    AddDoubleButton(buttons, panel);

    // Decided once, from the saved wave. A new player gets a large button at -610, which would
    // overlap the double offer at -560 if both were shown; other players get a smaller one below
    // it, at -725.
    const bool alone = settlement::IsNewPlayer(SavedPlayer().wave);
    Node& holder = buttons.AddRect("CollectOffer", {0, alone ? -610 : -725}, {});
    panel._GetHomeButotn = holder;
    panel.btn_Get = kit::TextButton(AtCanvasScale(holder), "Collect", {0, 0}, STR::Collect, kit::Role::Main,
                                    alone ? kit::kLargeButton : Vec2(400, 124));
    // Hangs on the root and not on the buttons' node, so hiding or moving that node leaves the
    // link as it is.
    panel._skip_button = kit::LinkButton(root, "Promotion", {0, -870}, STR::ViewMore);
}

void AddGift(Node& root, UIBalancePanel& panel) {
    Node& gift = root.AddRect("Gift", {0, 0}, {});
    // The dimmer's own colour is replaced by the backdrop's, which hides the result behind the
    // gift.
    kit::Dimmer(gift, 1).color = kit::kBackdrop;
    kit::Ribbon(gift, "Title", {0, 590}, 620, STR::REWARD);

    const Vec2 stage{0, 120};
    // The holder is for the panel to move or scale, while the node inside it carries the fixed
    // scale of 1.3 and the floating. Keeping them apart stops one from overwriting the other.
    Node& holder = gift.AddRect("Prize", stage, {});
    kit::Rays(holder, "Rays", {0, 0}, 1000);
    Node& floating = holder.AddRect("Floating", {0, 0}, {});
    floating.SetLocalScale(1.3f);
    floating.Add<kit::Floating>(12);
    panel._awardIocn = kit::Picture(floating, "Icon", {0, 0}, {}, "icons/gift");
    panel._getnewAwaredEffects = effects::StarBurst(gift, "Burst", stage, 1000);
    // A child of the burst's node, so the sparkles are shown and hidden with it.
    effects::Sparkles(panel._getnewAwaredEffects->GetNode(), "Sparkles", {0, 0}, {700, 560});

    panel._awardDes = kit::Label(gift, "Text", {0, -310}, {940, 100}, STR::Recwived, kit::kHeadline.Sized(72));
    panel._awardName = kit::Label(gift, "Name", {0, -400}, {800, 70}, "", kit::kTitle.Tinted(kit::kGold));
    panel._awardClose_Button = kit::TextButton(gift, "TakeGift", {0, -530}, STR::OK, kit::Role::Confirm, {400, 130});
    panel._newPlayerAwardCon = gift;
    panel._iconCon = holder;
    panel._mianBox = LoadSprite("boxes/closed_2");
    // Hidden once it is complete; the panel keeps the node to show it when there is a gift.
    gift.SetActive(false);
}

}  // namespace

void BuildResultScene(Node& scene) {
    AddResource(scene);
    scene.AddChild("LogServerManager").Add<LogServerManager>();

    const GameMananger& game = GameMananger::Get();
    // Read by its use and not by its name: true counts as a win here, and picks the cooler tint
    // and the confetti.
    const bool won = game.GetFailure();
    Node& root = AddSceneCanvas(scene).AddStretched("UIBalancePanel");
    auto& panel = root.Add<UIBalancePanel>();
    panel.UIType = ClassEnum::UIType::UIBalancePanel;

    AddBackdrop(root, game.GetSceneIndex(), won);
    AddVerdicts(root, panel);
    AddTally(root, panel, game.GetSceneIndex());
    AddButtons(root, panel);
    AddGift(root, panel);
    // Added last and so above the gift screen as well. Both outcomes fill the same field, with
    // confetti for a win and red sparkles for a loss.
    panel.ParticleSystem = won ? effects::Confetti(root, "Confetti", kEmblemPlace)
                               : effects::Sparkles(root, "Embers", kEmblemPlace, {900, 500}, kit::kRed);
}
