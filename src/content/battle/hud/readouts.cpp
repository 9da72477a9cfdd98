/*
 * Builds the HUD's news and standing readouts: kills and medals, the level's objective and banner,
 * and the counters and buttons at the edges. Each entry point at the foot adds its widgets under
 * `root` and leaves in `hud`, or in a component on the widget's own node, the references needed to
 * update them. Feed rows and flying numbers come and go during play, so only their recipes are
 * handed over, through `Template`. Several widgets start inactive, clear or scaled to nothing, and
 * wait for other code to bring them out.
 */
#include "battle/hud/hud.h"
#include "battle/hud/kill_feed.h"
#include "battle/objectives/objective_manager.h"
#include "battle/weapons/showcase.h"
#include "content/battle/hud/parts.h"
#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"

namespace {

constexpr Vec2 kFeedRow{400, 52};
constexpr float kFeedGap = 6;
constexpr int kFeedRowsShown = 4;

// The recipe for one row of the feed. Its size is also the cell size of the grid in `KillFeed`, so
// both use `kFeedRow` and change together.
void BuildFeedRow(Node& root) {
    root.SetSize(kFeedRow);
    GridCon& row = root.Add<GridCon>();
    row.CanvasGroup = root.Add<CanvasGroup>();
    // Only the plate is made see-through here. The `CanvasGroup` sits on the root instead, so it
    // spans the whole row.
    kit::Plate(root, "Plate", {0, 0}, kFeedRow, kit::Surface::Pill).Get<Image>()->color.a = 0.85f;
    // From left to right the parts cover -183 to -113, -108 to -20, -15 to 35 and 36 to 180. The
    // row ends at 200 on either side, so widening one part means moving its neighbours.
    row.playerText = kit::Label(root, "Player", {-148, 0}, {70, 44}, "", kit::kCaption.Tinted(kit::kDiamond));
    row.gunImage = kit::Picture(root, "Gun", {-64, 0}, {88, 34}, "hud/feed_rifle");
    row.headShotImage = kit::Icon(root, "HeadShot", {10, 0}, 50, "icons/headshot").GetNode();
    const kit::TextStyle enemyStyle = kit::kCaption.Tinted(Color::Hex(0xFF8468)).Right();
    row.EnemyText = kit::Label(root, "Enemy", {108, 0}, {144, 44}, "", enemyStyle);
}

GridPanel& KillFeed(Node& root) {
    // Four rows with a gap after each, less the gap after the last: 4 * (52 + 6) - 6 = 226. Rows
    // beyond that fall outside the window and are clipped.
    const Vec2 size{kFeedRow.x, kFeedRowsShown * (kFeedRow.y + kFeedGap) - kFeedGap};
    Node& window = root.AddRect("KillFeed", {320, 690}, size);
    window.Add<ClipRect>();
    GridPanel& feed = window.Add<GridPanel>();
    feed.gridPrefabs = Template("Kill", BuildFeedRow);
    feed.gridParent = kit::Grid(window, "Rows", {0, size.y / 2}, {.cell = kFeedRow, .gap = Vec2(kFeedGap)});
    // With its pivot at the top centre, the grid hangs from the window's upper edge, at y = 113,
    // and grows downwards. A centred pivot would push half of the rows out above it.
    feed.gridParent->SetPivot({0.5f, 1});
    // Subtracting the first value makes the index start at 0, whatever number the enum starts
    // from. The picture is found by the enumerator's name, so a new or renamed gun kind needs a
    // matching `hud/feed_` sprite.
    for (const GunProp kind : EnumValues<GunProp>()) {
        feed.gunSprites[static_cast<int>(kind) - FirstEnumValue(kind)] =
            LoadSprite("hud/feed_" + std::string(EnumName(kind)));
    }
    return feed;
}

Image& Medal(Node& medals, std::string name, std::string_view sprite) {
    return kit::Picture(medals, std::move(name), {0, 0}, {242, 173}, sprite, kClear);
}

/// It starts just under the countdown, so that it falls past no text; its first lane ends short of the medals' glow,
/// and the others lie further left.
void BuildObjectiveNumber(Node& root) {
    root.SetLocalPosition({65, -82, 0});
    root.Add<TextMoveSpacal>()._Text = kit::Label(root, "Text", {0, 0}, {90, 24}, "", kit::kBody.Sized(16));
}

Node& ObjectivePanel(Node& tips) {
    Node& panel = tips.AddRect("WaveDes", {0, 0}, {420, 120});
    SpecificWaveMananger& objective = panel.Add<SpecificWaveMananger>();
    objective._slider = kit::Bar(panel, "Bar", {40, 20}, {340, 40}, kit::kGreen).fill;
    Node& badge = kit::Icon(panel, "Badge", {-158, 8}, 116, "kit/round_main").GetNode();
    objective._icon = kit::Icon(badge, "Icon", {0, 4}, 80, "");
    objective._timeImage = kit::Icon(panel, "Clock", {-68, -32}, 52, "icons/clock");
    objective._time_Text = kit::Label(panel, "Time", {42, -32}, {160, 56}, "", kit::kHeading.Sized(48).Left());
    objective._caidan = LoadSprite("icons/bomb");
    objective._zhiliao = LoadSprite("icons/medic");
    objective._damageprefab = Template("Damage", BuildObjectiveNumber);
    // Hides the objective alone; its parent `tips` stays active, because the gold counter hangs
    // there too.
    panel.SetActive(false);
    return panel;
}

void AddBanner(Node& root, UICon& hud) {
    constexpr Vec2 kSize{980, 187};
    // The centre lies half a banner beyond the left edge of the screen, so the banner's right edge
    // just meets that edge. Even when activated, it stays out of view until it is moved in.
    hud._wavehitImage = kit::Stretched(root, "Banner", {-kScreenCentre.x - kSize.x / 2, 400}, kSize, "");
    Node& banner = hud._wavehitImage->GetNode();
    hud.bannerEmblem = kit::Icon(banner, "Emblem", {-335, 0}, 140, "");
    hud._waveHit_Text = kit::Label(banner, "Text", {70, 2}, {660, 140}, "", kit::kTitle);
    // The same node that carries `_wavehitImage`, so moving it takes the emblem and the text
    // along.
    hud._waveHit_Tran = banner;
    banner.SetActive(false);
}

void AddEnemyCounter(Node& root, UICon& hud) {
    Node& plate = kit::Plate(root, "Enemies", {0, 880}, {460, 108});
    kit::Icon(plate, "Icon", {-172, 2}, 78, "icons/skull");
    kit::Label(plate, "Caption", {-30, 21}, {190, 40}, STR::ENEMY, kit::kCaption.Tinted(kit::kQuietText).Left());
    hud._enemyCountText = kit::Label(plate, "Count", {135, 21}, {130, 48}, "", kit::kHeading.Sized(40).Right());
    hud._enemyCountSlider = kit::Bar(plate, "Bar", {38, -21}, {330, 28}, kit::kRed).fill;
}

void BuildDamageNumber(Node& root) {
    kit::Label(root, "Text", {0, 0}, {200, 64}, "", kit::kTitle.Sized(52));
}

void AddHealth(Node& root, UICon& hud) {
    Node& plate = kit::Plate(root, "Health", {-270, -884}, {500, 104});
    kit::Icon(plate, "Icon", {-192, 2}, 80, "stats/hit_points");
    const kit::BarParts bar = kit::Bar(plate, "Bar", {-20, 2}, {250, 42}, kit::kRed);
    // One bar carries two fills. Its own red one goes to `playerHpSlider2`, and the green one
    // added to it goes to `playerHpSlider`; swapping them would swap the colours' roles.
    hud.playerHpSlider2 = bar.fill;
    hud.playerHpSlider = kit::AddLeadingFill(bar, kit::kGreen);
    hud.HpText = kit::Label(plate, "Points", {172, 2}, {120, 64}, "", kit::kTitle.Sized(52));
    // Straight above the points, at the same x of 172, so numbers placed here line up with the
    // figure they change.
    hud.WordPool = plate.AddChild("WordPool", {172, 90, 0});
    hud.text_MoveText = Template("Damage", BuildDamageNumber);
}

void AddAmmunition(Node& root, UICon& hud) {
    Node& plate = kit::Plate(root, "Ammunition", {250, -884}, {330, 104});
    kit::Icon(plate, "Icon", {-112, 2}, 70, "icons/magazine");
    hud.tex_BulletCount = kit::Label(plate, "Count", {22, 2}, {190, 64}, "--/--", kit::kTitle.Sized(52));
    // Both buttons hang on `root`, not on the plate, so their positions do not follow the plate if
    // it is moved.
    const kit::ButtonParts reload = kit::RoundButton(root, "Reload", {452, -868}, "hud/reload", kit::Role::Plain, 144);
    // Only this icon gets a size of its own, 104 in a button of 144; the swap button keeps the
    // kit's proportions.
    reload.icon.GetNode().SetSize(Vec2(104));
    hud.btn_Huandan = reload;
    hud.btn_SwappedGuns = kit::RoundButton(root, "Swap", {452, -640}, "icons/tab_guns", kit::Role::Plain, 120);
}

}  // namespace

