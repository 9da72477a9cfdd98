#pragma once

#include <stdexcept>

/// Something the game cannot run without is missing or damaged. The message is one plain line for the player that
/// says what is wrong and what to do; the program prints it and exits with a failure.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
