/*
 * Exercises everything the game keeps on disk: whole-file writes, kept copies, folder locks,
 * journals, preferences, settings and assets, and the ciphers beside them. Each test of the
 * fixture gets its own temporary data folder, set globally before the body runs, and a log capture
 * for what is said about failures. Trouble is made with real means, such as file size limits,
 * links, FIFOs and signals, and the folder is then examined for what was left behind. Asset
 * folder, limits and environment belong to the whole process, so a test that changes them puts
 * them back.
 */
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/audio/mixer.h"
#include "platform/device.h"
#include "platform/error.h"
#include "platform/render/bitmap.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/settings.h"
#include "platform/storage/write_together.h"
#include "playtest/temporary_folder.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;

class Storage : public testing::Test {
protected:
    Storage() { files::SetDataFolder(folder); }

    /// Makes the key-value store forget what it holds in memory, as a new run would.
    void Restart() {
        // The store notices a new data folder when it is next asked for something, so the query
        // between the two switches is what makes it drop its values. Going back without it could
        // leave the old ones in memory.
        files::SetDataFolder(folder / "elsewhere");
        prefs::Has("anything");
        files::SetDataFolder(folder);
    }

    // Must stay ahead of `folder`, which is initialised from its path.
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    LogCapture log;
};

/// What the folder holds, by name.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

/// Runs `write` on a disk with room for only a few bytes more, as the root user meets it too.
void WithAlmostNoRoom(const std::function<void()>& write) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard one stays, since an ordinary user could not raise
    // it again.
    const rlimit small{.rlim_cur = 100, .rlim_max = limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // Has to return normally, as the limit and the handler are put back after it; the callers
    // catch what they expect to be thrown inside it.
    write();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const fs::path file = folder / "new folder" / "save";
    ASSERT_TRUE(files::Write(file, "old"));

    // 4096 bytes against a limit of 100, so the write fails part of the way through.
    WithAlmostNoRoom([&] { EXPECT_FALSE(files::Write(file, std::string(4096, 'n'))); });
    EXPECT_EQ(files::Read(file), "old");
    EXPECT_THAT(log.Containing(file.string()), SizeIs(1));
    // The old file stands alone: the half-written new one was removed as well.
    EXPECT_EQ(NamesIn(folder / "new folder"), std::set<std::string>{"save"});
}

TEST_F(Storage, EveryWriteMakesItsOwnFileAndFollowsNoLinkPlantedInItsWay) {
    const fs::path victim = folder / "victim";
    // The order matters: the copy kept before a repair is taken from the `ZkData` that the first
    // entry wrote.
    const struct {
        const char* what;
        fs::path file;
        std::function<void()> write;
    } writes[] = {
        {"the save", folder / "ZkData", [&] { files::Write(folder / "ZkData", "the game's"); }},
        {"the preferences", folder / "prefs.json",
         [&] {
             prefs::SetInt("count", 1);
             prefs::Save();
         }},
        {"a copy kept before a repair", folder / "ZkData.before-repair-1",
         [&] { files::KeepCopy(folder / "ZkData", "before-repair"); }},
        {"a picture", folder / "shot.png", [&] { Bitmap(2, 2).SavePng(folder / "shot.png"); }},
        {"a recording of the sound", folder / "sound.wav",
         [&] {
             mixer::OpenRecording(folder / "sound.wav");
             mixer::Close();
         }},
    };
    for (const auto& [what, file, write] : writes) {
        files::Write(victim, "not the game's");
        // `.new` is the name under which a file is written before it takes its final name. A
        // writer that opened it without care would write through the link into `victim`.
        fs::create_symlink(victim, fs::path(file) += ".new");
        write();
        EXPECT_EQ(files::Read(victim), "not the game's") << what;
        // `symlink_status` looks at the entry itself; the plain status would follow a link and
        // report the file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << what;
        EXPECT_NE(files::Read(file), std::nullopt) << what;
        // Asks about the link itself here too, as a link to a missing file would otherwise pass
        // for absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(file) += ".new"))) << what;
    }
}

TEST_F(Storage, ACopyCutShortByACrashLeavesNoHalfCopyUnderItsName) {
    const fs::path file = folder / "save";
    files::Write(file, std::string(4096, 's'));
    // The file size limit kills the copying process part of the way through, as a crash or a power cut would.
    EXPECT_EXIT(
        {
            rlimit small{};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &small);
            files::KeepCopy(file, "before-repair");
        },
        testing::KilledBySignal(SIGXFSZ), "");
    // The copy was attempted in a child process on the same folder, so what it left on disk can be
    // seen from here.
    EXPECT_FALSE(fs::exists(folder / "save.before-repair-1"));
    // What the crash left under the copy's temporary name goes with the next copy.
    EXPECT_EQ(files::Read(files::KeepCopy(file, "before-repair")), std::string(4096, 's'));
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"save", "save.before-repair-1"}));
}

