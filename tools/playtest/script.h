#pragma once

#include <iosfwd>
#include <sstream>
#include <string>

#include "playtest/driver.h"

/// What follows a command's name on its line. Taking something that is not there throws `PlayFailure`.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    /// Up to the next blank, or in double quotes.
    std::string Word();
    double Number();
    /// A whole number above 0.
    int Count();
    /// The rest of the line.
    std::string Rest();
    /// A node's name, or X Y on the canvas, as a point on the screen.
    Vec2 Place();
    bool Empty();

private:
    std::istringstream stream_;
};

/// Plays the game by a script with one command a line. The game starts with the first command that needs it, and the
/// script's end is its quit.
class Script {
public:
    explicit Script(std::optional<glm::ivec2> pictureSize) : driver_(application_, pictureSize) {}

    /// A failure is a FatalError that names the line.
    void Run(std::istream& lines, std::string_view name);

    /// The driver of the running game.
    Driver& Play();
    Application& Game();
    bool Running() const { return application_.has_value(); }
    void Quit() { application_.reset(); }

private:
    void RunLine(const std::string& line);

    std::optional<Application> application_;
    Driver driver_;
};
