/*
 * Checks which sounds start, where their sources hang in the scene, how loud the mix gets and when
 * each sound ends. One-shot sounds become child nodes named after the sound, under the given
 * parent or under the manager's own node, so the tests count children to learn what was played.
 * Loops are sources that the manager hands out and then mutes, pauses or stops. Most tests start
 * the game first and damage files afterwards if at all; the parameterised one replaces its files
 * before the start.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/audio_event.h"
#include "core/resources/resource_manager.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "support/core_test.h"
#include "support/damaged_assets.h"
#include "support/sound_recording.h"

namespace {

class Audio : public CoreTest {
protected:
    void SetUp() override { Start(); }
    static AudioMananger& Sounds() { return AudioMananger::GetAudioMananger(); }
};

TEST_F(Audio, TenCopiesPlayAtOnceAndEndEvenWhenTheirParentIsGone) {
    Node& enemy = SceneCanvas().AddChild("Enemy");
    // Eleven sounds are asked for and the last adds no copy. The Step() between them matters,
    // since repeats from one place within a frame would be dropped for that reason instead.
    for (int i = 0; i < 11; ++i) {
        Sounds().PalyerEmenySoundPlay(DBMusic::BulletFly, 1, &enemy);
        Step();
    }
    EXPECT_EQ(enemy.ChildCount(), 10);

    enemy.Destroy();
    // The wait outlasts the clip. If the destroyed parent's copies still held their ten places,
    // the new sound would be refused and the count would be 0; if ended copies lingered, it would
    // be more than 1.
    Wait(LoadSound("BulletFly").Length() + 0.1f);
    Sounds().SoundPlay(DBMusic::BulletFly);
    EXPECT_EQ(Sounds().GetNode().ChildCount(), 1);
}

TEST_F(Audio, ASoundStartedAgainInTheSameFrameFromTheSamePlacePlaysOnce) {
    // Cards that fly in together are heard straight in both ears; two enemies fall at the same spot, two more apart.
    Node& here = SceneCanvas().AddChild("Here");
    Node& alsoHere = SceneCanvas().AddChild("AlsoHere");
    Node& there = SceneCanvas().AddChild("There");
    there.SetLocalPosition({300, 0, 0});
    // Looks under every parent used here, because a copy hangs under the node it was played from
    // and those without one under the manager.
    const auto count = [&](DBMusic sound) {
        int copies = 0;
        for (const Node* parent : {&Sounds().GetNode(), &here, &alsoHere, &there}) {
            for (const Node& child : parent->Children()) copies += child.name == EnumName(sound);
        }
        return copies;
    };
    for (int card = 0; card < 3; ++card) Sounds().SoundPlay(DBMusic::Buy);
    // AlsoHere is a different node at the same position as Here, so its sound counts as a repeat:
    // it is the place that is compared, not the node. That leaves two copies, and the call without
    // a parent makes the third.
    for (Node* enemy : {&here, &alsoHere, &there, &here}) Sounds().SoundPlay(DBMusic::HitDie, 1, enemy);
    Sounds().SoundPlay(DBMusic::HitDie);
    Sounds().SoundPlay(DBMusic::Clik);
    EXPECT_EQ(count(DBMusic::Buy), 1);
    EXPECT_EQ(count(DBMusic::HitDie), 3) << "here, there and straight in both ears";
    EXPECT_EQ(count(DBMusic::Clik), 1);

    // A new frame lifts the restriction, even though the earlier copies are still playing.
    Step();
    Sounds().SoundPlay(DBMusic::Buy);
    Sounds().SoundPlay(DBMusic::HitDie, 1, &here);
    EXPECT_EQ(count(DBMusic::Buy), 2);
    EXPECT_EQ(count(DBMusic::HitDie), 4);
}

TEST_F(Audio, SoundsThatStartTogetherNeverReachFullScale) {
    struct Pile {
        std::string_view what;
        std::vector<std::pair<DBMusic, float>> sounds;
    };
    const Pile kPiles[] = {
        {"an elite's shot, a bullet passing and a head shot",
         {{DBMusic::Spnie, 0.8f}, {DBMusic::BulletFly, 1}, {DBMusic::Headshot, 1}}},
        {"the loudest sounds of all",
         {{DBMusic::FlashBomb, 1},
          {DBMusic::HitFeiJi, 1},
          {DBMusic::HuoJianBaoZa, 1},
          {DBMusic::Spnie, 1},
          {DBMusic::Victory, 1},
          {DBMusic::BoxOpen, 1},
          {DBMusic::HuoJianHit, 1},
          {DBMusic::obtaiBox, 1}}},
    };
    // Close by and to one side, where a sound is loudest in one ear.
    Node& beside = SceneCanvas().AddChild("Beside");
    beside.SetLocalPosition({20, 0, 0});
    for (const Pile& pile : kPiles) {
        SoundRecording heard;
        // No frame runs between these calls, so all the sounds of a pile start together and their
        // peaks have the best chance to coincide.
        for (const auto& [sound, volume] : pile.sounds) Sounds().SoundPlay(sound, volume, &beside);
        Wait(2);
        EXPECT_EQ(heard.FullScaleSamples(), 0) << pile.what << ", peak " << heard.PeakDecibels() << " dBFS";
        // Guards against passing by near silence: -12 dBFS is about a quarter of full amplitude,
        // so the mix has to stay clearly audible.
        EXPECT_GT(heard.PeakDecibels(), -12) << pile.what;
    }
}

TEST_F(Audio, ASoundPlaysToItsEndOnTheRealClockAtAnyPitchAndTimeScale) {
    const float length = LoadSound("Victory").Length();
    const auto playing = [] {
        const Node& sounds = Sounds().GetNode();
        // The count is checked first, so the child is looked up only when there is one.
        return sounds.ChildCount() == 1 && sounds.At<AudioSource>("Victory").IsPlaying();
    };
    struct Case {
        float timeScale, pitch;
    };
    for (const Case c : {Case{0, 1}, Case{0.5f, 1}, Case{1, 0.8f}}) {
        game_time::SetScale(c.timeScale);
        Sounds().SoundPlay(DBMusic::Victory, 1, nullptr, c.pitch);
        // A lower pitch stretches the sound: 2 seconds at pitch 0.8 last 2.5. The checks fall 0.1
        // seconds before and after that end, whatever the time scale.
        Wait(length / c.pitch - 0.1f);
        EXPECT_TRUE(playing()) << c.timeScale << " " << c.pitch;
        Wait(0.2f);
        EXPECT_EQ(Sounds().GetNode().ChildCount(), 0) << c.timeScale << " " << c.pitch;
    }
    game_time::SetScale(1);
}

TEST_F(Audio, TheMusicKeepsItsPitchWhileEffectLoopsVaryTheirs) {
    std::vector<float> steps;
    for (int visit = 0; visit < 5; ++visit) {
        EXPECT_EQ(Sounds().PlayLoopAudio(DBMusic::UIBg)->pitch, 1.0f);
        steps.push_back(Sounds().PlayLoopAudio(DBMusic::Run)->pitch);
    }
    EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Ge(0.78f), testing::Le(1.11f))));
    // At least one of the five pitches has to differ from the first, which a fixed pitch within
    // the range would fail.
    EXPECT_THAT(steps, testing::Contains(testing::Ne(steps.front())));
}

TEST_F(Audio, SoundAndMusicHaveASwitchEach) {
    Player().SoundOpen = false;
    Sounds().SoundPlay(DBMusic::Clik);
    EXPECT_EQ(Sounds().GetNode().ChildCount(), 0);

    const AudioSource* steps = Sounds().PlayLoopAudio(DBMusic::Run);
    const AudioSource* music = Sounds().PlayLoopAudio(DBMusic::UIBg);
    // Makes a second source for the same music and destroys it, so the calls below have to cope
    // with a loop that is gone and still reach the first one.
    Sounds().PlayLoopAudio(DBMusic::UIBg)->GetNode().Destroy();
    Step();
    EXPECT_EQ(std::pair(steps->volume, music->volume), std::pair(0.0f, 1.0f));
    Sounds().UnMuteLoopSound();
    Sounds().BGMPause();
    // Muting shows in the volume here: the two loops swap between 0 and 1, each by its own call.
    EXPECT_EQ(std::pair(steps->volume, music->volume), std::pair(1.0f, 0.0f));
}

TEST_F(Audio, OneSoundCanBePausedOrStoppedWhileTheMusicPlaysOn) {
    AudioSource& steps = *Sounds().PlayLoopAudio(DBMusic::Run);
    steps.Play();
    Sounds().PlayBackgroundMusic(DBMusic::UIBg);
    // The newest loop is at the back, so this must directly follow PlayBackgroundMusic().
    const AudioSource& music = *Sounds().LoopAudio.back();
    const auto playing = [&] { return std::pair(steps.IsPlaying(), music.IsPlaying()); };

    Sounds().SetSoundPaused(DBMusic::Run, true);
    EXPECT_EQ(playing(), std::pair(false, true));
    Sounds().SetAllPaused(true);
    EXPECT_EQ(playing(), std::pair(false, false));
    // Stopped while everything is paused, the steps must not come back when the general pause is
    // lifted; only the music does.
    Sounds().StopSound(DBMusic::Run);
    Sounds().SetAllPaused(false);
    EXPECT_EQ(playing(), std::pair(false, true));
}

TEST_F(Audio, AClipsEventPlaysOnItsNodeOrItsFirstChildUnlessTheSoundIsOff) {
    Node& gun = SceneCanvas().AddChild("Gun");
    const Node& barrel = gun.AddChild("Barrel");
    const AudioSource& own = gun.Add<AudioSource>();
    AudioEvent& events = gun.Add<AudioEvent>();
    const auto playBoth = [&] {
        events.OnClipEvent({.function = "PlaySound", .argument = "guns/mag_out"});
        events.OnClipEvent({.function = "PlaySound2", .argument = "guns/bolt"});
    };

    Player().SoundOpen = false;
    playBoth();
    // With the sound off, the barrel is not even given an AudioSource. It gets one with the first
    // event that really plays.
    EXPECT_FALSE(own.IsPlaying() || barrel.Get<AudioSource>());

    Player().SoundOpen = true;
    playBoth();
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_EQ(own.clip, &LoadSound("guns/mag_out"));
    EXPECT_EQ(barrel.At<AudioSource>("").clip, &LoadSound("guns/bolt"));
}

TEST_F(Audio, ASoundWhoseFileIsDamagedIsNotHeardAndIsToldOfOnce) {
    DamagedAssets assets;
    // A WAV file begins with these four letters, but nothing that has to follow them is there.
    assets.Replace("sounds/guns/pump.wav", "RIFF");
    Node& gun = SceneCanvas().AddChild("Gun");
    const AudioSource& own = gun.Add<AudioSource>();
    AudioEvent& events = gun.Add<AudioEvent>();
    for (int shot = 0; shot < 2; ++shot) events.OnClipEvent({.function = "PlaySound", .argument = "guns/pump"});

    EXPECT_THAT(log.Containing("sounds/guns/pump.wav is damaged"), testing::SizeIs(1));
    EXPECT_FALSE(own.IsPlaying());
}

// Does not derive from Audio, whose SetUp() would start the game before the test could replace the
// files.
class UnreadableSound : public CoreTest, public testing::WithParamInterface<std::optional<std::string_view>> {};

TEST_P(UnreadableSound, IsToldOfOnceAndLeftSilentWhileTheGamePlaysOn) {
    DamagedAssets assets;
    assets.Replace("sounds/Clik.wav", GetParam());
    assets.Replace("sounds/guns/enemy_shot.wav", GetParam());
    Start();
    LoadSceneNow(Constant::StartSceneName);
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Clik);

    EXPECT_THAT(log.Containing("sounds/Clik.wav"), testing::SizeIs(1));
    // The test never plays this sound itself; starting the game and loading the scene are enough
    // to have it read and reported.
    EXPECT_THAT(log.Containing("sounds/guns/enemy_shot.wav"), testing::SizeIs(1));
    EXPECT_EQ(ResourceMananger::GetAudioClip(DBMusic::Clik), nullptr);
    EXPECT_NE(ResourceMananger::GetAudioClip(DBMusic::GetMoney), nullptr);
    EXPECT_EQ(scenes::CurrentName(), Constant::StartSceneName);
}

INSTANTIATE_TEST_SUITE_P(MissingOrDamaged, UnreadableSound, testing::Values(std::nullopt, "RIFF", "not a sound at all"),
                         [](const auto& info) {
                             // Index 0 is std::nullopt, the missing file, so it has to stay first
                             // in the list above. The names come out as Missing0, Damaged1 and
                             // Damaged2.
                             return std::string(info.index == 0 ? "Missing" : "Damaged") + std::to_string(info.index);
                         });

}  // namespace
