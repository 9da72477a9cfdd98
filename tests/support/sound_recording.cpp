#include "support/sound_recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/time/game_time.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kHeaderBytes = 44;
/// The mix is made a frame at a time, and a sound begins at the start of the frame's piece.
constexpr auto kFrameSamples = static_cast<std::size_t>(kRate / game_time::kFramesPerSecond);
/// Long enough to hold a shot's crack, short enough to end before the next shot cuts it.
constexpr std::size_t kOnsetSamples = kRate / 100;
/// How alike the start of the clip and a stretch of the mix must be, however loud: 1 is the same shape. Its own start
/// under the other sounds of a fight is above 0.8; other sounds that begin alike come to 0.65 at most.
constexpr double kLikeness = 0.75;

std::filesystem::path FileIn(const TemporaryFolder& folder) {
    return folder.Path() / "heard.wav";
}

}  // namespace

SoundRecording::SoundRecording() {
    mixer::OpenRecording(FileIn(folder_));
}

SoundRecording::~SoundRecording() {
    if (!ended_) mixer::Close();
}

const std::vector<std::int16_t>& SoundRecording::Samples() {
    if (ended_) return samples_;
    mixer::Close();
    ended_ = true;
    std::ifstream file(FileIn(folder_), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_GT(bytes.size(), kHeaderBytes) << "nothing was recorded";
    if (bytes.size() <= kHeaderBytes) return samples_;
    samples_.resize((bytes.size() - kHeaderBytes) / sizeof(std::int16_t));
    std::memcpy(samples_.data(), bytes.data() + kHeaderBytes, samples_.size() * sizeof(std::int16_t));
    return samples_;
}

int SoundRecording::FullScaleSamples() {
    return static_cast<int>(
        std::ranges::count_if(Samples(), [](std::int16_t sample) { return std::abs(sample) >= 32767; }));
}

double SoundRecording::PeakDecibels() {
    int peak = 1;
    for (const std::int16_t sample : Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return 20 * std::log10(peak / 32767.0);
}

int SoundRecording::Starts(const SoundClip& clip) {
    const std::vector<std::int16_t> clipSamples = clip.ReadSamples();
    const std::vector<double> onset(
        clipSamples.begin(), clipSamples.begin() + static_cast<long>(std::min(kOnsetSamples, clipSamples.size())));
    const double onsetSize = std::sqrt(std::inner_product(onset.begin(), onset.end(), onset.begin(), 0.0));

    const std::vector<std::int16_t>& mix = Samples();
    const std::size_t frames = mix.size() / 2;
    int starts = 0;
    for (std::size_t at = 0; at + onset.size() <= frames; at += kFrameSamples) {
        double product = 0, size = 0;
        for (std::size_t i = 0; i < onset.size(); ++i) {
            const double both = mix[2 * (at + i)] + mix[2 * (at + i) + 1];
            product += both * onset[i];
            size += both * both;
        }
        if (size > 0 && product / (std::sqrt(size) * onsetSize) > kLikeness) ++starts;
    }
    return starts;
}
