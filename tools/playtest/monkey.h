#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/random.h"
#include "platform/scene/node.h"
#include "playtest/script.h"

/// Tries to break the game with random taps, drags, keys, waits, pauses, restarts and clock jumps. It prefers the
/// controls that it has touched least, so that it gets everywhere. The same seed, clock and save give the same run.
class Monkey {
public:
    explicit Monkey(Script& script);

    /// Throws `PlayFailure` when the record breaks a rule or the game is at a dead end.
    void Run(int actions);
    /// One line: the modes it played, the furthest level, and the panels it never saw.
    std::string Summary() const;

private:
    void Act();
    void Check(int action);
    void NoteWhatIsShown();

    void TapControl();
    void HeadForLevel();
    void TapTwice();
    void TapWithTwoFingers();
    void TapAnywhere();
    void HoldControl();
    void DragBetweenCells();
    void DragAnywhere();
    void UseKeys();
    void Glance();
    void Linger();
    void PlayProperly();
    void PauseAndResume();
    void TurnClock();
    void Restart();

    Vec2 AnyPoint();
    /// On one of the nodes that a finger can reach, or else anywhere.
    Vec2 PointOnOneOf(const std::vector<Node*>& nodes);

    Script& script_;
    Driver& driver_;
    Random random_;
    std::map<std::string, int> touches_;
    std::set<std::string> seen_;
    bool inLevel_ = false;
    int actionsInOnePlace_ = 0;
};
