#pragma once

class Driver;

/// What must hold at any moment of any game. Each check throws `PlayFailure` when it does not.
namespace health {

/// No purse is below zero, and loading the record would find nothing in it to repair.
void CheckRecord();

/// The game is not paused or masked with nothing to press, and the start button is not dead behind no panel. What
/// looks wrong is given some seconds to right itself.
void CheckForDeadEnd(Driver& driver);

}  // namespace health
