/*
 * Draws the level map one section at a time and handles the choice of a level. ResetLevel is the
 * central redraw: it reads the shown section and the player's progress and refreshes the arrows,
 * background, section number and tiles. The arrows change the section and call it again. A tap on
 * a tile goes through TapTile to CutLevel, which records the picked level in indexLevel and tells
 * GameMananger whether it is the newest one. Since tiles are reused for each section, the pick is
 * remembered by level number as well as by tile.
 */
#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_event_listener.h"
#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "hub/main_screen/hub_rules.h"
#include "hub/main_screen/main_panel.h"

using ClassEnum::GameNpcType;
using ClassEnum::GameType;
using ClassEnum::LevelComponet;
using TweenHelp::AddTweenKillEase;

namespace {

constexpr float kArrowPressScale = 0.5f;
constexpr float kArrowPressSeconds = 0.1f;
constexpr float kWidthOfOne = 36;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1.2f;
// Of the newest tile's ring, in degrees a frame.
constexpr float kRingSpeed = 5;
constexpr float kRingSpeedInReplay = 9;

void PlaceAtX(Node& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y, 0});
}

/// Shows a digit; a "1" is half as wide as the others.
void SetJiSize(Image& image, char digit) {
    Node& node = image.GetNode();
    image.sprite = LoadSprite(fmt::format("Sprite/{}", digit));
    node.SetSize({digit == '1' ? kWidthOfOne : 2 * kWidthOfOne, node.Size().y});
}

void Dress(const LevelComponet& tile, const SeleSprite& look) {
    tile.scale->sprite = look.scale;
    tile.bg->sprite = look.bg;
    tile.rotate->sprite = look.rotate;
    tile.target->sprite = look.target;
}

}  // namespace

void UiMainPanel::WireStage() {
    OnTap(*L, [this] { TurnSection(*L, -1); });
    OnTap(*R, [this] { TurnSection(*R, 1); });
    for (LevelComponet& tile : levelArray) {
        Node& icon = tile.icon->GetNode();
        // Each tile gets its own marker beside its icon, hidden until the tile is picked.
        tile.seleLevel = icon.Parent()->Instantiate(Resource::Get().seleLevelPrefab);
        tile.seleLevel->SetActive(false);
        // The handler holds a reference to the tile, so the elements of levelArray must not move
        // while it is registered.
        UIEventListener::Get(icon).AddClick(*this, [this, &tile] { TapTile(tile); });
    }
    // The first tile has none before it, hence no path leading to it.
    levelArray.front().online->GetNode().SetActive(false);
}

void UiMainPanel::GetCection() {
    // The hub opens on the furthest section reached, which is also the limit for the right arrow.
    section = maxSection = sections::SectionOf(hub::Progress(SavedPlayer(), GameMananger::Get().GetGameType()));
}

int UiMainPanel::GetWave() const {
    const GameType mode = GameMananger::Get().GetGameType();
    // Hero mode yields 0, which puts every positive level above the player's progress:
    // LevelDataReset draws locks, no tile becomes the newest, and TapTile stops before picking.
    return mode == GameType::Hero ? 0 : hub::Progress(SavedPlayer(), mode);
}

void UiMainPanel::TurnSection(Button& arrow, int step) {
    // Checked before the animation, so a step outside 1 to maxSection has no effect at all.
    if (section + step < 1 || section + step > maxSection) return;

    Node& node = arrow.GetNode();
    Sequence(node)
        .Append(AddTweenKillEase(tween::Scale(node, kArrowPressScale, kArrowPressSeconds)))
        .Append(AddTweenKillEase(tween::Scale(node, 1, kArrowPressSeconds)));
    section += step;
    ResetLevel();
}

void UiMainPanel::ResetLevel() {
    VerifyTrueIdOpen();
    HeroInfo(section);
    LRButtonStateSet();
    // Two lookups: the scene row of the saved wave names another row through WaveID, and that row
    // supplies the background. Neither depends on the shown section, so turning the pages keeps
    // the same background.
    const int layout = Data::GetSceneData(SavedPlayer().wave)->WaveID;
    Bg->sprite = ResourceMananger::GetSceneSprites(Data::GetSceneData(layout)->SceneName);
    SetSectionData();

    const int wave = GetWave();
    WaveRecommend::_instance->Info(wave);
    for (int i = 0; i < sections::kLevelsPerSection; ++i) LevelDataReset(i, wave);
}

void UiMainPanel::HeroInfo(int shownSection) {
    if (GameMananger::Get().GetGameType() != GameType::Hero) return;
    const int won = hub::HeroLevelsWon(SavedPlayer().herowave, shownSection);
    heroSlidertext->text = fmt::format("( {}/{} )", won, sections::kLevelsPerSection);
    // The cast comes before the division; with integers the bar would stay empty until the whole
    // section was won.
    heroScrollbarSlider->fillAmount = static_cast<float>(won) / sections::kLevelsPerSection;
}

