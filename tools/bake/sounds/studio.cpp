#include "bake/sounds/studio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

using Channels = std::vector<Sound>;

/// Every sound is made this much quieter than its level says, and none may peak higher than 3 dB below full scale:
/// a sound heard alone, beside the player, then leaves room for others that play with it.
constexpr double kHeadroom = 3;
constexpr float kHighestPeak = 0.7f;

/// The mean power of the loudest twentieth of a second, less the deep bass that adds little to what is heard.
double LoudestPower(const Sound& sound) {
    const std::size_t window = SampleCount(0.05);
    const std::vector<float> heard = sound.HighPass(100, 0.5).samples;
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        sum += heard[i] * heard[i];
        if (i >= window) sum -= heard[i - window] * heard[i - window];
        loudest = std::max(loudest, sum);
    }
    return loudest / static_cast<double>(window);
}

Channels AtLevel(Channels channels, double level) {
    double power = 0;
    for (const Sound& channel : channels) power = std::max(power, LoudestPower(channel));
    if (!(power > 1e-8)) throw std::runtime_error("it is silent");

    for (Sound& channel : channels) {
        channel = channel.Gain(std::pow(10, (level - kHeadroom) / 20) / std::sqrt(power));
        if (channel.Peak() > kHighestPeak)
            throw std::runtime_error(fmt::format("it clips, with a peak of {:.2f}: lower its level", channel.Peak()));
    }
    return channels;
}

Sound Trimmed(Sound sound) {
    constexpr double kInaudibleBelow = 25;
    sound = sound.HighPass(kInaudibleBelow);
    const float floor = sound.Peak() / 400;
    while (!sound.samples.empty() && std::abs(sound.samples.back()) <= floor) sound.samples.pop_back();
    return sound.Sustain(0.0002, sound.Seconds() / 10);
}

/// The step from the last sample to the first must be like the steps on either side of it.
const Sound& Seamless(const Sound& loop) {
    constexpr std::size_t kNeighbours = 200;
    const std::vector<float>& samples = loop.samples;
    float usual = loop.Peak() / 1000;
    for (std::size_t i = 1; i < kNeighbours; ++i) {
        const std::size_t late = samples.size() - i;
        usual = std::max({usual, std::abs(samples[i] - samples[i - 1]), std::abs(samples[late] - samples[late - 1])});
    }
    if (std::abs(samples.front() - samples.back()) > 1.5f * usual) throw std::runtime_error("its loop has a seam");
    return loop;
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string EncodeWav(const Channels& channels) {
    constexpr int kPcm = 1;
    constexpr int kSampleBytes = 2;
    const std::size_t frames = channels.front().samples.size();
    const std::size_t frameBytes = channels.size() * kSampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Sound& channel : channels)
            AppendLittleEndian(bytes, std::lround(channel.samples[frame] * 32767), kSampleBytes);
    }
    return bytes;
}

/// The same name always gives the same noise, whichever thread makes it.
Random DiceFor(std::string_view name) {
    Random dice;
    for (const char letter : name) dice = Random(dice.Next() + static_cast<unsigned char>(letter));
    return dice;
}

}  // namespace

void Studio::Effect(const std::string& name, double level, std::function<Sound()> recipe) {
    Queue(name, [=] { return AtLevel({Trimmed(recipe())}, level); });
}

void Studio::Loop(const std::string& name, double level, std::function<Sound()> recipe) {
    Queue(name, [=] { return AtLevel({Seamless(recipe())}, level); });
}

void Studio::Music(const std::string& name, double level, std::function<Stereo()> recipe) {
    Queue(name, [=] {
        const Stereo music = recipe();
        return AtLevel({Seamless(music.left), Seamless(music.right)}, level);
    });
}

void Studio::Queue(const std::string& name, std::function<Channels()> makeChannels) {
    bakery_.Add(name, [name, makeChannels, path = bakery_.SoundFile(name)] {
        Dice() = DiceFor(name);
        const std::string bytes = EncodeWav(makeChannels());
        std::ofstream file(path, std::ios::binary);
        if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
    });
}

}  // namespace bake
