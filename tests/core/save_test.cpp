/*
 * Runs the application on a data folder of its own and checks what the save holds after frames,
 * pauses, kills, clock changes and damage. Tests plant a record or raw bytes, start the game, let
 * frames pass, and then read the live player, the file or a single field. Quitting writes the
 * save, so a kill is played by reading the file's bytes before Quit and putting them back after
 * it. For the same reason planted content has to be written between Quit and the next Start.
 */
#include <cstdlib>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "core/save/save_file.h"
#include "core/save/string_encryption.h"
#include "platform/error.h"
#include "platform/storage/files.h"
#include "platform/storage/key_value_store.h"
#include "platform/time/wall_clock.h"
#include "playtest/saved_record.h"
#include "support/core_test.h"

namespace {

namespace fs = std::filesystem;
using testing::SizeIs;

/// The format of the file. Saves that players already have depend on every name here.
constexpr std::string_view kKeys =
    "wave fighting gold tili diamond cash section HandA HandB weaponLevel MusicOpen SoundOpen Sensitivity "
    "LastCheckTime CheckInTime _checkInIndex WeaponLevelDamageList WeaponLevelBulletList HelmetLevel ArmorLevel "
    "IsTaskBoxReveived CompleteLevelNum TurnTime HeadShotNum UpgradeTime NormalNum HardNum HeroNum "
    "GetOnlineAwardTime OpenBoxTime WatchAdTime UpgradeTalent MergeEquip LastFreshMissionTime _StoreBoxDate "
    "MissionComplete WeaponUnlock RecoverTime HaveMark DifGold FreePrizeTime dateTime OfflineLevel ParticleIndex "
    "ParticleUnlock ParticleNowTarget TalentLevelList EquipList EquipLevelList GridList GridLevelList "
    "FirstOpenEquip EquipPanelStep RankData IsModifyPlayerData FirstFailTutorail weaponDatas boxDatas mianBoxDates "
    "herowave trueWave AdGoldTime DiamondGoldTime FreeGoldTime LastSmallBox HaveOpenBigBox LastFreeDiamond "
    "LastAdDiamondTime AdDiamondNum AdSmallBoxNum FreeDiamondNum IsCliksStore DailyWin DailyWinWave IsGetDeepLink "
    "DeepLinkValue _equipClickHit _Offlineearnings _mainGoldcount _iscloseNov _mainboxIsGet _novDatas "
    "_newWaveAwareds FrizeData _Open3BoxCount __ADBoxOpenCount _Isturnplate _wavecount _isOpenMainBox "
    "_purchasingBoxCount _ISPopStoreiftBag _CrossPromoteOpenWave _dbcount isShowBox isPackB _Belonging _adcount "
    "Task_TodayPassStageCount Task_TodayHeadShotCount Task_TodayGetOnlineRewardCount Task_TodayOpenBoxCount "
    "Task_TodayMergeEquipmentCount Task_TodaySpinWheelCount Task_TodayWatchAdCount Task_TodayUpgradeTalentCount "
    "Task_TodayTaskGetState Task_BigPrizeGetState Task_LastLoginDate money LatestUtc ";

class Save : public CoreTest {
protected:
    /// Runs the cipher over `input` with another program; `direction` is "-e" or "-d".
    std::string Openssl(std::string_view direction, std::string_view input) {
        // Both files lie in the test's data folder, beside the save.
        const fs::path in = dataFolder.Path() / "in", out = dataFolder.Path() / "out";
        files::Write(in, input);
        // The options -a and -A ask for base64 on a single line, the form in which the save is
        // stored. OpenSSL 3 keeps single DES in its legacy provider, so that one is loaded too,
        // and naming it means the default provider has to be named as well.
        const std::string command = fmt::format(
            "openssl enc {} -des-cbc -provider legacy -provider default -a -A -K 3538313736393530 -iv 5EA307C19B24F68D "
            "-in '{}' -out '{}'",
            direction, in.string(), out.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        // If the command left no output, the result is an empty string, and the failed check above
        // tells why.
        return files::Read(out).value_or("");
    }

    void StartWithFile(std::string_view content) {
        // Quit writes the save, so it has to come before the content is planted or it would
        // overwrite it.
        Quit();
        files::Write(file, content);
        Start();
    }

    // Reads the file afresh at each call. If it yields no record, value() throws and the test
    // fails, so an unreadable save cannot pass for one full of zeros.
    PlayerInfo OnDisk() { return IOhelper::GteData(dataFolder.Path()).value(); }

    // Compares whole contents and ignores names, so a copy set aside is found whatever it is
    // called. The save itself is searched too, so a match proves a separate copy only once the
    // save has been rewritten.
    bool FolderKeeps(std::string_view content) {
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
            if (files::Read(entry) == content) return true;
        }
        return false;
    }

