/*
 * Turns the words of a play script into actions on the game and checks of its state. A table pairs
 * each command's name and help with a handler, which takes its arguments in order and then moves
 * the game through `script.Play()` or looks at the screen, the save or the process. An expectation
 * that is not met ends in a thrown `PlayFailure`. Two things outlast a single command: the hook
 * that `show` leaves in the driver, and the first reading that `memory` keeps.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/time/wall_clock.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"
#include "playtest/benchmark.h"
#include "playtest/campaign/campaign.h"
#include "playtest/fighter.h"
#include "playtest/monkey.h"
#include "playtest/pointing_hand.h"
#include "playtest/saved_record.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "playtest/usher.h"

namespace {

void Hold(Script& script, Arguments& arguments) {
    // The place is read in a statement of its own because C++ does not fix the order in which the
    // arguments of a call are evaluated. With both reads inside the call, the number could be
    // taken from the line before the place.
    const Vec2 point = arguments.Place();
    script.Play().Hold(point, arguments.Number());
}

void Drag(Script& script, Arguments& arguments) {
    // The start must leave the line before the end does, so it gets its own statement; the one
    // read left inside the call below has nothing to compete with.
    const Vec2 from = arguments.Place();
    script.Play().Drag(from, arguments.Place());
}

void Fight(Script& script, Arguments& arguments) {
    Fighter fighter(script.Play());
    // With no argument the fight runs to its result, which is printed. With a number the condition
    // stays false, so time alone ends the fight; the answer of `FightUntil` is dropped, since
    // running out of time is what was asked for.
    if (arguments.Empty()) {
        fmt::print("{}\n", fighter.Fight() ? "won" : "lost");
    } else {
        fighter.FightUntil([] { return false; }, static_cast<float>(arguments.Number()));
    }
}

/// For a picture of a moment in a fight, such as the scope up over an enemy's bar.
void FightUntilSeen(Script& script, Arguments& arguments) {
    std::vector<std::string> names;
    while (!arguments.Empty()) names.push_back(arguments.Word());
    // `all_of` is true for an empty list, so without this check a bare command would succeed at
    // once.
    if (names.empty()) throw PlayFailure("an argument is missing");
    // The names are looked up anew each time the condition is asked, as nodes come and go during a
    // fight. Every name must have a match at the same moment; seeing them one after the other does
    // not count.
    const auto allSeen = [&] {
        return std::ranges::all_of(names, [](const std::string& name) { return !screen::Find(name).empty(); });
    };
    // Passes the driver's 60 seconds in place of the fighter's own default of 300, to agree with
    // the help text.
    if (!Fighter(script.Play()).FightUntil(allSeen, Driver::kPatienceSeconds)) {
        throw PlayFailure("they were not all seen at once");
    }
}

void LetMonkeyPlay(Script& script, Arguments& arguments) {
    Monkey monkey(script);
    monkey.Run(arguments.Count());
    // Printed only when the run comes through; a failure thrown by `Run` skips it.
    fmt::print("{}\n", monkey.Summary());
}

void Bench(Script& script, Arguments& arguments) {
    // Three cases: no argument keeps `kHeaviestLevel`, the word `saved` leaves the level empty,
    // and anything else must be a count.
    std::optional<int> level = kHeaviestLevel;
    if (!arguments.Empty()) {
        const std::string word = arguments.Word();
        // The word has already been taken off the line to compare it with `saved`, so it is
        // wrapped in an `Arguments` of its own to be parsed as a count like any other.
        level = word == "saved" ? std::nullopt : std::optional(Arguments(word).Count());
    }
    fmt::print("{}\n", RunBenchmark(script, level));
}

void PlayCampaign(Script& script, Arguments& arguments) {
    const int lastLevel = arguments.Count();
    const bool frugal = !arguments.Empty();
    // Any other second word is refused before the bot starts, so a misspelling cannot begin a long
    // campaign with the sensible habit. When there is no second word, the `&&` stops before `Word`
    // is called.
    if (frugal && arguments.Word() != "frugal") throw PlayFailure("only the word frugal may follow the level");
    Campaign(script.Play(), frugal ? Campaign::Habit::NeverUpgrades : Campaign::Habit::Sensible).PlayThrough(lastLevel);
}

void ExpectGone(Script&, Arguments& arguments) {
    // Looks at the present moment only and does not wait for a node to go. A name that matches
    // nothing passes just as a hidden node does.
    if (!screen::Find(arguments.Word()).empty()) throw PlayFailure("it is visible");
}

// Goes through the texts on and under every match and returns at the first that equals the wanted
// one exactly. The others are gathered on the way, so that a failure can say what was there
// instead.
void ExpectText(Script&, Arguments& arguments) {
    const std::vector<Node*> nodes = screen::Find(arguments.Word());
    const std::string wanted = arguments.Rest();
    std::string seen;
    for (Node* node : nodes) {
        for (const Text* text : node->GetAllInChildren<Text>()) {
            // A visible node may have hidden texts below it; they neither satisfy the check nor
            // show up in the message.
            if (!screen::IsVisible(text->GetNode())) continue;
            if (text->text == wanted) return;
            seen += fmt::format(" \"{}\"", text->text);
        }
    }
    // Each gathered text brings its own leading blank, so texts Play and Shop give: it reads
    // "Play" "Shop".
    throw PlayFailure(seen.empty() ? "no such text is visible" : "it reads" + seen);
}

void Given(Script& script, Arguments& arguments) {
    if (script.Running()) throw PlayFailure("the game is running; quit it first");
    saved_record::Give(arguments.Rest());
}

void Record(Script&, Arguments& arguments) {
    fmt::print("{}\n", saved_record::Field(arguments.Empty() ? "" : arguments.Word()));
}

void Expect(Script&, Arguments& arguments) {
    const std::string value = saved_record::Field(arguments.Word());
    // The comparison sign stays in the rest of the line for `Matches` to read: after the field's
    // name, `>= 100` arrives here as one piece. The failure names the actual value, so the
    // script's log is enough to see how far off it was.
    if (!saved_record::Matches(value, arguments.Rest())) throw PlayFailure("it is " + value);
}

/// A wait gives the requests in flight their time too, so that a reply lands in the same frame on every run.
template <typename Waiting>
void AwaitingReplies(Driver& play, Waiting&& wait) {
    play.awaitReplies = true;
    try {
        wait();
    } catch (...) {
        // The driver is shared with later commands. If a failed wait left the flag up, each of
        // their frames would go on waiting for replies. The flag is set to false, not to its
        // former value, so these calls must not be nested.
        play.awaitReplies = false;
        throw;
    }
    play.awaitReplies = false;
}

/// Drawing every frame, as the window does, shows what drawing holds on to over a long play; playtest otherwise draws
/// only for a picture.
void Show(Script& script, Arguments& with) {
    const std::string word = with.Word();
    if (word != "on" && word != "off") throw PlayFailure("show takes on or off");
    Driver& play = script.Play();
    // An empty function turns the drawing off, as `Step` skips a hook that is not set. The other
    // hook refers to the driver that holds it, so the reference cannot outlast its target.
    play.afterFrame = word == "off" ? std::function<void()>{} : [&play] {
        play.GetWindow().Draw();
        play.GetWindow().Finish();
    };
}

/// What the game holds in memory now, in MB: its pages in RAM, of its own and of the libraries it draws with.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    // The file counts in pages: the first number is the whole address space, read only to get past
    // it, and the second is what is resident. With pages of 4096 bytes, 25600 resident pages make
    // 100 MB. If the file cannot be read, the result is 0.
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The first time asked is the mark that later questions measure from.
void Memory(Script&, Arguments& with) {
    // Lives as long as the process, so quitting and restarting the game between two looks does not
    // reset it.
    static std::optional<double> mark;
    const double now = ResidentMegabytes();
    if (!mark) mark = now;
    // Printed before the check, so the reading is on record even when the command fails.
    fmt::print("memory {:.1f} MB, {:+.1f} MB since the first look\n", now, now - *mark);
    // Growth of exactly the limit still passes: with a mark of 200 MB and an argument of 30, 230
    // MB is accepted and 231 MB fails. On the first look the growth is zero, so a limit of zero or
    // more cannot fail there.
    if (!with.Empty() && now > *mark + with.Number()) {
        throw PlayFailure(fmt::format("it grew from {:.1f} MB to {:.1f} MB", *mark, now));
    }
}

void Wait(Script& script, Arguments& with) {
    const float seconds = with.Number();
    AwaitingReplies(script.Play(), [&] { script.Play().Wait(seconds); });
}

void WaitFor(Script& script, Arguments& with) {
    const std::string name(with.Word());
    AwaitingReplies(script.Play(), [&] { script.Play().WaitFor(name); });
}

// The order of the rows is the order of the help. A last field of `false` clears `needsGame`,
// which is otherwise true. Handlers are plain function pointers, so the lambdas here cannot
// capture anything; what a command must remember has to live elsewhere, as in `Memory`.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "Let time pass, and requests in flight get their answers", Wait},
    {"wait-for", "NAME", "Wait up to 60 s for a scene or a visible node, and for answers", WaitFor},
    {"tap", "PLACE", "Tap", [](Script& script, Arguments& with) { script.Play().Tap(with.Place()); }},
    {"hold", "PLACE SECONDS", "Press, wait and release", Hold},
    {"drag", "PLACE PLACE", "Drag from one place to the other", Drag},
    {"follow-hand", "", "Wait for a pointing hand, and tap or drag as it shows",
     [](Script& script, Arguments&) { pointing_hand::Follow(script.Play()); }},
    {"type", "TEXT", "Type into the text field that was tapped",
     [](Script& script, Arguments& with) { script.Play().Type(with.Rest()); }},
    {"fight", "[SECONDS]", "Let a bot play the level or hero chain to its result, or for a time", Fight},
    {"fight-until", "NAME...",
     "Let the bot fight until all these nodes are visible at once, up to 60 s; his fingers lift after", FightUntilSeen},
    {"monkey", "N", "Do N random things; fail on a broken record or a dead end", LetMonkeyPlay},
    {"bench", "[LEVEL|saved]",
     "Measure the start, the hub and a fight, with a late save or a copy of the one in --data-dir; print one line of "
     "JSON",
     Bench, false},
    {"reach-start", "", "From the result or the hub, get past every pop-up to the start button",
     [](Script& script, Arguments&) { Usher(script.Play()).ReachStart(); }},
    {"campaign", "LEVEL [frugal]", "Let a bot play on until that level is won; a frugal one never upgrades",
     PlayCampaign},
    {"clock", "+SECONDS|-SECONDS", "Turn the wall clock",
     [](Script&, Arguments& with) { wall_clock::Shift(with.Number()); }, false},
    {"zone", "+HOURS|-HOURS", "Move the device to the time zone so many hours ahead of UTC, as a traveller would",
     [](Script&, Arguments& with) { wall_clock::SetZone(with.Number() * 3600); }, false},
    {"pause", "", "Send the game to the background", [](Script& script, Arguments&) { script.Game().SetPaused(true); }},
    {"resume", "", "Bring it back", [](Script& script, Arguments&) { script.Game().SetPaused(false); }},
    {"quit", "", "Quit; the next command that needs the game starts it again",
     [](Script& script, Arguments&) { script.Quit(); }},
    {"screenshot", "FILE", "Write a PNG",
     [](Script& script, Arguments& with) { script.Play().Screenshot(with.Rest()); }},
    {"show", "on|off", "Draw every frame, as the window does (slower), or only for a picture", Show},
    {"memory", "[MB]", "Print the memory held; with MB, fail if it grew by more since the first time asked", Memory},
    {"tree", "", "Print the visible widgets", [](Script&, Arguments&) { fmt::print("{}", screen::Tree()); }},
    {"given", "JSON", "Before the game starts: lay these fields over the save, or over a new one", Given, false},
    {"record", "[FIELD]", "Print the player's record, or one field, as a line of JSON", Record},
    {"expect", "FIELD VALUE", "Fail unless the field has the value, which may follow != < <= > or >=", Expect},
    {"expect-gone", "NAME", "Fail if the node is visible", ExpectGone},
    {"expect-text", "NAME TEXT", "Fail unless a visible text on or under the node reads so", ExpectText},
};

}  // namespace

// The span refers to a table with static storage, so callers may keep it for as long as the
// process runs.
std::span<const Command> AllCommands() {
    return kCommands;
}

std::string CommandHelp() {
    std::string help = "Commands, one a line; a line that starts with # is a comment:\n";
    for (const Command& command : kCommands) {
        // Name and arguments are joined first and then padded as one column: `wait SECONDS` has 12
        // characters and gets 16 blanks. A pair longer than 28 would run straight into its help
        // text.
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help +
           "\nA NAME is a node's name or the end of its path (Bag/3), in double quotes if it holds a blank.\n"
           "A FIELD is a key of the save, or a path into one: weaponDatas.0.lv, GridList.length.\n"
           "A PLACE is a NAME, which must be visible and not covered, or X Y on the canvas as `tree` prints them.";
}
