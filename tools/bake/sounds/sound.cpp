/*
 * Generates mono sample buffers and shapes them. The oscillators add up phase sample by sample,
 * one filter serves the low, high and band passes, and the envelopes are curves handed to `Gain`.
 * A room is built from `Scatter` and then `Bounce`, and `Reverb` mixes it under the dry sound.
 * Effects leave their source alone and return a new sound, while `Add` changes the one it is
 * called on. Saws and noise draw on the thread's dice, so the order of calls matters to the
 * samples.
 */
#include "bake/sounds/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// A sound has died away once it has fallen by this many factors of e: 60 decibels.
constexpr double kDiedAway = 6.9;

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

/// `shape` gets the place in the cycle (0..1) and how far that moves with each sample.
template <typename Shape>
Sound Oscillate(double seconds, const Curve& frequency, double phase, Shape shape) {
    Sound sound(seconds);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Adding up steps, instead of multiplying time by frequency, keeps the wave unbroken while
        // the pitch changes.
        const double step = frequency(TimeOf(i)) / kSampleRate;
        sound.samples[i] = static_cast<float>(shape(phase, step));
        phase += step;
        phase -= std::floor(phase);
    }
    return sound;
}

/// A ramp whose jump is rounded over one sample to each side, which keeps high notes from aliasing.
double SmoothRamp(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // Both corrections meet at 0 where the cycle wraps, so the ramp no longer leaps from 1 to -1.
    // They rely on a phase from 0 up to 1 and a step below a half.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable however fast its cutoff sweeps.
Sound Filter(Sound sound, Band band, const Curve& cutoff, double resonance) {
    constexpr std::size_t kSamplesPerTuning = 8;
    const double damping = 1 / resonance;
    double tuning = 0;
    double middleState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Retuning once in 8 samples, about every 0.18 ms, spares most of the tangents. The
        // tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
        // the rate, 19845 Hz.
        if (i % kSamplesPerTuning == 0)
            tuning = std::tan(std::numbers::pi * std::min(cutoff(TimeOf(i)) / kSampleRate, 0.45));
        const double high =
            (sound.samples[i] - (damping + tuning) * middleState - lowState) / (1 + tuning * (damping + tuning));
        const double middle = tuning * high + middleState;
        const double low = tuning * middle + lowState;
        middleState = middle + tuning * high;
        lowState = low + tuning * middle;
        // Damping scales the middle band to a gain of 1 at its centre, whatever the resonance.
        sound.samples[i] = static_cast<float>(band == Band::Low ? low : band == Band::High ? high : middle * damping);
    }
    return sound;
}

/// Sound bouncing between two walls that swallow some treble each time.
Sound Bounce(Sound sound, double delay, double seconds) {
    constexpr float kTrebleKept = 0.65f;
    // After `seconds` the rounds have multiplied to e^-6.9, a thousandth. With a delay of 0.05 s
    // and 1.7 s to die away, each of the 34 rounds keeps 0.816.
    const auto feedback = static_cast<float>(std::exp(-kDiedAway * delay / seconds));
    std::vector<float> line(SampleCount(delay));
    float dulled = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // The slot holds what was written one delay ago, so it must be read before it is
        // overwritten.
        float& slot = line[i % line.size()];
        dulled += (slot - dulled) * kTrebleKept;
        slot = sound.samples[i] + dulled * feedback;
        sound.samples[i] = dulled;
    }
    return sound;
}