    const fs::path file = dataFolder.Path() / "ZkData";
};

TEST_F(Save, TheFirstStartCreatesItAndPauseResumeAndQuitWriteIt) {
    // Planted before the first start, so that there is an old preference for the new save to clear
    // away.
    prefs::SetInt("Rank", 1);
    Start();
    EXPECT_FALSE(prefs::Has("Rank"));
    EXPECT_EQ(OnDisk().wave, 1);
    EXPECT_EQ(saved_record::Field("GridList"), "[1,1,5,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_TRUE(Player().HandA == 13 && Player().FindWeapon(13) && Player().FindWeapon(14));

    // The writes of a frame's end have nothing left to do: these three must each write on their own.
    Player().gold = 1;
    application->SetPaused(true);
    EXPECT_EQ(OnDisk().gold, 1);
    Player().gold = 2;
    application->SetPaused(false);
    EXPECT_EQ(OnDisk().gold, 2);
    Player().gold = 3;
    Quit();
    EXPECT_EQ(OnDisk().gold, 3);
}

TEST_F(Save, WhatIsPaidIsOnTheDiskBeforeTheFrameIsShown) {
    bareScenes = {"Next"};
    Start();
    Game().AddGold(40);
    Game().AddDiamond(5);
    // Changes the record directly, with no call that could announce it, so the write at the
    // frame's end has to notice the difference by itself.
    Player().GridList[6] = 3;
    EXPECT_EQ(OnDisk().gold, 0) << "the changes of a frame are written together, at its end";
    Step();
    const PlayerInfo saved = OnDisk();
    EXPECT_EQ(std::tuple(saved.gold, saved.diamond, saved.GridList.at(6)), std::tuple(40, 5, 3));

    // A scene change writes too, with the online award that has grown since.
    Game().awaredCount = 12.5f;
    LoadSceneNow("Next");
    Step();
    // The award is cut to a whole number: 12.5 is saved as 12.
    EXPECT_EQ(OnDisk().DifGold, 12);
}

TEST_F(Save, AKillLosesNoOfflineEarningsAndPaysNoHoursTwice) {
    // Quit at 10:00 and come back at 12:00, owed two hours. Play until 15:00, pause there, and be killed.
    Start();
    Restart(2);
    // Two hours away earn 3600, or 1800 an hour. The figure is asserted because the last check
    // compares against it.
    ASSERT_EQ(Game().Offlineearnings, 3600);
    wall_clock::Shift(3 * 3600);
    Step();
    application->SetPaused(true);
    // These bytes are what a process killed during the pause leaves behind. Quit writes once more
    // below, so they are put back after it.
    const std::string atTheKill = files::Read(file).value();
    Quit();
    files::Write(file, atTheKill);

    // Counting the three hours of play as absence would add 5400 to what is owed, and dropping the
    // debt at the pause would leave 0.
    wall_clock::Shift(10 * 60);
    Start();
    EXPECT_EQ(Game().Offlineearnings, 3600) << "ten minutes away earn nothing, and what was owed is still owed";
}

TEST_F(Save, AClockSetBackIsToldOnceAndReopensNothingEvenOverAPause) {
    // Moves the clock back a week, either between two frames or between pause and resume, since
    // the game may notice the change at either place.
    const auto setBack = [this](bool overAPause) {
        if (overAPause) application->SetPaused(true);
        wall_clock::Shift(-7 * 24 * 3600);
        if (overAPause) application->SetPaused(false);
        Step();
    };
    for (const bool overAPause : {false, true}) {
        SCOPED_TRACE(overAPause ? "over a pause" : "while playing");
        wall_clock::Set({2026, 3, 1, 10});
        Given(R"({"LastCheckTime": "03/01/2026 09:00:00", "LatestUtc": "", "dateTime": ""})");
        Start();
        setBack(overAPause);
        // TakeNotice also removes the notice, so the later call returns something only if a new
        // one has been raised.
        EXPECT_EQ(SaveManangr::Get().TakeNotice(), SaveManangr::Notice::ClockBehind);
        EXPECT_EQ(Player().LastCheckTime, "03/01/2026 09:00:00");
        // The clock was set to 22 February, yet Now still gives the day already reached, so
        // nothing that waits for a new day opens a second time.
        EXPECT_EQ(wall_clock::Now().Date(), DateTime(2026, 3, 1));
        // Set back again in the same run, or behind at the next start: nothing new to say, or said once more.
        setBack(overAPause);
        EXPECT_EQ(SaveManangr::Get().TakeNotice(), std::nullopt);
        Restart();
        Step();
        EXPECT_EQ(SaveManangr::Get().TakeNotice(), SaveManangr::Notice::ClockBehind);
        EXPECT_EQ(OnDisk().LastCheckTime, "03/01/2026 09:00:00");
        Quit();
    }
}

TEST_F(Save, AKillOnAnIdleHubLosesAtMostAMinuteOfTheOnlineAward) {
    // Watch the hub for two and a half minutes, be killed, and come back 58 minutes later.
    Start();
    Wait(150);
    const float shown = Game().awaredCount;
    ASSERT_GE(shown, 140);
    // No pause or quit comes before this read, so the file holds what the hub wrote by itself
    // while nobody touched it.
    const std::string atTheKill = files::Read(file).value();
    Quit();
    files::Write(file, atTheKill);

    // Counted from the start of the run, the absence would be 60.5 minutes. Counted from a last
    // write at most one minute before the kill, it stays below an hour.
    wall_clock::Shift(58 * 60);
    Start();
    EXPECT_GE(Game().awaredCount, shown - 60);
    EXPECT_EQ(Game().Offlineearnings, 0) << "the time the game was open is no time away";
}

TEST_F(Save, AWriteThatKeepsFailingIsToldOnceUntilOneWorks) {
    Start();
    // The save is first written under this name, so a folder standing there makes the write fail
    // while the old save stays whole. The suffix is added to a copy of the path, and `file` keeps
    // its value.
    const fs::path blocked = fs::path(file) += ".new";
    const auto failures = [&] { return log.Containing("Cannot write " + file.string()).size(); };
    fs::create_directory(blocked);
    for (int gold = 1; gold <= 3; ++gold) {
        Player().gold = gold;
        Step();
    }
    // Three frames fail one after another, but the player's log gets a single line.
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(OnDisk().gold, 0);

    fs::remove(blocked);
    Player().gold = 4;
    Step();
    EXPECT_EQ(OnDisk().gold, 4);
    fs::create_directory(blocked);
    Player().gold = 5;
    Step();
    // The write of gold 4 worked and ended the silence, so the next failure is logged again: one
    // before it and one after.
    EXPECT_EQ(failures(), 2) << "a write that worked between them";
}

TEST_F(Save, OpensslReadsOursAndWeReadItsOwn) {
    Start();
    Quit();
    const std::string text = Openssl("-d", files::Read(file).value());
    auto record = nlohmann::ordered_json::parse(text);
    // An ordered_json keeps the fields as they stand in the file, so this compares their order as
    // well as their names. The space after the last name matches the one that ends kKeys.
    std::string keys;
    for (const auto& field : record.items()) keys += field.key() + " ";
    EXPECT_EQ(keys, kKeys);
    // Writing the parsed record out again has to give the same bytes, which holds the file to the
    // library's compact form.
    EXPECT_EQ(text, record.dump());

    record["gold"] = 4321;
    // A name beyond ASCII shows that the UTF-8 bytes pass through the other program's cipher and
    // our own reading unchanged.
    record["RankData"]["name"] = "玩家";
    StartWithFile(Openssl("-e", record.dump()));
    EXPECT_EQ(Player().gold, 4321);
    EXPECT_EQ(Player().RankData.name, "玩家");
}

TEST_F(Save, AFileThatCannotBeReadIsKeptAndANewPlayerStarts) {
    Given(R"({"wave": 9})");
    // The sound file is stored enciphered, so the two pieces cut from it are broken ciphertext and
    // not broken JSON.
    const std::string sound = files::Read(file).value();
    // The string with a zero byte needs its length of 13, or it would end at that byte. The
    // 200,000 open brackets would exhaust the stack of a parser that calls itself for each level.
    // The last entry is whole but was enciphered with a different key.
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() / 2),
        sound.substr(0, 64),
        std::string("\xFF\0\x80 garbage \xC3", 13),
        R"({"wave": 9, "gold")",
        "[9]",
        std::string(200'000, '['),
        StringEncryption::EncryptDES(R"({"wave": 9})", "otherkey"),
    };
    for (const std::string& content : damaged) {
        StartWithFile(content);
        // A new player starts at wave 1; a 9 would mean that the damaged record had been used.
        EXPECT_EQ(Player().wave, 1) << content.substr(0, 20);
    }
    Quit();
    // Looked up after all the starts, so that a copy replaced by a later one would be missed here.
    for (const std::string& content : damaged) EXPECT_TRUE(FolderKeeps(content)) << content.substr(0, 20);
    EXPECT_THAT(log.Containing("saved game cannot be read"), SizeIs(std::size(damaged)));
}

TEST_F(Save, OneThatCannotBeOpenedStopsTheStartAndIsNotReplaced) {
    // A link to itself cannot be opened by any user. Taking away the file's permissions would not
    // stop the root user.
    fs::create_symlink(file, file);
    EXPECT_THROW(Start(), FatalError);
    // Quitting after the failed start must not write a save either, since that would replace what
    // stands there.
    Quit();
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(Save, UnreadableFilesStopTheStartInTheSavesOwnWordsWithoutAnAbort) {
    // Folders in place of the files cannot be read, as the root user meets them too.
    fs::create_directory(file);
    fs::create_directory(dataFolder.Path() / "prefs.json");
    try {
        Start();
        ADD_FAILURE() << "the start went on";
    } catch (const FatalError& error) {
        // Both files are unreadable, so the name in the message tells which was reported: it has
        // to be the save and not the preferences.
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }
    Quit();
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(Save, AFifoInPlaceOfTheSaveOrThePreferencesStopsTheStartAtOnceAndIsLeftAlone) {
    const fs::path prefs = dataFolder.Path() / "prefs.json";
    const auto refused = [&](const fs::path& fifo) {
        // Nothing ever writes to it: a read that waits for a writer never ends.
        fs::remove(fifo);
        // The mode lets the owner read and write, so what is refused is the kind of file and not a
        // missing permission.
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        try {
            Start();
            ADD_FAILURE() << "the start went on";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fifo.string()));
        }
        Quit();
        EXPECT_TRUE(fs::is_fifo(fifo));
        // Taken away again, because the second case first needs a good save to be written at the
        // first one's path.
        fs::remove(fifo);
    };
    refused(file);
    // The preferences are read beside a good save.
    Start();
    Quit();
    refused(prefs);
}

TEST_F(Save, UnreadablePreferencesBesideAGoodSaveStopTheStartNotALaterMoment) {
    Start();
    Quit();
    fs::create_directory(dataFolder.Path() / "prefs.json");
    // The error has to come out of Start itself; if the preferences were read on first use, it
    // would surface in the middle of play.
    try {
        Start();
        ADD_FAILURE() << "the start went on";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("prefs.json"));
    }
    Quit();
    EXPECT_TRUE(fs::is_directory(dataFolder.Path() / "prefs.json"));
}

TEST_F(Save, AnImpossibleValueIsRepairedAndTheRestIsKept) {
    // Nesting this deep would overflow the stack of a reader that recurses, even under a key that
    // the record does not know.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // One entry more than the 19 the bag holds: the 7 at the end moves to the first gap, at index
    // 4, and the 3 keeps the last place.
    const std::string twentyItems = "[1,1,5,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,7]";
    const std::string longText(1'000'000, 'x');
    std::string longList = "[0";
    for (int i = 0; i < 100'000; ++i) longList += ",1";
    longList += "]";
    // `fields` goes into the file, `path` names the field read back, with dots leading into lists
    // and records, and `repaired` is its JSON text. Numbers outside their range move to the
    // nearest end: wave 507 becomes 500 and -5 becomes 1. Text that holds a number is read as one,
    // so "4.0" gives 4, while "ten" falls back to 1. A name is cut by characters and not by bytes:
    // ten Chinese characters and six letters make the 16 that are kept.
    const struct {
        std::string fields, path, repaired;
    } cases[] = {
        {R"("wave": 507)", "wave", "500"},
        {R"("wave": -5)", "wave", "1"},
        {R"("herowave": -2147483648)", "herowave", "1"},
        {R"("wave": "ten")", "wave", "1"},
        {R"("wave": "12", "tili": "4.0")", "tili", "4"},
        {R"("MusicOpen": null)", "MusicOpen", "true"},
        {R"("diamond": 1e30)", "diamond", "2147483647"},
        {R"("diamond": -1000)", "diamond", "0"},
        {R"("cash": -1)", "cash", "0"},
        {R"("HandA": 21)", "HandA", "13"},
        {R"("HandA": 4, "weaponDatas": [{"id": 2}])", "weaponDatas.1.id", "4"},
        {R"("HandA": 2, "weaponDatas": [7, {"id": 99}, {"id": 2}, {"id": 2}])", "weaponDatas.length", "1"},
        {R"("weaponDatas": [{"id": 2, "lv": -1, "count": 5}])", "weaponDatas.0.lv", "1"},
        {R"("WeaponUnlock": [1, 0, 1])", "weaponDatas.1.id", "3"},
        {R"("GridList": [25, 3])", "GridList", "[0,3,5,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
        {R"("GridList": )" + twentyItems, "GridList", "[1,1,5,9,7,0,0,0,0,0,0,0,0,0,0,0,0,0,3]"},
        {R"("EquipList": [0, 8, "x", 0, 0, 6], "EquipLevelList": [3, 101, 0, 0, 0, 40])", "EquipLevelList",
         "[0,100,0,0,0]"},
        {R"("EquipList": [0, 0, 0, 0, 0, 6], "EquipLevelList": [0, 0, 0, 0, 0, 40])", "GridLevelList.4", "40"},
        {R"("TalentLevelList": [4, -1, 150])", "TalentLevelList", "[4,0,100,0,0,0]"},
        {R"("ParticleUnlock": [1])", "ParticleNowTarget.length", "23"},
        {R"("OfflineLevel": 101)", "OfflineLevel", "100"},
        {R"("RecoverTime": "02/30/2026 10:00:00")", "RecoverTime", R"("01/01/1970 00:00:00")"},
        {R"("LastSmallBox": "")", "LastSmallBox", R"("10/10/2019 00:00:00")"},
        {R"("boxDatas": [{"Id": 4, "index": 1}])", "boxDatas.0.Id", "0"},
        {R"("boxDatas": [{}, {"Id": 1, "index": 7}])", "boxDatas.1.index", "2"},
        {R"("_novDatas": [{"ID": 2, "IsNov": true}])", "_novDatas.1.IsNov", "true"},
        {R"("FrizeData": {"FrizeCount": -5})", "FrizeData.FrizeCount", "0"},
        {R"("unknown": )" + deep + R"(, "GridList": )" + deep, "GridList.length", "19"},
        {R"("weaponDatas": [{"id": 2, "lv": 10000}])", "weaponDatas.0.lv", "51"},
        {R"("WeaponLevelBulletList": [0, 21])", "WeaponLevelBulletList.1", "20"},
        {R"("WeaponLevelDamageList": [10000])", "WeaponLevelDamageList.0", "20"},
        {R"("ArmorLevel": 101)", "ArmorLevel", "100"},
        {R"("HelmetLevel": 10000)", "HelmetLevel", "100"},
        {R"("WeaponUnlock": )" + longList, "WeaponUnlock.length", "20"},
        {R"("MissionComplete": )" + longList, "MissionComplete.length", "8"},
        {R"("ParticleNowTarget": )" + longList, "ParticleNowTarget.length", "23"},
        {R"("RankData": {"name": "一二三四五六七八九十abcdefghij"})", "RankData.name",
         R"("一二三四五六七八九十abcdef")"},
        {R"("RankData": {"name": ")" + longText + R"("})", "RankData.name", '"' + std::string(16, 'x') + '"'},
        {R"("RankData": {"state": ")" + longText + R"("})", "RankData.state", R"("_0000_1")"},
        {R"("DeepLinkValue": ")" + longText + R"(")", "DeepLinkValue", R"("")"},
        {R"("fighting": 1e20)", "fighting", "99999999"},
    };
    // Repairs also keep lists in step with each other. A level beside an empty slot drops to 0 and
    // 101 drops to 100. A sixth worn item goes to the bag, where its level 40 turns up at index 4,
    // the first gap. A held weapon 4 that is not in weaponDatas is added there as a second entry,
    // and WeaponUnlock [1,0,1] yields weapons 1 and 3.
    for (const auto& [fields, path, repaired] : cases) {
        StartWithFile("{" + fields + R"(, "gold": 77})");
        EXPECT_EQ(saved_record::Field(path), repaired) << fields.substr(0, 80);
        // Gold stands beside each bad field and has to survive, which shows that one bad value
        // does not cost the whole record.
        EXPECT_EQ(Player().gold, 77) << fields.substr(0, 80);
    }
}

TEST_F(Save, TheFileAsItWasStaysBesideARepairedOne) {
    const std::string sound = R"({"wave": 12, "gold": 77, "diamond": 3, "LastSmallBox": ""})";
    StartWithFile(sound);
    // By the end of this frame the save has been rewritten, so the planted text could be found
    // only in a copy set aside.
    Step();
    EXPECT_FALSE(FolderKeeps(sound)) << "filling in what an older save lacks is no repair";

    // The gold expected follows from the damage: text and negative amounts give 0, 1e20 stops at
    // the largest int, and a fault in another field leaves the amount alone.
    const struct {
        std::string content;
        int gold;
    } damaged[] = {{R"({"wave": -5, "gold": 77, "diamond": 3})", 77},
                   {R"({"wave": 3, "gold": "lots", "diamond": 3})", 0},
                   {R"({"wave": 3, "gold": -1000, "diamond": 3})", 0},
                   {R"({"wave": 3, "gold": 1e20, "diamond": 3})", std::numeric_limits<int>::max()},
                   {R"({"wave": 3, "gold": 5, "diamond": 3, "RankData": {"power": 1e300}})", 5},
                   // Keys that every save holds, deleted by hand.
                   {R"({"gold": 77, "diamond": 3})", 77},
                   {R"({"wave": 3, "diamond": 3})", 0},
                   {R"({"wave": 3, "gold": 5})", 5},
                   // A name that is no UTF-8 loses its stray bytes, and the save its progress nowhere else.
                   {"{\"wave\": 3, \"gold\": 5, \"diamond\": 3, \"RankData\": {\"name\": \"ab\xFF\xC3"
                    "cd\"}}",
                    5}};
    for (const auto& [content, gold] : damaged) {
        StartWithFile(content);
        Step();
        // The second start reads the mended file. If the mending had not reached the disk, it
        // would be logged again and the count below would be too high.
        Restart();
        EXPECT_TRUE(FolderKeeps(content)) << content;
        EXPECT_EQ(Player().gold, gold) << content;
    }
    EXPECT_THAT(log.Containing("they were mended"), SizeIs(std::size(damaged)));
    EXPECT_THAT(log.Containing("cannot be read"), testing::IsEmpty());
    // The player of the last case is still loaded: the two stray bytes are gone and the letters on
    // both sides have closed up.
    EXPECT_EQ(Player().RankData.name, "abcd");
}

TEST_F(Save, ASaveUnderAnotherKeySaysTheKeyMayDiffer) {
    // A wrong key is a likely cause only for content that looks enciphered. The other two are
    // plain text, so the message about them must not mention the key.
    const struct {
        std::string content;
        bool enciphered;
    } unreadable[] = {{StringEncryption::EncryptDES(R"({"wave": 9})", "otherkey"), true},
                      {R"({"wave": 9, "gold")", false},
                      {"[9]", false}};
    for (const auto& [content, enciphered] : unreadable) {
        StartWithFile(content);
        Quit();
        EXPECT_THAT(log.Containing("cannot be read"), SizeIs(1)) << content;
        EXPECT_THAT(log.Containing("saveKey"), SizeIs(enciphered ? 1 : 0)) << content;
        // Emptied so that the next case counts its own messages alone.
        log.lines.clear();
    }
}

TEST_F(Save, TheDaysCountersLastUntilALaterDay) {
    Given(R"({"Task_TodayHeadShotCount": 5, "HeadShotNum": 5, "HaveOpenBigBox": true})");
    const auto counters = [] {
        return std::tuple(Player().Task_TodayHeadShotCount, Player().HeadShotNum, Player().HaveOpenBigBox);
    };
    Start();
    // From a start at 10:00 the clock goes to 23:54 on the same day, then to 23:54 on the day
    // before, and at last to 00:06 on the day after the first. Only the last of these is a later
    // day, so only it clears the counters.
    Restart(13.9);
    EXPECT_EQ(counters(), std::tuple(5, 5, true));
    Restart(-24);
    EXPECT_EQ(counters(), std::tuple(5, 5, true));
    Restart(24.2);
    EXPECT_EQ(counters(), std::tuple(0, 0, false));
}

}  // namespace
