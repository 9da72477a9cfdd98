/*
 * Runs the command line as the program would, with a log capture around it, and checks the exit
 * status, the lines said and whether the body was reached. A second part sets environment
 * variables for the length of one case and checks which data folder follows from them.
 */
#include "platform/options.h"

#include <cstdlib>
#include <new>
#include <optional>

#include <gmock/gmock.h>

#include "platform/error.h"
#include "platform/storage/files.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the program answers and says when run with these arguments; `body` is what it does once they are read.
struct Ran {
    int status;
    std::vector<std::string> said;
    bool bodyRan;
};

Ran RunWith(std::vector<std::string> arguments, const std::function<void(Options)>& body = {}) {
    arguments.insert(arguments.begin(), "trevanok");
    // The pointers lead into the strings of `arguments`, which must not be changed or resized from
    // here until `Run` returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    const LogCapture log;
    bool bodyRan = false;
    const int status = CommandLine{"trevanok"}.Run(static_cast<int>(argv.size()), argv.data(), [&](Options options) {
        bodyRan = true;
        if (body) body(std::move(options));
    });
    return {status, log.lines, bodyRan};
}

TEST(Options, AnEmptyDataFolderIsRefusedLikeAnyOtherBadOne) {
    const Ran empty = RunWith({"--data-dir", ""});
    EXPECT_EQ(empty.status, EXIT_FAILURE);
    EXPECT_FALSE(empty.bodyRan);
    EXPECT_THAT(empty.said, ElementsAre(HasSubstr("--data-dir")));

    EXPECT_EQ(RunWith({"--data-dir", "saves"}).status, EXIT_SUCCESS);
}

TEST(Options, RunningOutOfMemoryIsOneLine) {
    // The exception leaves the body, so `Run` itself has to turn it into a status and a single
    // line.
    const Ran ran = RunWith({}, [](Options) { throw std::bad_alloc(); });
    EXPECT_EQ(ran.status, EXIT_FAILURE);
    EXPECT_THAT(ran.said, ElementsAre(HasSubstr("not enough memory")));
}

/// Sets an environment variable, or takes it away, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // The value is copied, because the pointer from `getenv` may become invalid at the
        // `setenv` below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set, which differs from one set to an empty string: the
    // first is unset again, the second restored.
    std::optional<std::string> old_;
};

TEST(Options, TheSaveIsInTheUsersDataFolderAndARelativeOrEmptyOneIsIgnored) {
    const struct {
        // A null `data` or `home` stands for an unset variable, and a null `folder` for a case
        // with no usable absolute path, where `FatalError` is expected.
        const char *data, *home, *folder;
    } cases[] = {
        {"/data", "/home/a", "/data/trevanok"},
        {nullptr, "/home/a", "/home/a/.local/share/trevanok"},
        {"", "/home/a", "/home/a/.local/share/trevanok"},
        {"data", "/home/a", "/home/a/.local/share/trevanok"},
        {"./data", "/home/a", "/home/a/.local/share/trevanok"},
        {"/data", "", "/data/trevanok"},
        {nullptr, "", nullptr},
        {nullptr, nullptr, nullptr},
        {"data", "home", nullptr},
    };
    for (const auto& [data, home, folder] : cases) {
        const Environment dataHome("XDG_DATA_HOME", data), userHome("HOME", home);
        const std::string given =
            fmt::format("XDG_DATA_HOME={} HOME={}", data ? data : "(unset)", home ? home : "(unset)");
        if (folder) {
            EXPECT_EQ(files::DefaultDataFolder(), folder) << given;
        } else {
            EXPECT_THROW(files::DefaultDataFolder(), FatalError) << given;
        }
    }
}

}  // namespace