void AddKillNews(Node& root, UICon& hud) {
    hud.gridPanel = KillFeed(root);

    Node& medals = root.AddChild("Medals", {0, 560, 0});
    // The glow and the sparks are added before the medals so that they lie behind them.
    hud.headGoldShow_Image = kit::Stretched(medals, "Glow", {0, 0}, Vec2(340), "hud/medal_glow", kClear);
    hud.HitEffects = effects::StarBurst(medals, "Sparks", {0, 0}, 380);
    hud.headShotImage = Medal(medals, "Gold Medal", "hud/medal_gold");
    hud.notHeadShotImage = Medal(medals, "Silver Medal", "hud/medal_silver");
    Node& count = medals.AddChild("HeadShots", {0, -116, 0});
    // The node stays active but has no size, so it must be scaled up, not just activated, before
    // the count can be seen.
    count.SetLocalScale(0);
    hud._headcounttext_con = count;
    hud._headcount_text = kit::Label(count, "Text", {0, 0}, {140, 50}, "", kit::kBody.Sized(40).Tinted(kit::kGold));
}

void AddLevelNotices(Node& root, UICon& hud) {
    Node& tips = root.AddChild("Tips", {-305, 750, 0});
    hud._TipBg = tips;
    hud._specailWaveg_obj = ObjectivePanel(tips);
    const kit::AmountParts gold = kit::Counter(tips, "WaveGold", {-70, 10}, 260, Currency::Gold);
    gold.icon.GetNode().Add<Rotate>();
    // The node and the label are kept separately: one to move or hide the whole counter, the other
    // to write the amount.
    hud._GoldWaveTran = gold.node;
    hud._GoldWaveText = gold.label;
    AddBanner(root, hud);
}

void AddReadouts(Node& root, UICon& hud) {
    AddEnemyCounter(root, hud);
    hud.setting = kit::RoundButton(root, "Settings", {466, 880}, "icons/settings", kit::Role::Plain, 108);
    AddHealth(root, hud);
    AddAmmunition(root, hud);
}
