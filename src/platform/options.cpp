#include "platform/options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <malloc.h>

#include "platform/device.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace {

glm::ivec2 ParseWindowSize(const std::string& text) {
    constexpr int kSmallest = 90, kLargest = 8192;
    glm::ivec2 size{0};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        size != glm::clamp(size, kSmallest, kLargest)) {
        throw CLI::ValidationError("--window", fmt::format("{} is not a size such as 540x960", text));
    }
    return size;
}

void AddGameOptions(CLI::App& parser, Options& options) {
    // Given but empty, it would quietly mean the default folder.
    const CLI::Validator named([](const std::string& folder) { return folder.empty() ? "names no folder" : ""; }, "");
    parser.add_option("--data-dir", options.dataFolder, "Where the save lives")->check(named)->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "JSON settings (default: settings.json in the data folder)")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    parser.add_option("--language", options.language, "Default: the system's")->check(CLI::IsMember({"en", "zh"}));
    const auto setWindowSize = [&options](const std::string& text) { options.windowSize = ParseWindowSize(text); };
    parser.add_option_function<std::string>("--window", setWindowSize, "The window's size")->type_name("WxH");
    parser.add_flag("--verbose", options.verbose, "Keep the log on");
}

/// Narrow enough for a box on a phone-sized screen.
constexpr std::size_t kMessageBoxColumns = 44;

/// A word too long for a line, cut after slashes where it can be, else anywhere.
std::vector<std::string_view> PiecesOf(std::string_view word, std::size_t columns) {
    std::vector<std::string_view> pieces;
    while (word.size() > columns) {
        std::size_t cut = word.find_last_of('/', columns - 1);
        cut = cut == std::string_view::npos || cut == 0 ? columns : cut + 1;
        pieces.push_back(word.substr(0, cut));
        word.remove_prefix(cut);
    }
    pieces.push_back(word);
    return pieces;
}

}  // namespace

std::string WrapForMessageBox(std::string_view text, std::size_t columns) {
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto add = [&](std::string_view piece, bool spaced) {
        if (lineLength > 0 && lineLength + spaced + piece.size() > columns) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0 && spaced) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += piece;
        lineLength += piece.size();
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            bool first = true;
            for (const std::string_view piece : PiecesOf(text.substr(start, end - start), columns)) {
                add(piece, std::exchange(first, false));
            }
        }
        start = end + 1;
    }
    return wrapped;
}

void Options::Apply() const {
    logging::SetVerbose(verbose);
    files::SetDataFolder(dataFolder.empty() ? files::DefaultDataFolder() : dataFolder);
    settings::Load(settingsFile.empty() ? files::DataFolder() / "settings.json" : settingsFile);
    if (!language.empty()) device::OverrideLanguage(language);
}

int CommandLine::Run(int argc, char** argv, const std::function<void(Options)>& body) const {
    // The C library gives each thread that allocates a heap of its own, up to eight for each core, and each takes
    // 64 MB of address space. With the pictures read on threads of their own and the software renderer's threads,
    // that came to nearly 5 GB on a machine of 15 cores before the first frame, and a 4 GB limit on address space
    // stopped the game. A few heaps are plenty for what its threads allocate.
    mallopt(M_ARENA_MAX, 4);
    Options options;
    CLI::App parser(description, program);
    parser.footer(footer);
    parser.set_version_flag("--version", fmt::format("{} {}", program, device::ApplicationVersion()));
    AddGameOptions(parser, options);
    for (const Extra& extra : extras) parser.add_option(extra.name, extra.value, extra.help);
    try {
        parser.parse(argc, argv);
        body(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const CLI::ParseError& error) {
        logging::Tell("{}. Try {} --help.", error.what(), program);
    } catch (const FatalError& error) {
        Stop(error.what());
    } catch (const std::bad_alloc&) {
        Stop("There is not enough memory for the game. Close other programs, or allow it more, and start it again.");
    }
    return EXIT_FAILURE;
}

void CommandLine::Stop(std::string_view why) const {
    logging::Tell("{}", why);
    // Fails at once, and harmlessly, where there is no display.
    if (!fatalErrorTitle.empty()) {
        const std::string& title =
            started && started() && !fatalErrorTitleOnceStarted.empty() ? fatalErrorTitleOnceStarted : fatalErrorTitle;
        const std::string text = WrapForMessageBox(why, kMessageBoxColumns);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    }
}