/// Smears each echo into many without colouring it.
Sound Scatter(Sound sound, double delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(SampleCount(delay));
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        float& slot = line[i % line.size()];
        const float delayed = slot;
        slot = sound.samples[i] + delayed * kFeedback;
        // The same factor fed back and forward makes this an all-pass: it spreads sound in time
        // but keeps the strength of each frequency.
        sound.samples[i] = delayed - slot * kFeedback;
    }
    return sound;
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Curve Glide(double from, double to, double seconds) {
    // Equal times give equal ratios: from 440 to 110 in 0.24 s passes 220 at 0.12 s. Both ends
    // must be above zero.
    return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

Curve Settle(double from, double to, double seconds) {
    // At `seconds`, e^-4 or under 2% of the way is left: 1700 to 380 has reached about 404.
    return [=](double time) { return to + (from - to) * std::exp(-4 * time / seconds); };
}

Curve Wobble(Curve centre, double depth, double rate) {
    return [=](double time) { return centre(time) * (1 + depth * std::sin(kTurn * rate * time)); };
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Add(const Sound& layer, double gain, double at) {
    const std::size_t start = SampleCount(at);
    samples.resize(std::max(samples.size(), start + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i)
        samples[start + i] += static_cast<float>(layer.samples[i] * gain);
    return *this;
}

Sound Sound::Gain(const Curve& gain) const {
    Sound result = *this;
    for (std::size_t i = 0; i < samples.size(); ++i) result.samples[i] *= static_cast<float>(gain(TimeOf(i)));
    return result;
}

Sound Sound::Normalised() const {
    return Gain(1 / Peak());
}

Sound Sound::Decay(double attack) const {
    const double length = Seconds();
    return Gain([=](double time) { return std::min(time / attack, 1.0) * std::exp(-kDiedAway * time / length); });
}

Sound Sound::Sustain(double attack, double release) const {
    const double length = Seconds();
    return Gain([=](double time) {
        // The factors multiply, so a sound shorter than attack and release together never reaches
        // full level.
        return std::min(time / attack, 1.0) * std::pow(std::min((length - time) / release, 1.0), 2);
    });
}

Sound Sound::Swell(double peak) const {
    const double length = Seconds();
    return Gain([=](double time) {
        const double share = time / length;
        return std::pow(std::min(share / peak, (1 - share) / (1 - peak)), 2);
    });
}

Sound Sound::LowPass(const Curve& cutoff, double resonance) const {
    return Filter(*this, Band::Low, cutoff, resonance);
}

Sound Sound::HighPass(const Curve& cutoff, double resonance) const {
    return Filter(*this, Band::High, cutoff, resonance);
}

Sound Sound::BandPass(const Curve& centre, double resonance) const {
    return Filter(*this, Band::Middle, centre, resonance);
}

Sound Sound::Drive(double amount) const {
    // Normalising first makes `amount` bend a quiet sound as much as a loud one; dividing by
    // tanh(amount) keeps the peak at 1.
    Sound result = Normalised();
    for (float& sample : result.samples) sample = static_cast<float>(std::tanh(sample * amount) / std::tanh(amount));
    return result;
}

Sound Sound::Echo(double delay, double gain, int repeats) const {
    constexpr double kDullAbove = 2400;
    Sound result = *this;
    Sound repeat = *this;
    for (int i = 1; i <= repeats; ++i) {
        repeat = repeat.LowPass(kDullAbove).Gain(gain);
        result.Add(repeat, 1, delay * i);
    }
    return result;
}

Sound Sound::Room(double seconds, double size) const {
    constexpr double kRumbleBelow = 180;
    constexpr double kWallDelays[] = {0.0233, 0.0277, 0.0311, 0.0359, 0.0397, 0.0443, 0.0491, 0.0547};
    // The steps below keep the length they are given, so the input is first lengthened to leave
    // space for the tail.
    Sound input = Sound(Seconds() + seconds).Add(*this).HighPass(kRumbleBelow);
    for (const double delay : {0.0113, 0.0071, 0.0043, 0.0017}) input = Scatter(std::move(input), delay * size);

    Sound room;
    for (const double delay : kWallDelays) room.Add(Bounce(input, delay * size, seconds), 0.25);
    return room;
}

Sound Sound::Reverb(double seconds, double wet) const {
    return Sound(*this).Add(Room(seconds), wet);
}

Sound Sound::Looped(double seconds) const {
    Sound loop(seconds);
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Sound Sine(double seconds, const Curve& frequency) {
    return Oscillate(seconds, frequency, 0, [](double phase, double) { return std::sin(kTurn * phase); });
}

Sound Saw(double seconds, const Curve& frequency) {
    return Oscillate(seconds, frequency, Dice().Float(), SmoothRamp);
}

Sound Noise(double seconds) {
    Sound noise(seconds);
    Random& dice = Dice();
    for (float& sample : noise.samples) sample = dice.Float(-1, 1);
    return noise;
}

Random& Dice() {
    // Returning a reference lets a job reseed its thread's dice before its recipe runs, without
    // disturbing other threads.
    thread_local Random dice;
    return dice;
}

}  // namespace bake
