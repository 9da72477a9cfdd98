#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

/// What the command line says about how the game is run.
struct Options {
    /// Points the platform at the data folder, and reads the settings.
    void Apply() const;

    std::filesystem::path dataFolder;    ///< Empty: the user's.
    std::filesystem::path settingsFile;  ///< Empty: "settings.json" in the data folder.
    std::string language;                ///< Empty: the system's.
    std::optional<glm::ivec2> windowSize;
    bool verbose = false;
};

/// A program that takes the game's options, and maybe more of its own.
struct CommandLine {
    struct Extra {
        std::string name;  ///< "--name", or a bare word for a positional argument.
        std::string& value;
        std::string help;
    };

    /// The whole of a `main`: reads the arguments, runs `body`, and answers with the exit code. A bad argument or a
    /// FatalError is one line on standard error.
    int Run(int argc, char** argv, const std::function<void(Options)>& body) const;

    std::string program;
    std::string description;
    std::string footer;
    std::vector<Extra> extras;
    /// When set, a FatalError is also shown in a message box of this title, where there is a display for one. For the
    /// game itself: a player who started it from a menu sees no standard error.
    std::string fatalErrorTitle;
};
