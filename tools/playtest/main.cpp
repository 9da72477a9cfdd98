/*
 * Reads the command line, fixes the random seed and the wall clock, and then runs a script from a
 * file or standard input. Seed, clock and recording are set up before the script, so they already
 * hold when it first starts the game.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "platform/audio/mixer.h"
#include "platform/error.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/time/wall_clock.h"
#include "playtest/commands.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace {

void SetSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Parsing stops at the first character that is not a digit, so the end must be the string's
    // terminating null: `7` passes, while `7x`, `-1` and an empty text are refused.
    if (error != std::errc{} || *end != '\0') throw FatalError("--seed takes a whole number, such as 7.");
    rng::Seed(seed);
}

void SetClock(const std::string& text) {
    const std::optional<DateTime> now = text.empty() ? wall_clock::Now() : DateTime::Parse(text);
    if (!now) throw FatalError("--now takes a moment, such as \"2026-03-01 10:00:00\".");
    wall_clock::Set(*now);
}

void RunScript(const std::string& path, Options options) {
    std::ifstream file(path);
    if (path != "-" && !file) throw FatalError(fmt::format("Cannot open the script {}. Check its name.", path));
    // Declared before the script runs so that the folder outlasts it. It serves as the data folder
    // only when the options name none.
    const TemporaryFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    options.Apply();
    // The `Script` is a temporary, gone at the end of this statement and so before `scratch`.
    Script(options.windowSize).Run(path == "-" ? std::cin : file, path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string script = "-", seed = "1", now, sound;
    const CommandLine commandLine{
        .program = "playtest",
        .description = "Plays Trevanok by a script, with no display and faster than real time.",
        .footer = CommandHelp(),
        .extras = {{"script", script, "A file, or - for standard input"},
                   {"--seed", seed, "Of the random source (default: 1)"},
                   {"--now", now, "Where the wall clock starts; from there it moves with the frames"},
                   {"--sound", sound, "A WAV file to mix what a player would hear into"}}};
    const int exitCode = commandLine.Run(argc, argv, [&](const Options& options) {
        SetSeed(seed);
        SetClock(now);
        if (!sound.empty()) mixer::OpenRecording(sound);
        RunScript(script, options);
    });
    // Reached whatever the exit code, and also when no recording was opened.
    mixer::Close();
    return exitCode;
}