TEST_F(Storage, ACopyThatDoesNotFitLeavesNothingBehind) {
    const fs::path file = folder / "save";
    files::Write(file, std::string(4096, 's'));
    WithAlmostNoRoom([&] {
        // Tried twice, as by a player who starts the game again: repeated failures must not pile
        // up files.
        for (int start = 0; start < 2; ++start) EXPECT_THROW(files::KeepCopy(file, "before-repair"), FatalError);
    });
    // Neither the copy nor its temporary file, under any name.
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"save"});
    // The failed tries used up no number, so the first copy that succeeds is still number 1.
    EXPECT_EQ(files::KeepCopy(file, "before-repair"), folder / "save.before-repair-1");
}

TEST_F(Storage, AFileThatCannotBeReadIsNotTakenForMissing) {
    // An absent file is an ordinary answer and gives an empty optional. Something present but
    // unreadable throws, so that a caller does not start afresh over it, and an absent asset
    // throws as well.
    EXPECT_EQ(files::Read(folder / "absent"), std::nullopt);
    EXPECT_THROW(files::Read(folder), FatalError);
    EXPECT_THROW(files::ReadAsset("absent"), FatalError);
}

/// The line the game stops with, or nothing when it goes on.
std::string StopLine(const std::function<void()>& read) {
    // Only `FatalError` is turned into text; any other exception passes through and fails the
    // test.
    try {
        read();
    } catch (const FatalError& error) {
        return error.what();
    }
    // An empty line contains none of the expected texts, so a read that goes on by mistake fails
    // its check.
    return "";
}

TEST_F(Storage, WhatIsNotAPlainFileIsRefusedAtOnceAndAnAssetOfThatKindIsMissing) {
    // Nothing ever writes to these FIFOs: a read that waits for a writer never ends.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder / "settings.json").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    for (const char* name : {"fifo", "folder"})
        EXPECT_THAT(StopLine([&] { files::Read(folder / name); }), HasSubstr("not a plain file")) << name;
    EXPECT_THAT(StopLine([&] { settings::Load(folder / "settings.json"); }), HasSubstr("not a plain file"));
    // Refusing to read it must not remove or replace it.
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));

    // The asset folder is shared by the whole process, so it is remembered here and put back at
    // the end.
    const fs::path assets = files::AssetFolder();
    files::SetAssetFolder(folder);
    for (const char* name : {"fifo", "folder"}) {
        EXPECT_FALSE(files::AssetExists(name)) << name;
        // The same FIFO and folder that are "not a plain file" when read directly count as missing
        // when asked for as assets, with the full path in the message.
        const std::string missing = fmt::format("{} is missing", (folder / name).string());
        EXPECT_THAT(StopLine([&] { files::ReadAsset(name); }), HasSubstr(missing));
        EXPECT_THAT(StopLine([&] { files::PlainAsset(name); }), HasSubstr(missing));
    }
    files::SetAssetFolder(assets);
}

TEST_F(Storage, AFileInThePlaceOfAFolderIsNamed) {
    files::Write(folder / "afile", "");
    // The path goes through "afile" as if it were a folder. The message names that part of the
    // path, not the settings file that could not be reached.
    EXPECT_THAT(StopLine([&] { files::Read(folder / "afile" / "settings.json"); }),
                HasSubstr(fmt::format("{} is a file, not a folder", (folder / "afile").string())));
}

TEST_F(Storage, OneCopyOfTheGameAtATimeHoldsADataFolder) {
    {
        const files::FolderLock first(folder);
        // Both locks are taken by one process, so a kind of lock that a process shares with itself
        // would not pass this.
        EXPECT_THROW(files::FolderLock second(folder), FatalError);
        // Another folder can be held at the same time, even one that did not exist before.
        const files::FolderLock anotherPlayer(folder / "another player");
    }
    // The first lock was released at the end of its scope, so the folder can be held again.
    EXPECT_NO_THROW(files::FolderLock again(folder));
}

TEST_F(Storage, AFolderOrALinkInThePlaceOfTheLockFileStillKeepsASecondCopyOut) {
    // A folder stands where the lock file belongs, so it cannot be opened for writing as a file.
    std::filesystem::create_directories(folder / "a" / "running.lock");
    const files::FolderLock first(folder / "a");
    EXPECT_THROW(files::FolderLock second(folder / "a"), FatalError);

    // The link is not followed: what it points to is neither made nor locked.
    std::filesystem::create_directories(folder / "b");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "b" / "running.lock");
    const files::FolderLock third(folder / "b");
    EXPECT_THROW(files::FolderLock fourth(folder / "b"), FatalError);
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

