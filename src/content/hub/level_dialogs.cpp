/*
 * Builds three dialogs and registers their builders with Resource. Each builder takes the same
 * course: kit::Dialog makes the frame, the panel component goes on the root, and the widgets made
 * in the dialog's body are stored in the panel's fields. Row, RowValue and SwitchIn share one row
 * layout, so a change to its geometry concerns all three.
 */
#include "content/hub/level_dialogs.h"

#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "core/resources/resource.h"
#include "hub/popups/scene_description_panel.h"
#include "hub/popups/settings_panel.h"
#include "hub/popups/weapon_trial_panel.h"

namespace {

constexpr float kRowWidth = 760;

/// A row with an icon and a caption at its left. Its right end is free.
Node& Row(Node& body, std::string name, float y, std::string_view icon, STR caption, float height = 120) {
    Node& row = kit::Plate(body, std::move(name), {0, y}, {kRowWidth, height}, kit::Surface::Light);
    // Keeps the caption 58 below the top edge whatever the height: 2 above the centre in a row of
    // 120, and 62 in one of 240, which frees the lower half.
    const float top = height / 2 - 58;
    kit::Icon(row, "Icon", {-312, top}, 80, icon);
    kit::Label(row, "Caption", {-50, top}, {400, 60}, caption, kit::kHeading.Left());
    return row;
}

Text& RowValue(Node& row) {
    // The same offset as in Row, taken from the node's size, so that the value lines up with the
    // caption.
    const Vec2 position{230, row.Size().y / 2 - 58};
    return kit::Label(row, "Value", position, {220, 64}, "", kit::kTitle.Tinted(kit::kGold).Right());
}

Image& SwitchIn(Node& row, std::string name) {
    // The fixed 2 is 120 / 2 - 58, so a switch lines up with the caption only in a row of the
    // default height.
    return kit::Picture(row, std::move(name), {270, 2}, {160, kit::kSmallestTapTarget}, "hud/switch_on");
}

void BuildSettings(Node& root) {
    const kit::DialogParts dialog = kit::Dialog(root, STR::SETTING, {880, 880});
    UISettingPanel& panel = root.Add<UISettingPanel>();
    panel.btn_Close = dialog.close;
    // The field names run opposite to the pictures: sprite_Close holds the switch that is on,
    // sprite_Open the one that is off.
    panel.sprite_Close = LoadSprite("hud/switch_on");
    panel.sprite_Open = LoadSprite("hud/switch_off");
    panel.image_Music = SwitchIn(Row(dialog.body, "MusicRow", 270, "icons/music", STR::MUSIC), "Music");
    panel.btn_Music = kit::MakeButton(panel.image_Music->GetNode());
    panel.image_Sound = SwitchIn(Row(dialog.body, "SoundRow", 134, "icons/sound", STR::SOUND), "Sound");
    panel.btn_Sound = kit::MakeButton(panel.image_Sound->GetNode());

    // Double height, for the slider and its buttons under the caption. It spans -182 to 58, which
    // leaves the same gap of 16 below the sound row as that row has below the music row.
    Node& speed = Row(dialog.body, "SpeedRow", -62, "stats/critical", STR::SLIDINGSPEED, 240);
    panel.text_Speed = RowValue(speed);
    panel.slider_Speed = kit::SliderBar(speed, "Speed", {0, -48}, 430);
    panel.btn_Reduce = kit::RoundButton(speed, "Slower", {-308, -48}, "kit/arrow_left");
    panel.btn_Add = kit::RoundButton(speed, "Faster", {308, -48}, "kit/arrow_right");

    // Read once, while the dialog is built, so a later change does not move the buttons. Without a
    // UICon the home button is still made and stored, but hidden, and Yes goes from 195 to the
    // centre.
    const bool inBattle = UICon::instance != nullptr;
    panel.btn_MainPage =
        kit::IconTextButton(dialog.body, "MainPage", {-195, -305}, "icons/home", STR::HOME, kit::Role::Danger);
    panel.btn_MainPage->GetNode().SetActive(inBattle);
    panel.btn_Yes = kit::TextButton(dialog.body, "Yes", {inBattle ? 195 : 0, -305}, STR::YES);
}

void BuildTrialOffer(Node& root) {
    const kit::DialogParts dialog = kit::Dialog(root, STR::Try_Gun, {900, 1300});
    UiWeaponTryOut& panel = root.Add<UiWeaponTryOut>();
    panel._CloseBtton = dialog.close;

    Node& stage = kit::Plate(dialog.body, "Stage", {0, 335}, {kRowWidth, 420}, kit::Surface::Inset);
    Node& window = stage.AddStretched("Window", Vec2(8));
    // The rays are 820 across in a stage of 760 by 420 and would spill over its edges. The gun and
    // the sparkles hang from the stage itself, so this does not clip them.
    window.Add<ClipRect>();
    kit::Rays(window, "Rays", {0, 20}, 820);
    panel._icon = kit::Picture(stage, "Gun", {0, 30}, {760, 340}, "");
    panel._icon->GetNode().Add<kit::Floating>();
    panel._par = effects::Sparkles(stage, "Sparkles", {0, 20}, {620, 260});
    panel._name = kit::Label(stage, "Name", {0, -160}, {600, 72}, "", kit::kTitle);
    kit::Label(dialog.body, "Offer", {0, 70}, {kRowWidth, 60}, STR::full_level_gun);

    panel._damage_text = RowValue(Row(dialog.body, "Damage", -40, "icons/damage", STR::Damage1));
    panel._bulletcount_text = RowValue(Row(dialog.body, "Magazine", -172, "icons/magazine", STR::bullet));
    Node& muzzle = Row(dialog.body, "Muzzle", -304, "icons/gun_effects", STR::GUN_Muzzle);
    panel._houyanImage = kit::Picture(muzzle, "Flame", {270, 2}, {144, 84}, "");
    // The array's size decides how many are loaded. File names count from 1, so entry 0 is
    // hud/flame_1.
    for (std::size_t i = 0; i < panel._huoyanSprite.size(); ++i)
        panel._huoyanSprite[i] = LoadSprite(fmt::format("hud/flame_{}", i + 1));

    panel._getBtton = kit::VideoButton(dialog.body, "TryGun", {0, -495}, STR::FREE, kit::kLargeButton);
    kit::Pulse(panel._getBtton->GetNode());
}

void BuildBriefing(Node& root) {
    const kit::DialogParts dialog = kit::Dialog(root, STR::WaveTarget, {880, 960});
    UISceneDesPanel& panel = root.Add<UISceneDesPanel>();
    panel._close = dialog.close;
    panel._caibao = LoadSprite("icons/bomb");
    panel._zhiliao = LoadSprite("icons/medic");

    // The icon takes its sprite's own size.
    Node& emblem = dialog.body.AddChild("Emblem", {0, 255, 0});
    // Scaling the parent enlarges the icon 2.3 times, whichever sprite it takes its size from.
    emblem.SetLocalScale(2.3f);
    panel._icon = kit::Showcase(emblem, "Objective", {0, 0}, 88, "");
    panel._t1 = kit::Paragraph(dialog.body, "Situation", {0, 55}, {kRowWidth - 80, 120}, "", kit::kBody.Sized(40));

    Node& goal = kit::Plate(dialog.body, "Goal", {0, -130}, {kRowWidth, 200}, kit::Surface::Inset);
    kit::Amount(goal, "Caption", {0, 56}, {600, 54}, "icons/flag", STR::SceneDes, kit::kHeading.Tinted(kit::kAmber));
    panel._t3 = kit::Paragraph(goal, "Task", {0, -30}, {kRowWidth - 100, 100}, "");
    panel._buttonGet = kit::TextButton(dialog.body, "Understood", {0, -345}, STR::YES);
}

}  // namespace

void AddLevelDialogs(Resource& resource) {
    // Each type must be paired with the builder that adds the component of the same name.
    resource.AddPanel(ClassEnum::UIType::UISettingPanel, BuildSettings);
    resource.AddPanel(ClassEnum::UIType::UiWeaponTryOut, BuildTrialOffer);
    resource.AddPanel(ClassEnum::UIType::UISceneDesPanel, BuildBriefing);
}
