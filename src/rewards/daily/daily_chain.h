#pragma once

#include <functional>

#include "platform/scene/node.h"

struct PlayerInfo;

/// Greets the player, at most once a day, with a chain of pop-ups: the sign-in, the prize wheel, and last the shop.
/// It lies on the hub panel's node.
///
///     GetNode().Get<DailyWin>()->MStart([this] { CutStoreToggle(); });
class DailyWin : public Component {
public:
    /// Runs the chain if it is due. `openShop` is its last link.
    void MStart(std::function<void()> openShop);

    /// A chain needs a new day and four more levels since the last one.
    static bool IsDue(const PlayerInfo& player);

private:
    void RegisteredEvents();
    void OpenWheel();

    std::function<void()> openShop_;
};