// Files written together are all old or all new after a crash at any write: a journal left behind is finished at the
// next start, and one that makes no sense, or names a file outside its folder, is set aside and changes nothing.
TEST_F(Storage, FilesWrittenTogetherAreAllOldOrAllNewAfterACrash) {
    const fs::path one = folder / "one", two = folder / "two";
    // Reads both files without checking for absence, so it may be called only while both exist.
    const auto contents = [&] { return *files::Read(one) + "," + *files::Read(two); };
    files::Write(one, "old one");
    files::Write(two, "old two");

    // Every moment of the writes, as a crash would leave the folder.
    std::vector<std::map<fs::path, std::string>> moments;
    // Called as the writes go on; each call takes down the name and content of everything in the
    // folder at that moment.
    files::WatchWrites([&](const files::Path&) {
        auto& moment = moments.emplace_back();
        for (const auto& entry : fs::directory_iterator(folder)) moment[entry.path()] = *files::Read(entry.path());
    });
    ASSERT_TRUE(files::WriteTogether({{one, "new one"}, {two, "new two"}}));
    // The watcher has to go before the loop below, whose own writes would otherwise add to
    // `moments` while it is being walked.
    files::WatchWrites({});
    EXPECT_EQ(contents(), "new one,new two");
    EXPECT_FALSE(fs::exists(files::JournalOf(folder)));

    // One moment for each of the two files and one more for the journal. The journal must already
    // be complete in the first, since every moment ends in the new contents.
    ASSERT_THAT(moments, SizeIs(3));
    for (const auto& moment : moments) {
        // Empties the folder and rebuilds it as it was at that moment, so that each recovery
        // starts from the state of one crash.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        for (const auto& [file, content] : moment) files::Write(file, content);
        files::FinishWritingTogether(folder);
        EXPECT_EQ(contents(), "new one,new two");
        EXPECT_FALSE(fs::exists(files::JournalOf(folder)));
    }

    // The second journal has a name, a length of 3 and three bytes of content, but its name leads
    // out of the folder.
    for (const char* journal : {"nonsense", "files written together 1\n../outside\n3\nbad"}) {
        SCOPED_TRACE(journal);
        files::Write(files::JournalOf(folder), journal);
        files::FinishWritingTogether(folder);
        EXPECT_EQ(contents(), "new one,new two");
        EXPECT_FALSE(fs::exists(folder.parent_path() / "outside"));
        EXPECT_FALSE(fs::exists(files::JournalOf(folder)));
        EXPECT_THAT(log.Containing("is damaged"), SizeIs(1));
        // Cleared so that the next journal is again expected to give exactly one line.
        log.lines.clear();
    }
}

TEST_F(Storage, ValuesOutliveTheRunUntilDeleted) {
    prefs::SetInt("count", -3);
    prefs::SetString("date", "今天");
    prefs::Save();
    Restart();
    EXPECT_EQ(prefs::GetInt("count"), -3);
    EXPECT_EQ(prefs::GetString("date"), "今天");
    // "date" holds text, so asking for a number gives the fallback, not an error or a converted
    // value.
    EXPECT_EQ(prefs::GetInt("date", 9), 9);

    prefs::DeleteAll();
    prefs::Save();
    Restart();
    EXPECT_FALSE(prefs::Has("count"));
}

TEST_F(Storage, DamagedStoresAreSetAsideWithoutReplacingEachOther) {
    // The first is cut off; the second is valid JSON but a list, where the store needs names with
    // values.
    for (const char* damage : {"{first", "[second]"}) {
        files::Write(folder / "prefs.json", damage);
        Restart();
        EXPECT_FALSE(prefs::Has("count"));
    }
    // The second damaged store gets the next number, so the first one is still there to be
    // examined.
    EXPECT_EQ(files::Read(folder / "prefs.json.damaged-1"), "{first");
    EXPECT_EQ(files::Read(folder / "prefs.json.damaged-2"), "[second]");
}

TEST_F(Storage, AStoreThatCannotBeReadStopsTheRunOnceAndIsLeftAlone) {
    // A folder in its place cannot be read, as the root user meets it too.
    fs::create_directory(folder / "prefs.json");
    Restart();
    EXPECT_THROW(prefs::Has("Rank"), FatalError);
    // The failure is reported once. After it the store can still be used in memory, and saving
    // neither throws nor replaces what could not be read.
    prefs::SetInt("Rank", 1);
    EXPECT_NO_THROW(prefs::Save()) << "as the game quits";
    EXPECT_TRUE(fs::is_directory(folder / "prefs.json"));
}

