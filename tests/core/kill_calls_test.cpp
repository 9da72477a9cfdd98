#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/sound_clip.h"

namespace {

/// The pitch a listener follows through a sound, in Hz: the median, weighted by loudness, of the fundamentals of its
/// voiced stretches. Each stretch's fundamental is the first strong peak of its normalised autocorrelation, which
/// keeps a chord's root rather than an octave of it.
double HeardPitch(const SoundClip& clip) {
    constexpr int kDecimation = 4;  // The fundamentals of interest lie far below a quarter of the sample rate.
    constexpr int kWindow = 1024;
    constexpr int kHop = 256;
    constexpr double kLowest = 60, kHighest = 1000;
    constexpr double kVoiced = 0.6;  // Noise (a snare, a cymbal) correlates less than this with itself.

    const std::vector<std::int16_t> raw = clip.ReadSamples();
    std::vector<double> signal;
    for (std::size_t at = 0; at + kDecimation * clip.channels <= raw.size(); at += kDecimation * clip.channels) {
        double sum = 0;
        for (int k = 0; k < kDecimation * clip.channels; ++k) sum += raw[at + k];
        signal.push_back(sum / (kDecimation * clip.channels * 32768.0));
    }
    const double rate = static_cast<double>(clip.sampleRate) / kDecimation;
    const int shortestLag = static_cast<int>(rate / kHighest);
    const int longestLag = static_cast<int>(rate / kLowest);

    std::vector<std::pair<double, double>> heard;  // (log pitch, loudness)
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
            heard.emplace_back(std::log2(rate / (lag + offset)), std::sqrt(energy));
            break;
        }
    }
    if (heard.empty()) return 0;
    std::sort(heard.begin(), heard.end());
    double total = 0;
    for (const auto& [pitch, loudness] : heard) total += loudness;
    double sum = 0;
    for (const auto& [pitch, loudness] : heard) {
        sum += loudness;
        if (sum >= total / 2) return std::exp2(pitch);
    }
    return std::exp2(heard.back().first);
}

TEST(KillCalls, EachCallIsHeardHigherThanTheOneForFewerKills) {
    double previous = 0;
    std::string previousName;
    for (int kills = 3; kills <= 17; kills += 2) {
        const std::string name = "A" + std::to_string(kills);
        const double pitch = HeardPitch(LoadSound(name));
        // At least half a semitone, or the climb is not heard.
        EXPECT_GT(pitch, previous * std::exp2(0.5 / 12))
            << name << " at " << pitch << " Hz against " << previousName << " at " << previous << " Hz";
        previous = pitch;
        previousName = name;
    }
}

}  // namespace
