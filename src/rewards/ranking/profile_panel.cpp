/*
 * Lets the player edit a name and pick one flag from a list, then goes on to the leaderboard. The
 * flags are built once on creation, with the saved one preselected; a click moves the visible
 * frame. Confirming writes name and flag to the save before the server calls are made.
 */
#include "rewards/ranking/profile_panel.h"

#include "core/game_manager/game_manager.h"
#include "core/panels/ui_event_listener.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/save/save_manager.h"
#include "services/server/log_server_manager.h"

void UIPlayerDataPanel::OnCreate() {
    nameInput->SetValue(SavedPlayer().RankData.name);
    okButton->onClick.Add(*this, [this] {
        SaveOk();
        GoToRanking();
    });
    UICloseButton->onClick.Add(*this, [this] { GoToRanking(); });
    Instance();
}

void UIPlayerDataPanel::Instance() {
    Node& first = rect->Child(0);
    for (const StateSprite& entry : Resource::Get().RankSprites) {
        // The row already in the list serves the first flag, and later ones are made from the same
        // template, so no spare row is left.
        Node& item = stateList.empty() ? first : rect->Instantiate(first.Source());
        item.name = "Flag" + std::to_string(entry.id);
        item.Child(0).Get<Image>()->sprite = entry.sprite;

        const Data flag{entry.name, item.Get<Image>()};
        stateList.push_back(flag);
        flag.choose->color.a = 0;
        if (flag.statename == SavedPlayer().RankData.state) Choose(flag);
        // Captures a copy, since growing the vector can move its elements.
        UIEventListener::Get(item).AddClick(*this, [this, flag] { Choose(flag); });
    }
}

void UIPlayerDataPanel::Choose(const Data& flag) {
    // The old frame is hidden before the new one is shown, so clicking the chosen flag again
    // leaves it visible.
    if (ImageData) ImageData->choose->color.a = 0;
    flag.choose->color.a = 1;
    ImageData = flag;
}

void UIPlayerDataPanel::SaveOk() {
    GameMananger& game = GameMananger::Get();
    if (!game.GteIsNet()) return game.ShowTips(STR::Tip_CheckNet);

    PlayerInfo& player = SavedPlayer();
    if (nameInput->Value() != player.RankData.name) {
        player.RankData.name = nameInput->Value();
        player.IsModifyPlayerData = true;
    }
    LogServerManager::LogStringEvent("排行榜确认信息");
    // With no flag chosen, the saved one stays.
    if (ImageData) player.RankData.state = ImageData->statename;
    SaveManangr::Get().ManualSave();
    LogServerManager::ModificationData();
    LogServerManager::ModeifiScore();
}

void UIPlayerDataPanel::GoToRanking() {
    PlayClik();
    Close();
    UiMananger::Get().OpenUi(ClassEnum::UIType::UiRankPanel);
}
