#pragma once

#include <span>
#include <string>
#include <string_view>

class Arguments;
class Script;

/// One word of the scripts' language.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(Script& script, Arguments& arguments);
    bool needsGame = true;
};

std::span<const Command> AllCommands();
/// The commands as `--help` lists them.
std::string CommandHelp();
