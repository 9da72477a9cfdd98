/*
 * Runs a script line by line against the game. Run reads the lines, RunLine looks up the command
 * and hands it an Arguments, which the command consumes from left to right. The application is
 * created on demand by Play and destroyed by Quit, while the driver lives as long as the script
 * and serves each application in turn.
 */
#include "playtest/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>

#include <fmt/format.h>

#include "content/scenes.h"
#include "platform/error.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "playtest/commands.h"

namespace {

std::optional<double> ParseNumber(std::string_view text) {
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is refused, as are "inf" and "nan", which would
    // otherwise parse.
    const bool sound = error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
    return sound ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string Arguments::Word() {
    std::string word;
    if (!(stream_ >> std::quoted(word))) throw PlayFailure("an argument is missing");
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw PlayFailure(fmt::format("{} is not a number", word));
    return *number;
}

int Arguments::Count() {
    const double number = Number();
    // The upper limit keeps the conversion to int within range, and the last test refuses
    // fractions such as 2.5.
    if (number < 1 || number > 1e9 || number != std::floor(number))
        throw PlayFailure("it takes a whole number above 0");
    return static_cast<int>(number);
}

std::string Arguments::Rest() {
    std::string rest;
    if (!std::getline(stream_ >> std::ws, rest)) throw PlayFailure("an argument is missing");
    return rest;
}

Vec2 Arguments::Place() {
    const std::string word = Word();
    const std::optional<double> x = ParseNumber(word);
    // A first word that is a number must be followed by a second: "0 100" lies 100 from the centre
    // along y. Any other word names a node.
    return x ? kScreenCentre + Vec2(*x, Number()) : Driver::PointOn(word);
}

bool Arguments::Empty() {
    return (stream_ >> std::ws).eof();
}

void Script::Run(std::istream& lines, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const PlayFailure& failure) {
            throw FatalError(fmt::format("{}:{}: {}: {}", name, number, line, failure.what()));
        }
    }
    // A script that never needed the game, or has quit it, still starts it here, so each script
    // ends with the quit of a running game.
    Play();
    Quit();
}

Driver& Script::Play() {
    // Does nothing while the game runs; after Quit it boots a new one from the first scene.
    if (!application_) {
        application_.emplace();
        RegisterScenes();
        scenes::Load(kBootScene);
        driver_.Step();
    }
    return driver_;
}

Application& Script::Game() {
    Play();
    return *application_;
}

void Script::RunLine(const std::string& line) {
    Arguments arguments(line);
    if (arguments.Empty()) return;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;

    const auto command = std::ranges::find(AllCommands(), name, &Command::name);
    if (command == AllCommands().end()) throw PlayFailure("there is no such command; --help lists them");
    // The game starts before the command runs, and only for commands that ask for it.
    if (command->needsGame) Play();
    command->run(*this, arguments);
    // Checked after the command has run, since only the command knows how much it takes. Its
    // effects have already happened when this throws.
    if (!arguments.Empty()) throw PlayFailure("there are too many arguments");
}
