/*
 * Checks sound without listening to it: how long a source plays, what a baked clip holds, and how
 * loudness falls with distance. The source test steps a whole application frame by frame, while
 * the mixer test only calls a function.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/audio/audio_source.h"
#include "platform/error.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/time/game_time.h"
#include "playtest/temporary_folder.h"

namespace {

TEST(AudioSource, KeepsItsOwnTimeWithNoDevice) {
    const TemporaryFolder dataFolder;
    files::SetDataFolder(dataFolder.Path());
    Application application;
    const auto runFor = [&](float seconds) {
        for (int frame = 0; frame < seconds * game_time::kFramesPerSecond; ++frame) application.Step();
    };
    // One second of sound, which pitch 2 plays in half a second.
    const SoundClip oneSecond{.sampleRate = 100, .frames = 100};
    Node& node = scenes::Root().AddChild("Speaker");
    auto& source = node.Add<AudioSource>();
    source.clip = &oneSecond;
    source.pitch = 2;
    // Game time stands still from here, and the source must play on regardless.
    game_time::SetScale(0);

    source.Play();
    runFor(0.4f);
    source.Pause();
    runFor(1);
    source.UnPause();
    // 0.4 of the 0.5 seconds are used up; the paused second does not count. Another 0.2 ends it.
    EXPECT_TRUE(source.IsPlaying());
    runFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    runFor(2);
    EXPECT_TRUE(source.IsPlaying());
    node.SetActive(false);
    node.SetActive(true);
    // Deactivating the node stops even a looping source, and activating it again does not resume
    // it.
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundClip, ReadsWhatTheBakeWrote) {
    const SoundClip& music = LoadSound("UIBg");
    EXPECT_EQ(music.channels, 2);
    EXPECT_GE(music.Length(), 30);
    EXPECT_EQ(music.ReadSamples().size(), 2 * music.frames);
    EXPECT_THROW(LoadSound("absent"), FatalError);
}

TEST(Mixer, FadesWithDistanceByItsRolloff) {
    VoiceSettings voice{.minDistance = 10, .maxDistance = 50};
    EXPECT_FLOAT_EQ(mixer::Attenuation(voice, 0), 1);
    EXPECT_FLOAT_EQ(mixer::Attenuation(voice, 20), 0.5f);
    // Beyond maxDistance the fall stops: 10 / 50 = 0.2, however far away.
    EXPECT_FLOAT_EQ(mixer::Attenuation(voice, 900), 0.2f);
    voice.rolloff = Rolloff::Linear;
    // Linear between the two distances: 1 - (20 - 10) / (50 - 10) = 0.75.
    EXPECT_FLOAT_EQ(mixer::Attenuation(voice, 20), 0.75f);
    EXPECT_FLOAT_EQ(mixer::Attenuation(voice, 900), 0);
}

}  // namespace
