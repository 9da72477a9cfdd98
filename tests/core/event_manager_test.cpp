/*
 * Checks the order of delivery, removal and type checks of the two event channels, one keyed by
 * UIButtonEvent and one by string. Each Listener writes down what it receives as letters or
 * digits, so a single string shows both which handlers ran and in what order. Handlers belong to
 * an owner and must not run once it is gone.
 */
#include "core/events/event_manager.h"

#include <gmock/gmock.h>

namespace {

using enum UIButtonEvent;

struct Listener : Tracked {
    void Hit() { heard += "h"; }
    void Miss() { heard += "m"; }
    void Count(int max, int left) { heard += std::to_string(max - left); }

    std::string heard;
};

TEST(EventBus, DeliversInOrderUntilTheIdIsRemoved) {
    Listener listener;
    EventManager::AddEvent(EnemyCountUiShow, listener, &Listener::Count);
    EventManager::AddEvent(EnemyCountUiShow, listener, [&](int, int) { listener.Hit(); });
    // The same method may be added twice here and is then called twice: 9 - 2 gives a 7 before and
    // after the h.
    EventManager::AddEvent(EnemyCountUiShow, listener, &Listener::Count);

    EventManager::Broadcast(EnemyCountUiShow, 9, 2);
    EventManager::Removemag(EnemyCountUiShow);
    EventManager::Broadcast(EnemyCountUiShow, 9, 1);
    EXPECT_EQ(listener.heard, "7h7");
}

TEST(EventBus, ChangesDuringADeliveryCountFromTheNextButADeadOwnerNeverRuns) {
    Listener listener;
    auto doomed = std::make_unique<Listener>();
    EventManager::AddEvent(PlayerHit, listener, [&] {
        // The first handler destroys a later one's owner, clears the event and adds Miss, all in
        // mid-delivery. Hit still runs in this round, Miss first in the second.
        doomed.reset();
        EventManager::Removemag(PlayerHit);
        EventManager::AddEvent(PlayerHit, listener, &Listener::Miss);
    });
    EventManager::AddEvent(PlayerHit, *doomed, [] { ADD_FAILURE(); });
    EventManager::AddEvent(PlayerHit, listener, &Listener::Hit);

    EventManager::Broadcast(PlayerHit);
    EventManager::Broadcast(PlayerHit);
    EXPECT_EQ(listener.heard, "hm");
}

TEST(EventBus, OtherArgumentTypesAreRefusedAndChangeNothing) {
    Listener listener;
    EventManager::AddEvent(EnemyCountUiShow, listener, &Listener::Count);

    EXPECT_THROW(EventManager::AddEvent(EnemyCountUiShow, listener, &Listener::Hit), std::logic_error);
    // A float is not converted to the int that the handler takes; the whole broadcast is refused.
    EXPECT_THROW(EventManager::Broadcast(EnemyCountUiShow, 5.0f, 1), std::logic_error);
    EventManager::Broadcast(EnemyCountUiShow, 5, 1);
    EXPECT_EQ(listener.heard, "4");
}

TEST(EventBus, TheStringChannelHoldsAMethodOnceForEachOwner) {
    Listener first, second;
    EventManager::Register("TouchUp", first, &Listener::Hit);
    EventManager::Register("TouchUp", first, &Listener::Miss);
    EventManager::Register("TouchUp", second, &Listener::Hit);
    // Registering a method again moves it to the end instead of adding it twice. The first Send()
    // thus gives first "mh", and the second, without Hit, adds "m".
    EventManager::Register("TouchUp", first, &Listener::Hit);
    EventManager::Send("TouchUp");

    EventManager::UnRegister("TouchUp", first, &Listener::Hit);
    EventManager::Send("TouchUp");
    EventManager::UnRegisterAll("TouchUp");
    EventManager::Send("TouchUp");
    EXPECT_EQ(first.heard, "mhm");
    EXPECT_EQ(second.heard, "hh");
}

}  // namespace