TEST_F(Storage, SettingsKeepTheirDefaultsAndRefuseNonsense) {
    const fs::path file = folder / "settings.json";
    // In turn: an empty file, a list, a value of the wrong type, a misspelt name and a key of the
    // wrong length. A misspelt name is refused so that it does not silently leave the default in
    // force.
    for (const char* text : {"", "[]", R"({"online": "no"})", R"({"onlin": false})", R"({"saveKey": "short"})"}) {
        files::Write(file, text);
        EXPECT_THROW(settings::Load(file), FatalError) << text;
    }
    files::Write(file, R"({"online": false})");
    settings::Load(file);
    EXPECT_FALSE(device::IsOnline());
    // A setting that the file does not mention keeps its default.
    EXPECT_TRUE(settings::Get().adsAvailable);

    // An absent file is no error and brings back the defaults, including the one changed just
    // above.
    settings::Load(folder / "absent.json");
    EXPECT_TRUE(device::IsOnline());
}

TEST_F(Storage, IdentifiersBelongToTheDataFolder) {
    const std::string identifier = device::AdvertisingIdentifier();
    // Asking again gives the same identifier, while another data folder, as another player would
    // have, gets a different one.
    EXPECT_EQ(device::AdvertisingIdentifier(), identifier);
    files::SetDataFolder(folder / "another player");
    EXPECT_NE(device::AdvertisingIdentifier(), identifier);
}

TEST_F(Storage, AssetsAreBesideABuiltProgramAndInTheSharedDataOfAnInstalledOne) {
    const fs::path program = folder / "bin";
    const fs::path beside = program / "assets";
    const fs::path installed = folder / "share" / "games" / "trevanok";
    struct Case {
        std::vector<fs::path> folders;
        fs::path expected;
    };
    // Beside the program wins when both exist, and is also the answer when neither does, so a
    // later error names that place.
    for (const auto& [folders, expected] :
         {Case{{beside}, beside}, {{installed}, installed}, {{beside, installed}, beside}, {{program}, beside}}) {
        // Folders made for the case before would otherwise still be found in this one.
        fs::remove_all(folder / "bin");
        fs::remove_all(folder / "share");
        for (const fs::path& made : folders) fs::create_directories(made);
        EXPECT_EQ(files::FindAssetFolder(program), expected)
            << folders.size() << " folders, the last " << folders.back();
    }
}

TEST(TemporaryFolders, GoWithTheirContentWhenTheProcessIsEndedBySigtermOrSigint) {
    const TemporaryFolder parent;
    const char* const oldTemporary = std::getenv("TMPDIR");
    // Set after `parent` is made, so that only the folder of the child process lands inside it,
    // where anything left over shows.
    setenv("TMPDIR", parent.Path().c_str(), 1);
    for (const int signal : {SIGTERM, SIGINT}) {
        // The child must still die of the signal itself: cleaning up may not turn it into an
        // ordinary exit.
        EXPECT_EXIT(
            {
                const TemporaryFolder folder;
                files::Write(folder.Path() / "save" / "ZkData", "kept");
                std::raise(signal);
            },
            testing::KilledBySignal(signal), "");
        EXPECT_TRUE(fs::is_empty(parent.Path())) << strsignal(signal);
    }
    // `parent` is removed with the test, so a `TMPDIR` left pointing at it would break the
    // temporary folders made later.
    oldTemporary ? setenv("TMPDIR", oldTemporary, 1) : unsetenv("TMPDIR");
}

TEST(Cipher, AgreesWithOtherToolsAndRefusesDamage) {
    const cipher::DesVector vector{1, 2, 3, 4, 5, 6, 7, 8};
    // The text fills one block of 8 bytes exactly, so padding adds a whole second block: 16 bytes,
    // or 24 characters of Base64.
    const std::string enciphered = *cipher::EncryptDes("8 bytes!", "12345678", vector);
    EXPECT_EQ(cipher::ToBase64(enciphered), "CgO6vT0e4jUo7zcimfih3Q==");
    // The line break that other tools put at the end of Base64 is accepted.
    EXPECT_EQ(cipher::DecryptDes(*cipher::FromBase64("CgO6vT0e4jUo7zcimfih3Q==\n"), "12345678", vector), "8 bytes!");
    EXPECT_EQ(cipher::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");

    // Nothing at all, a whole block without its padding, and a length that is no multiple of 8.
    // The second deciphers to "8 bytes!", whose last byte is no valid padding count.
    for (const std::size_t length : {0, 8, 15})
        EXPECT_FALSE(cipher::DecryptDes(enciphered.substr(0, length), "12345678", vector)) << length;
    // Braces, quotes and the colon are outside the Base64 alphabet, so plain JSON is told apart
    // from enciphered text.
    EXPECT_FALSE(cipher::FromBase64(R"({"wave":1})"));
}

}  // namespace
