#include <cmath>
#include <fstream>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/storage/files.h"
#include "support/sound_recording.h"

namespace {

constexpr int kRate = 44100;

/// Sounds made for the test, each of which holds one level, in a folder of assets of its own: they add up the same
/// whenever they start.
class Levels {
public:
    Levels() : real_(files::AssetFolder()) {
        std::filesystem::create_directories(folder_.Path() / "sounds");
        files::SetAssetFolder(folder_.Path());
    }
    Levels(const Levels&) = delete;
    ~Levels() { files::SetAssetFolder(real_); }

    /// `loudness` of full scale in each channel (one for a mono clip), silent for `silence` seconds, then sounding for
    /// `seconds`.
    const SoundClip& Make(std::vector<float> loudness, float seconds, float silence = 0) {
        const std::string name = "level" + std::to_string(made_++);
        const auto channels = static_cast<int>(loudness.size());
        const auto quiet = static_cast<int>(silence * kRate), frames = quiet + static_cast<int>(seconds * kRate);
        std::vector<std::int16_t> samples;
        for (int frame = 0; frame < frames; ++frame) {
            for (const float share : loudness)
                samples.push_back(static_cast<std::int16_t>(frame < quiet ? 0 : 32767 * share));
        }
        std::ofstream file(folder_.Path() / "sounds" / (name + ".wav"), std::ios::binary);
        const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
        file.write("RIFF", 4);
        put(std::uint32_t{36 + bytes});
        file.write("WAVEfmt ", 8);
        put(std::uint32_t{16});
        put(std::uint16_t{1});
        put(static_cast<std::uint16_t>(channels));
        put(std::uint32_t{kRate});
        put(static_cast<std::uint32_t>(kRate * 2 * channels));
        put(static_cast<std::uint16_t>(2 * channels));
        put(std::uint16_t{16});
        file.write("data", 4);
        put(bytes);
        file.write(reinterpret_cast<const char*>(samples.data()), bytes);
        file.close();
        return LoadSound(name);
    }

private:
    TemporaryFolder folder_;
    files::Path real_;
    inline static int made_ = 0;
};

void RunFor(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) mixer::Advance(1.0f / 60);
}

/// Far enough for any sound to be panned wholly by its direction, near enough to be heard at full volume.
VoiceSettings From(float degreesToTheRight) {
    const float angle = glm::radians(degreesToTheRight);
    return {.spatialBlend = 1,
            .position = {100 * std::sin(angle), 0, 100 * std::cos(angle)},
            .minDistance = 1000,
            .maxDistance = 2000};
}

/// The highest sample in each ear.
std::pair<float, float> Peaks(const std::vector<std::int16_t>& samples, std::size_t from = 0,
                              std::size_t to = SIZE_MAX / 2) {
    int left = 0, right = 0;
    for (std::size_t i = 2 * from; i + 1 < std::min(samples.size(), 2 * to); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(samples[i])));
        right = std::max(right, std::abs(static_cast<int>(samples[i + 1])));
    }
    return {left / 32767.0f, right / 32767.0f};
}

/// The most that the mixer lets the voices come to together: 1.5 dB below full scale.
constexpr float kCeiling = 0.84f;

TEST(Limiter, LowersTheMixWhenTheVoicesWouldPassTheCeilingAndOnlyThen) {
    Levels levels;
    struct Voice {
        std::vector<float> loudness;
        float seconds, silence = 0;
        VoiceSettings settings;
        float startsAfter = 0;
    };
    struct Case {
        std::string_view what;
        std::vector<Voice> voices;
        bool lowered;
    };
    const VoiceSettings straight;
    const Case kCases[] = {
        {"two loud voices, one in each ear", {{{0.8f}, 0.5f, 0, From(-90)}, {{0.8f}, 0.5f, 0, From(90)}}, false},
        {"two voices beside one ear", {{{0.5f}, 0.5f, 0, From(-90)}, {{0.5f}, 0.5f, 0, From(-70)}}, true},
        {"the same, slightly ahead of the other ear", {{{0.6f}, 0.5f, 0, From(20)}, {{0.6f}, 0.5f, 0, From(30)}}, true},
        {"two voices loud one after the other", {{{0.6f, 0.6f}, 0.2f}, {{0.6f, 0.6f}, 0.2f, 0.25f}}, false},
        {"two voices loud together", {{{0.6f, 0.6f}, 0.5f}, {{0.6f, 0.6f}, 0.5f}}, true},
        {"a voice that starts over another", {{{0.6f, 0.6f}, 1}, {{0.6f, 0.6f}, 0.3f, 0, straight, 0.3f}}, true},
        {"one ear of each of two stereo voices", {{{0.8f, 0}, 0.5f}, {{0, 0.8f}, 0.5f}}, false},
    };
    for (const Case& c : kCases) {
        SoundRecording heard;
        float now = 0;
        for (const Voice& voice : c.voices) {
            RunFor(voice.startsAfter - now);
            now = std::max(now, voice.startsAfter);
            mixer::Play(levels.Make(voice.loudness, voice.seconds, voice.silence), voice.settings);
        }
        RunFor(1.2f);
        const mixer::Limiting limiting = mixer::LimitingSoFar();
        const auto [left, right] = Peaks(heard.Samples());
        EXPECT_EQ(limiting.lowerings > 0, c.lowered) << c.what;
        // Under the ceiling, and when it was lowered, not by more than it had to be.
        EXPECT_LE(std::max(left, right), kCeiling * 1.01f) << c.what << ": " << left << " " << right;
        if (c.lowered) {
            EXPECT_GE(std::max(left, right), kCeiling * 0.9f) << c.what << ": " << left << " " << right;
        }
    }
}

TEST(Limiter, LetsTheMixBackUpAtSixDecibelsASecond) {
    Levels levels;
    SoundRecording heard;
    // A loud voice for 0.2 s over a quiet one that goes on: the mix comes down to 0.84 of 1.2 while both sound.
    mixer::Play(levels.Make({0.3f, 0.3f}, 2), {});
    mixer::Play(levels.Make({0.9f, 0.9f}, 0.2f), {});
    RunFor(1.5f);
    const std::vector<std::int16_t>& samples = heard.Samples();
    const float lowest = kCeiling / 1.2f;
    for (const float at : {0.3f, 0.45f, 0.6f, 1.0f, 1.4f}) {
        const auto from = static_cast<std::size_t>(at * kRate);
        const float heardShare = Peaks(samples, from, from + kRate / 50).first / 0.3f;
        EXPECT_NEAR(heardShare, std::min(1.0f, lowest * std::exp2(at - 0.2f)), 0.04f) << at << " s in";
    }
}

}  // namespace
