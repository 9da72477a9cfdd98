/*
 * Plays the hub's pop-ups as a player meets them: a test starts a game, brings up a panel by a
 * gain, a direct call or a tap, lets game time run, then reads both the player's data and the
 * nodes on screen. Where a test needs a particular save, it passes it to Given before Start. The
 * waits matter as much as the taps, since several checks depend on whether a fly-in is still
 * running. The console tests switch the developer console on before they load the start scene,
 * then feed it commands as text.
 */
#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "hub/main_screen/main_panel.h"
#include "hub/popups/money_panel.h"
#include "hub/popups/new_item_panel.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "playtest/screen.h"
#include "support/core_test.h"

namespace {

using ClassEnum::TxAwaredType;
using ClassEnum::UIType;

class PopUps : public CoreTest {
protected:
    void Open(UIType kind) {
        UiMananger::Get().OpenUi(kind);
        Wait(0.5f);
    }
    // Relies on a panel's node bearing the name of its enum value.
    static bool Shown(UIType kind) { return !screen::Find(EnumName(kind)).empty(); }
};

TEST_F(PopUps, AGainDuringAFlyInGetsItsFullTimeAndTheIconsAreReused) {
    Start();
    Game().AddGold(100);
    Wait(1);
    Game().AddGold(250);
    Wait(1);
    // Two seconds after the first gain and one after the second. A fly-in lasts 1.4 seconds at
    // most, so if the second gain had not restarted the time, the panel would be gone and at(0)
    // would throw.
    EXPECT_EQ(screen::Find("Amount").at(0)->At<Text>("").text, "+250");
    EXPECT_LE(screen::Find("Coin").size(), 10u);
    Wait(0.4f);
    EXPECT_FALSE(Shown(UIType::UIMoneyPanel));
    EXPECT_FALSE(Game().Get_IsStopGameActivity());
}

TEST_F(PopUps, TheFlyInAfterAWinMayBringABoxButNotAtLevel20) {
    Start();
    int boxes = 0;
    EventManager::AddEvent(UIButtonEvent::UnfoldBox, Game(), [&] { ++boxes; });
    // Returns the count and sets it back to zero, so the second call does not inherit boxes from
    // the first.
    const auto boxesInTwentyWins = [&](int wave) {
        Player().wave = wave;
        for (int win = 0; win < 20; ++win) {
            Game().IsGameOverExit = true;
            Game().AddGold(1);
            // Long enough for a fly-in to close, so twenty gains make twenty fly-ins and not one
            // prolonged one.
            Wait(1.4f);
        }
        return std::exchange(boxes, 0);
    };
    EXPECT_EQ(boxesInTwentyWins(20), 0);
    EXPECT_FALSE(Game().GetIsGameExit());
    // Both bounds are exclusive: 5 to 17 boxes pass, while a box that came never or every time
    // would fail.
    EXPECT_THAT(boxesInTwentyWins(21), testing::AllOf(testing::Gt(4), testing::Lt(18)));
}

TEST_F(PopUps, EquipmentThatComesWithAGainLandsBeforeTheFlyInCloses) {
    Start();
    int landings = 0;
    EventManager::AddEvent(UIButtonEvent::ShowGetPar_Equip, Game(), [&] { ++landings; });
    Game().GetEquipAndLevel = {3, 10, 0};
    Game().AddGold(100, 2);
    // No frame passes between the gain and this line, so AddGold must have opened the panel by the
    // time it returns.
    UIMoneyPanel& flyIn = *UiMananger::Find<UIMoneyPanel>(UIType::UIMoneyPanel);
    flyIn.Start(flyIn.AddEquip());
    Wait(0.3f);
    ASSERT_EQ(screen::Find("Equip").size(), 2u);
    EXPECT_EQ(flyIn.EquipPool->Child(0).LocalPosition().x, -75);
    EXPECT_EQ(flyIn.EquipPool->Child(1).LocalPosition().x, 75);
    Wait(1.2f);
    // Two icons fly, but the landing is announced once for the pair.
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(Game().GiveEquipNum, 0);
}

TEST_F(PopUps, ANewItemIsKeptWhetherOrNotItIsUsed) {
    Start();
    const auto present = [&](int id, TxAwaredType kind, std::string_view answer) {
        UiMananger::Open<UiNewEquip>(UIType::UiNewEquip)->Info(id, kind);
        Wait(0.5f);
        play.Tap(answer);
    };
    const std::size_t guns = Player().weaponDatas.size();
    present(4, TxAwaredType::Gun, "Later");
    EXPECT_NE(Player().HandA, 4);
    present(4, TxAwaredType::Gun, "UseNow");
    EXPECT_EQ(Player().HandA, 4);
    // The same gun was presented twice, yet the list grew by one: a repeat adds no second entry.
    EXPECT_EQ(Player().weaponDatas.size(), guns + 1);

    present(6, TxAwaredType::GunFire, "UseNow");
    // The unlock list counts from 0 and the effects from 1, so effect 6 is entry 5, while
    // ParticleIndex holds the 6 itself.
    EXPECT_EQ(Player().ParticleUnlock.at(5), 1);
    EXPECT_EQ(Player().ParticleIndex, 6);
}

TEST_F(PopUps, OffersPayOnceAndChargeOnlyWhoCanPay) {
    Given(R"({"gold": 0, "diamond": 9, "AdGoldTime": 5})");
    Start();
    Open(UIType::UIAddTiLiPanel);
    play.Tap("Buy");
    // Nine diamonds are one short, so the tap takes nothing. The increment after the comparison
    // makes them ten, which the next tap spends to the last.
    EXPECT_EQ(Player().diamond++, 9);
    play.Tap("Buy");
    EXPECT_EQ(Player().diamond, 0);

    Open(UIType::UIGetGoldPanel);
    EventManager::Broadcast(UIButtonEvent::UIGetGoldPanel);
    EXPECT_EQ(Player().gold, 1100);
    EXPECT_FALSE(Shown(UIType::UIGetGoldPanel));

    Open(UIType::UIThanksPanel);
    play.Tap("Yes");
    // The 1100 from the panel before plus 2000.
    EXPECT_EQ(Player().gold, 3100);
    EXPECT_TRUE(Player().HaveMark);
    EXPECT_THAT(screen::Find("Yes"), testing::IsEmpty());
}

TEST_F(PopUps, TheConsoleRefusesLevelsAndGunsThatDoNotExist) {
    Given(R"({"wave": 5})");
    Start();
    settings::Get().developerConsole = true;
    LoadSceneNow("StartScene");
    Wait(0.2f);
    play.Tap("Console/Slide");
    Wait(0.5f);
    const auto run = [&](std::string command) {
        screen::Find("Command").at(0)->At<TextField>("").SetValue(std::move(command));
        play.Tap("Run");
    };
    const int gun = Player().HandA;
    // Zero, too high, letters after the digits, no number, and guns out of range at both ends.
    // Reading only the leading digits of "Wave_7x" would show up as wave 7.
    for (const char* refused : {"Wave_0", "Wave_99999", "Wave_7x", "Wave", "Gun_21", "Gun_-1"}) run(refused);
    EXPECT_EQ(Player().wave, 5);
    EXPECT_EQ(Player().HandA, gun);

    run("WaveGun_12_3");
    EXPECT_EQ(Player().wave, 12);
    EXPECT_EQ(Player().HandA, 12);
}

TEST_F(PopUps, TheConsoleRefusesDebtsAndShowsANewLevelOrGunAtOnce) {
    Given(R"({"wave": 5, "gold": 100, "diamond": 3})");
    Start();
    settings::Get().developerConsole = true;
    LoadSceneNow("StartScene");
    Wait(0.2f);
    const UiMainPanel& hub = *UiMananger::Find<UiMainPanel>(UIType::UiMainPanel);
    const auto shownGun = [&] {
        for (const Node& model : hub.Show3DWeaponCon->GetNode().Children()) {
            if (model.Active()) return model.name;
        }
        return std::string();
    };
    // Read before any command runs, as the state that the last checks must differ from.
    const std::string stage = hub.text_Stage->text, gun = shownGun();
    play.Tap("Console/Slide");
    Wait(0.5f);
    const auto run = [&](std::string command) {
        screen::Find("Command").at(0)->At<TextField>("").SetValue(std::move(command));
        play.Tap("Run");
    };

    run("Dia_-5");
    // One more than the 100 held, the smallest debt there is. Spending down to exactly zero, as
    // "Dia_-3" does, is allowed.
    run("Gold_-101");
    EXPECT_EQ(std::pair(Player().diamond, Player().gold), std::pair(3, 100));
    run("Dia_-3");
    EXPECT_EQ(Player().diamond, 0);

    run("WaveGun_12_3");
    Step();
    EXPECT_NE(hub.text_Stage->text, stage);
    // The space matters: a label that merely printed wave 12 would end in "12" and fail.
    EXPECT_TRUE(hub.text_Stage->text.ends_with(" 2")) << hub.text_Stage->text;
    EXPECT_NE(shownGun(), gun);
}

}  // namespace
