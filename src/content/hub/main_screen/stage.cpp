/*
 * Builds the middle of the hub: the place's picture, the stage number, the winding path of level
 * tiles, the hero chain that can take the path's place, and the carousel of game modes. The
 * builders fill the panel's references and leave most sprites and texts empty for later. Nodes are
 * created from back to front, since later ones are drawn over earlier ones. The section banner
 * differs in that it reads the saved wave and fixes its texts while being built.
 * FillStageResources supplies the sprites and the marker template.
 */
#include <cmath>

#include <fmt/format.h>

#include "content/hub/main_screen/pieces.h"
#include "content/hub/tutorial.h"
#include "content/kit/kit.h"
#include "core/resources/resource.h"
#include "core/save/save_manager.h"
#include "core/text/my_game.h"
#include "hub/main_screen/main_panel.h"

namespace main_screen {
namespace {

// Shared by the level area and the hero area, which also have the same size, so one can replace
// the other without a shift.
constexpr Vec2 kStageCentre{0, 430};
constexpr float kTileSize = 96;
/// The path winds away from the player, around `kStageCentre`.
constexpr Vec2 kTilePlaces[sections::kLevelsPerSection] = {
    {-262, -176}, {-88, -162}, {86, -148}, {256, -122}, {170, 22},  {0, 10},
    {-170, 22},   {-256, 170}, {-86, 178}, {86, 178},   {256, 170},
};

constexpr Vec2 kModeCentre{0, -36};
constexpr Vec2 kModeSize{304, 172};
// Sections 1 to 8 have a name of their own; later ones share a common name.
constexpr int kNamedSections = 8;

void AddPicture(Node& home, UiMainPanel& panel) {
    // The picture covers y from -320 to 960 and the deck from -960 to -320, so they meet without a
    // gap. The dusk between them fades over the picture's lowest 500 units. Moving the seam means
    // changing all three.
    panel.Bg = kit::Stretched(home, "Place", {0, 320}, {kScreenSize.x, 1280}, "");
    kit::Fade(home, "Dusk", {0, -70}, {kScreenSize.x, 500});
    kit::Stretched(home, "Deck", {0, -640}, {kScreenSize.x, 640}, "kit/white", kit::kBackdrop);
}

// The tap area and the icon are set apart: `area` is what reacts to a tap, and `iconPlace` shifts
// the picture of 80 within it.
Button& AddArrow(Node& parent, std::string name, Vec2 position, Vec2 area, Vec2 iconPlace, std::string_view sprite) {
    Node& arrow = parent.AddRect(std::move(name), position, area);
    kit::Icon(arrow, "Icon", iconPlace, 80, sprite);
    return kit::MakeButton(arrow);
}

void AddStageNumber(Node& home, UiMainPanel& panel) {
    constexpr Vec2 kDigitSize{72, 96};
    constexpr Vec2 kWingSize{84, 64};
    Node& title = home.AddRect("StageNumber", {0, 790}, {520, 110});
    // The wings and both digits start at the title's centre, on top of one another, and need to be
    // moved apart before they are readable.
    panel.di = kit::Picture(title, "LeftWing", {0, 0}, kWingSize, "hub/wing").GetNode();
    panel.zhang = kit::Picture(title, "RightWing", {0, 0}, kWingSize, "hub/wing").GetNode();
    // The right wing is the left wing's sprite mirrored by the negative x scale. Setting a
    // positive scale later would turn it the wrong way.
    panel.zhang->SetLocalScale({-1, 1, 1});
    panel.ji1image = kit::Stretched(title, "FirstDigit", {0, 0}, kDigitSize, "");
    panel.ji2image = kit::Stretched(title, "SecondDigit", {0, 0}, kDigitSize, "");
    panel.text_Stage = kit::Label(title, "Stage", {0, -74}, {320, 48}, "", kit::kBody);
    panel.L = AddArrow(title, "PreviousStage", {-224, 0}, Vec2(110), {0, 0}, "kit/arrow_left");
    panel.R = AddArrow(title, "NextStage", {224, 0}, Vec2(110), {0, 0}, "kit/arrow_right");
}

/// It spans the gap between two tiles, and no more, since it is drawn over the earlier one.
Image& AddPath(Node& tile, Vec2 toPrevious) {
    // The distance runs between centres, so one tile's width is taken off, and 10 is added to tuck
    // the ends under the tiles. From the second tile to the first it is about 174.6, which gives a
    // line of 88.6. The first tile has a distance of 0, and the clamp turns the resulting -86 into
    // 0.
    const float gap = std::max(glm::length(toPrevious) - kTileSize + 10, 0.0f);
    // Half the vector is the middle of the gap, because the tile's own centre is the origin here.
    Image& path = kit::Stretched(tile, "onLine", toPrevious / 2.0f, {gap, 22}, "");
    // Turns the line towards the previous tile: for the second tile, (-174, -14) gives about
    // -175.4 degrees. A zero vector gives 0.
    path.GetNode().SetLocalAngles({0, 0, glm::degrees(std::atan2(toPrevious.y, toPrevious.x))});
    return path;
}

void AddTile(Node& area, int index, ClassEnum::LevelComponet& tile) {
    const Vec2 place = kTilePlaces[index];
    // Nodes are named from 1, while the arrays count from 0.
    Node& node = area.AddRect(std::to_string(index + 1), place, Vec2(kTileSize));
    // The clamp makes the first tile its own predecessor. It thus gets a line of zero length, and
    // the field is set for it as for the others.
    tile.online = AddPath(node, kTilePlaces[std::max(index - 1, 0)] - place);
    tile.icon = kit::Icon(node, "Icon", {0, 0}, kTileSize, "");
    tile.icon->GetNode().Add<kit::Springy>();

    // The four layers share one parent, so the whole selection can be switched through
    // `tile.select`.
    Node& select = node.AddChild("Select");
    tile.select = select;
    tile.scale = kit::Icon(select, "Scale", {0, 0}, 190, "");
    tile.bg = kit::Icon(select, "Bg", {0, 0}, 112, "");
    tile.rotate = kit::Icon(select, "Rotate", {0, 1}, 148, "");
    tile.target = kit::Icon(select, "Target", {0, 5}, 70, "");

    // The number is built inside this plate and the special icon inside the badge, so each
    // container must be stored before its content is added.
    tile.di = kit::Plate(node, "Di", {0, -46}, {74, 38}, kit::Surface::Pill);
    tile.num = kit::Label(*tile.di, "Num", {0, 0}, {70, 38}, "", kit::kCaption.Sized(28));
    tile.badge = kit::Icon(node, "Badge", {40, 38}, 56, "kit/round_video").GetNode();
    tile.Special = kit::Icon(*tile.badge, "Special", {0, 1}, 58, "");
}

void AddLevelArea(Node& home, UiMainPanel& panel) {
    Node& area = home.AddRect("Levels", kStageCentre, {720, 520});
    panel.levelCon = area;
    // Raising the number of levels per section also needs more entries in `kTilePlaces`. Entries
    // left out would still compile as (0, 0) and pile the tiles up in the centre.
    for (int i = 0; i < sections::kLevelsPerSection; ++i) AddTile(area, i, panel.levelArray[i]);

    Node& pill = kit::Plate(area, "Recommended", {0, -302}, {480, 56}, kit::Surface::Pill);
    WaveRecommend& label = pill.Add<WaveRecommend>();
    label._ATKDes = kit::Label(pill, "Caption", {-62, 0}, {316, 44}, "", kit::kQuiet.Sized(28));
    label._ATK = kit::Label(pill, "Damage", {160, 0}, {120, 50}, "", kit::kBody.Tinted(kit::kGold));
}

void AddHeroArea(Node& home, UiMainPanel& panel) {
    Node& area = home.AddRect("HeroChain", kStageCentre, {720, 520});
    panel.heroCon = area;
    kit::Showcase(area, "Emblem", {0, 30}, 260, "hub/hero_emblem");
    Node& plate = kit::Plate(area, "Plate", {0, -214}, {520, 160});
    kit::Label(plate, "Title", {0, 36}, {460, 60}, STR::HERO, kit::kHeading.Tinted(kit::kGold));
    const auto bar = kit::Bar(plate, "HeroProgress", {0, -30}, {450, 48}, kit::kViolet);
    panel.heroScrollbarSlider = bar.fill;
    panel.heroSlidertext = bar.label;
    // Hidden from the start, so the level path is what shows first.
    area.SetActive(false);
}

/// Returns the button's face.
Node& AddMode(Node& carousel, std::string name, float x, STR caption, std::string_view plate, std::string_view icon) {
    // The rim is 20 larger than the face in both directions, so a border of 10 stays visible. The
    // group sits on the rim and therefore covers the face and the caption too.
    Node& rim = kit::Plate(carousel, std::move(name), {x, 0}, kModeSize + 20.0f, kit::Surface::Light);
    rim.Add<CanvasGroup>();
    Node& face = kit::Stretched(rim, "Face", {0, 0}, kModeSize, plate).GetNode();
    // Without an icon the caption has the whole face and is set at 76; beside an icon it drops to
    // 60 to fit.
    if (icon.empty()) {
        kit::Label(face, "Text", {0, 8}, {270, 110}, caption, kit::kTitle.Sized(76));
    } else {
        kit::Amount(face, "Caption", {0, 8}, {272, 76}, icon, caption, kit::kTitle.Sized(60));
    }
    return face;
}

Node& AddLock(Node& face) {
    // The lock is attached to the rim, not to the face it is given. It comes after the face there,
    // so its shade covers the caption. This relies on AddMode returning a direct child of the rim.
    Node& lock = face.Parent()->AddChild("lock");
    kit::Stretched(lock, "Shade", {0, 2}, kModeSize - 4.0f, "kit/flat", kit::kBackdrop.WithAlpha(0.55f));
    kit::Icon(lock, "Icon", {130, 72}, 88, "kit/lock");
    return lock;
}

// Runs whenever the template stored by FillStageResources is instantiated, not when the hub is
// built.
void BuildPickMarker(Node& root) {
    SeleLevel& marker = root.Add<SeleLevel>();
    marker.Rotate = kit::Icon(root, "Rotate", {0, 0}, 136, "hub/brackets").GetNode();
    marker.spot = kit::Glow(root, "Spot", {0, 0}, 110, kWhite);
}

}  // namespace

void AddStage(Node& home, UiMainPanel& panel) {
    AddPicture(home, panel);
    AddStageNumber(home, panel);
    AddLevelArea(home, panel);
    AddHeroArea(home, panel);
}

void AddCarousel(Node& home, UiMainPanel& panel) {
    // Taken from the panel's own constant, so the starting places and the panel's value cannot
    // drift apart.
    constexpr float kSideX = UiMainPanel::excursionValue_X;
    Node& carousel = home.AddRect("Modes", kModeCentre, {kScreenSize.x, 220});
    panel.light_Button = kit::Stretched(carousel, "Light", {0, 0}, {760, 420}, "kit/glow", kit::kAmber);
    panel.heroGame = AddMode(carousel, "HeroMode", -kSideX, STR::HERO, "hub/button_hero", "kit/star");
    panel.trueGame = AddMode(carousel, "HardMode", kSideX, STR::HARD, "kit/button_danger", "icons/skull");
    // Added after the two side modes, so the middle button is drawn over them where they overlap.
    panel.startGame = AddMode(carousel, "NormalMode", 0, STR::START, "kit/button_main", "");
    // Must follow the AddMode calls, because it needs the faces stored by them.
    panel.herolockbutton = AddLock(*panel.heroGame);
    panel.truelockbutton = AddLock(*panel.trueGame);

    // An arrow also catches the taps on the mode beside it.
    panel.gameL = AddArrow(carousel, "PreviousMode", {-350, 20}, {340, 150}, {-106, 0}, "kit/arrow_left");
    // The area runs from x = 180 to 520, while the arrow itself is drawn at 456.
    panel.gameR = AddArrow(carousel, "NextMode", {350, 20}, {340, 150}, {106, 0}, "kit/arrow_right");
    // Has the size of a mode's rim and no picture of its own, and lies over the mode in the
    // middle.
    panel.SlierButton = kit::Stretched(carousel, "Start", {0, 0}, kModeSize + 20.0f, "").GetNode();
    panel.SlierButton->tag = "Nov1";

    panel._waveGuide = PointingHand(carousel, "Hand", {144, 4});
}

void AddSectionBanner(Node& root, UiMainPanel& panel) {
    // Read once during building. A banner that already exists keeps its number and name when the
    // saved wave changes.
    const int section = sections::SectionOf(SavedPlayer().wave);
    Node& banner = kit::Plate(root, "SectionBanner", {0, 440}, {740, 220}, kit::Surface::Gold);
    kit::Ribbon(banner, "Title", {0, 100}, 560, fmt::format("{} {}", MyGame::GetStrLanguage(STR::STAGE), section));
    // Counts on from the first chapter's text: section 1 adds 0 and section 8 adds 7, while
    // section 9 gets the common name. This needs the eight chapter texts to stay consecutive in
    // STR and sections to start at 1.
    const STR name =
        section <= kNamedSections ? static_cast<STR>(static_cast<int>(STR::Chapter_01) + section - 1) : STR::Net_Level;
    kit::Label(banner, "Name", {0, -22}, {680, 110}, name, kit::kHeadline.Sized(80));
    banner.SetActive(false);
    panel._OpenNewWaveTran = banner;
}

void FillStageResources(Resource& resource) {
    resource.seleLevelPrefab = {"PickMarker", BuildPickMarker};
    const Sprite* halo = LoadSprite("kit/glow");
    const Sprite* ring = LoadSprite("hub/reticle");
    // Both sets share the halo and the ring and differ in the disc and the mark at the centre. The
    // order within the two sets must match.
    resource.seleSprites = {{{halo, LoadSprite("kit/round_main"), ring, LoadSprite("hub/crosshair")},
                             {halo, LoadSprite("kit/round_danger"), ring, LoadSprite("icons/skull")}}};
    resource._Wavegold = LoadSprite("icons/gold");
    resource._WaveUAV = LoadSprite("icons/drone");
}

}  // namespace main_screen
