/*
 * Fills in the briefing of the current level once, when the panel is created, and pauses the level
 * through PauseWhileShown. Both buttons lead to Close, which sets game time back to full speed.
 * The current scene index must have a row in the level table.
 */
#include "hub/popups/scene_description_panel.h"

#include "battle/hud/pause_while_shown.h"
#include "core/game_manager/game_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"

void UISceneDesPanel::OnCreate() {
    GetNode().Add<PauseWhileShown>();
    const SceneData& level = *Data::GetSceneData(GameMananger::Get().GetSceneIndex());
    _t1->text = MyGame::GetStrLanguage(static_cast<STR>(level.SceneDesA));
    _t3->text = MyGame::GetStrLanguage(static_cast<STR>(level.SceneDesB));
    _icon->sprite = level.Type == ClassEnum::Type::ChaiDan ? _caibao : _zhiliao;
    // The native size comes from the sprite, so this follows the choice of picture.
    _icon->SetNativeSize();
    AddEeve();
}

void UISceneDesPanel::AddEeve() {
    _buttonGet->onClick.Add(*this, [this] { Close(); });
    _close->onClick.Add(*this, [this] { Close(); });
}

void UISceneDesPanel::Close() {
    game_time::SetScale(1);
    UiBasic::Close();
}
