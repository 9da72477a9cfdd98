#include "support/hub_test.h"

#include "core/tables/constant.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"

void HubTest::Enter(std::string_view save) {
    Given(save);
    bareScenes = {Constant::LoadSceneName};
    Start();
    Return();
}

void HubTest::Return() {
    LoadSceneNow(Constant::StartSceneName);
    Wait(0.3f);
}

void HubTest::Tap(std::string_view name) {
    play.Tap(name);
    Wait(0.3f);
}

bool HubTest::Shows(std::string_view name) {
    return !screen::Find(name).empty();
}

std::string HubTest::TextOf(std::string_view name) {
    return screen::Find(name).at(0)->Get<Text>()->text;
}

void HubTest::CollectCards() {
    play.WaitFor("CardShowPanel");
    Wait(1.2f);
    for (Node* back : screen::Find("Mask")) {
        if (back->Parent()->name.starts_with("Card")) play.Tap(back->Parent()->name);
    }
    ASSERT_TRUE(WaitUntil([] { return !Shows("CardShowPanel"); }));
}
