/*
 * Moves from a question to a thank-you inside one panel. A yes pays the gift, swaps the two views
 * and sets HaveMark, all before the store is offered, so neither gift nor mark depends on the
 * player going there.
 */
#include "hub/popups/thanks_panel.h"

#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "platform/device.h"
#include "platform/storage/settings.h"

void UIThanksPanel::OnCreate() {
    btn_Close->onClick.Add(*this, [this] { Dismiss(); });
    btn_Later->onClick.Add(*this, [this] { Dismiss(); });
    btn_Yes->onClick.Add(*this, [this] { Thank(); });
    btn_Mark->onClick.Add(*this, [this] {
        Dismiss();
        if (const std::string& page = settings::Get().storePage; !page.empty()) device::OpenLink(page);
    });
}

void UIThanksPanel::Dismiss() {
    PlayClik();
    Close();
}

void UIThanksPanel::Thank() {
    PlayClik();
    Panel1->SetActive(false);
    GameMananger::Get().AddGold(kGift);
    Panel2->SetActive(true);
    SavedPlayer().HaveMark = true;
}