void UiMainPanel::LRButtonStateSet() {
    L->GetNode().SetActive(section > 1);
    R->GetNode().SetActive(section < maxSection);
}

void UiMainPanel::SetSectionData() {
    // Stores the shown section while comparing it with the previous one, so the digits and the
    // title are rebuilt just when the section has changed.
    if (std::exchange(thisscetion, section) == section) return;

    const std::string digits = std::to_string(section);
    // For section 12 the images get 1 and 2. For section 7 both get 7, and ArrangeDigits hides the
    // second.
    SetJiSize(*ji1image, digits.front());
    SetJiSize(*ji2image, digits.back());
    ArrangeDigits(digits.size() > 1);
    text_Stage->text = fmt::format("{} {}", MyGame::GetStrLanguage(STR::STAGE), section);
}

// Relies on the widths set by SetJiSize, so it must run after it. In section 12 the digits are 36
// and 72 wide, ji1 goes to -36 and ji2 to 18, and with centred pivots the pair spans -54 to 54,
// centred on 0.
void UiMainPanel::ArrangeDigits(bool two) {
    Node& ji1 = ji1image->GetNode();
    Node& ji2 = ji2image->GetNode();
    ji2.SetActive(two);
    PlaceAtX(ji1, two ? -ji2.Size().x / 2 : 0);
    PlaceAtX(ji2, ji1.Size().x / 2);

    // A second digit pushes both ornaments 36 further out, at mirrored positions.
    const float ornamentX = di->Size().x + (two ? kWidthOfOne : 0);
    PlaceAtX(*di, -ornamentX);
    PlaceAtX(*zhang, ornamentX);
}

void UiMainPanel::LevelDataReset(int i, int wave) {
    const Resource& resource = Resource::Get();
    const GameType mode = GameMananger::Get().GetGameType();
    const int level = sections::FirstLevelOf(section) + i;
    LevelComponet& tile = levelArray[i];
    if (mode != GameType::Hero) Dress(tile, resource.seleSprites[mode == GameType::True ? 1 : 0]);

    tile.wave = level;
    // Levels up to and including the player's wave count as open. With wave 12, level 12 gets a
    // tick and level 13 a lock.
    tile.online->sprite = LoadSprite(level > wave ? "Sprite/E" : "Sprite/F");
    tile.icon->sprite = LoadSprite(level > wave ? "Sprite/Lock" : "Sprite/Yes");
    tile.num->text = std::to_string(level);

    const GameNpcType kind = Data::GetSceneData(level)->GameType;
    tile.badge->SetActive(kind != GameNpcType::One);
    tile.Special->sprite = kind == GameNpcType::Gold ? resource._Wavegold : resource._WaveUAV;

    tile.select->SetActive(level == wave);
    tile.di->SetActive(level != wave);
    // Compared by level number, so the marker disappears when the section is turned and returns
    // with the picked level.
    tile.seleLevel->SetActive(level == indexLevel);
    if (level == wave) SelectObjEffect(*tile.select);
}

void UiMainPanel::SelectObjEffect(Node& select) {
    Rotate = select.At("Rotate");
    currLevelSpeed = kRingSpeed;

    Node& halo = select.At("Scale");
    halo.SetLocalScale(1);
    // LevelDataReset calls this on each redraw that shows the newest level. Without the kill, an
    // older pulse would go on scaling the same halo; the reset to 1 makes the new one swing
    // between 1 and 1.2.
    tilePulse_.Kill();
    tilePulse_ = AddTweenKillEase(tween::Scale(halo, kPulseScale, kPulseSeconds)).SetLoops(kForever, Loop::Yoyo);
}

void UiMainPanel::TapTile(LevelComponet& tile) {
    // Done before the check below, so a locked level still shows its recommended attack.
    WaveRecommend::_instance->Info(tile.wave);
    if (tile.wave > GetWave()) return;
    CutLevel(&tile);
    currLevelSpeed = tile.wave < GetWave() ? kRingSpeedInReplay : kRingSpeed;
}

void UiMainPanel::CutLevel(LevelComponet* tile) {
    // Hiding comes before showing, so picking the same tile again keeps its marker on.
    if (CurrLevel) CurrLevel->seleLevel->SetActive(false);
    if (tile) tile->seleLevel->SetActive(true);
    CurrLevel = tile;
    indexLevel = tile ? tile->wave : 0;
    // No pick counts as the newest level. With progress at 12, picking 9 stores false and picking
    // 12 stores true.
    GameMananger::Get().isNewWave = !tile || tile->wave == GetWave();
}
