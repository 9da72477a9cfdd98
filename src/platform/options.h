#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

    /// The whole of a `main`: reads the arguments, runs `body`, and answers with the exit code. A bad argument, a
    /// FatalError or running out of memory is one line on standard error.
    int Run(int argc, char** argv, const std::function<void(Options)>& body) const;

    std::string program;
    std::string description;
    std::string footer;
    std::vector<Extra> extras;
    /// When set, a FatalError is also shown in a message box of this title, where there is a display for one. For the
    /// game itself: a player who started it from a menu sees no standard error.
    std::string fatalErrorTitle;
    /// The box's title instead, once `started` says that the game has been up: it then stops rather than fails to
    /// start.
    std::string fatalErrorTitleOnceStarted;
    std::function<bool()> started;

private:
    /// The one line, and the message box when there is a title for it.
    void Stop(std::string_view why) const;
};

/// The text in lines of at most `columns` letters for a message box, which does not wrap by itself. Lines break
/// between words, and a word too long for a line (a path) after one of its slashes where it can.
std::string WrapForMessageBox(std::string_view text, std::size_t columns);
