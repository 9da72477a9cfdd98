// Plays a journey against a web server on this machine, which stands in for every server of the game.
//
//     run_online PLAYTEST SCRIPT PATH REPLY_FILE DELAY_MS
//
// The server answers PATH with the file's text after DELAY_MS of real time, and any other path with "not found".

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <fmt/format.h>
#include <sys/wait.h>

#include "playtest/temporary_folder.h"
#include "support/loopback_server.h"

namespace {

std::string ReadFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "Usage: run_online PLAYTEST SCRIPT PATH REPLY_FILE DELAY_MS\n";
        return 2;
    }
    LoopbackServer server;
    server.Answer(argv[3], {.body = ReadFile(argv[4]), .delay = std::chrono::milliseconds(std::stoi(argv[5]))});

    const TemporaryFolder data;
    const std::string settings = (data.Path() / "online.json").string();
    const std::string address = server.Address();
    std::ofstream(settings) << fmt::format(
        R"({{"eventServer": "{0}", "rankServer": "{0}", "pushServer": "{0}", "switchServer": "{0}"}})", address);

    const std::string command =
        fmt::format("'{}' --seed 1 --now '2026-03-01 10:00:00' --language en --data-dir '{}' --settings '{}' '{}'",
                    argv[1], (data.Path() / "save").string(), settings, argv[2]);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
