#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/sound_clip.h"

namespace {

/// A short stretch of a sound that has a fundamental, in Hz.
struct Stretch {
    double pitch, loudness;
};

/// The stretches of a sound that have a fundamental, in order. A stretch's fundamental is the first strong peak of
/// its normalised autocorrelation, which keeps a chord's root rather than an octave of it. Noise (a snare, a cymbal)
/// has none.
std::vector<Stretch> PitchTrack(const SoundClip& clip) {
    constexpr int kDecimation = 4;  // The fundamentals of interest lie far below a quarter of the sample rate.
    constexpr int kWindow = 512;
    constexpr int kHop = 128;
    // The drums' thud lies below the lowest, and would otherwise be taken for the root of a quiet chord.
    constexpr double kLowest = 100, kHighest = 1000;
    constexpr double kVoiced = 0.6;

    const std::vector<std::int16_t> raw = clip.ReadSamples();
    const int frame = kDecimation * clip.channels;
    std::vector<double> signal;
    for (std::size_t at = 0; at + frame <= raw.size(); at += frame) {
        double sum = 0;
        for (int k = 0; k < frame; ++k) sum += raw[at + k];
        signal.push_back(sum / (frame * 32768.0));
    }
    const double rate = static_cast<double>(clip.sampleRate) / kDecimation;
    const int shortestLag = static_cast<int>(rate / kHighest);
    const int longestLag = static_cast<int>(rate / kLowest);

    std::vector<Stretch> track;
    for (std::size_t start = 0; start + kWindow + longestLag <= signal.size(); start += kHop) {
        const double* x = signal.data() + start;
        double energy = 0;
        for (int i = 0; i < kWindow; ++i) energy += x[i] * x[i];
        if (energy < 1e-6) continue;
        std::vector<double> correlation(longestLag + 1, 0);
        for (int lag = shortestLag; lag <= longestLag; ++lag) {
            double product = 0, shifted = 0;
            for (int i = 0; i < kWindow; ++i) {
                product += x[i] * x[i + lag];
                shifted += x[i + lag] * x[i + lag];
            }
            correlation[lag] = 2 * product / (energy + shifted);
        }
        const double best = *std::max_element(correlation.begin() + shortestLag, correlation.end());
        if (best < kVoiced) continue;
        for (int lag = shortestLag + 1; lag < longestLag; ++lag) {
            const bool peak = correlation[lag] >= correlation[lag - 1] && correlation[lag] >= correlation[lag + 1];
            if (!peak || correlation[lag] < 0.9 * best) continue;
            // A parabola through the peak and its neighbours finds the lag between samples.
            const double before = correlation[lag - 1], at = correlation[lag], after = correlation[lag + 1];
            const double curve = before - 2 * at + after;
            const double offset = curve == 0 ? 0 : 0.5 * (before - after) / curve;
            track.push_back({rate / (lag + offset), std::sqrt(energy)});
            break;
        }
    }
    return track;
}

/// Where a call starts, and where it is heard to be: its first note, and the median of its stretches weighted by
/// loudness.
struct Call {
    double opening = 0, body = 0;
};

Call Heard(const SoundClip& clip) {
    std::vector<Stretch> track = PitchTrack(clip);
    if (track.empty()) return {};
    Call call{.opening = track.front().pitch};
    std::ranges::sort(track, {}, &Stretch::pitch);
    double total = 0;
    for (const Stretch& stretch : track) total += stretch.loudness;
    double sum = 0;
    for (const Stretch& stretch : track) {
        sum += stretch.loudness;
        if (sum >= total / 2) {
            call.body = stretch.pitch;
            break;
        }
    }
    return call;
}

TEST(KillCalls, EachCallStartsAndIsHeardHigherThanTheOneForFewerKills) {
    const double kHeardStep = std::exp2(0.5 / 12);  // Half a semitone, or the climb is not heard.
    Call previous;
    std::string previousName;
    for (int kills = 3; kills <= 17; kills += 2) {
        const std::string name = "A" + std::to_string(kills);
        const Call call = Heard(LoadSound(name));
        EXPECT_GT(call.opening, previous.opening * kHeardStep)
            << name << " opens at " << call.opening << " Hz, " << previousName << " at " << previous.opening << " Hz";
        EXPECT_GT(call.body, previous.body * kHeardStep)
            << name << " is heard at " << call.body << " Hz, " << previousName << " at " << previous.body << " Hz";
        previous = call;
        previousName = name;
    }
}

}  // namespace
