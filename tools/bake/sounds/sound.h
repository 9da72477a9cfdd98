#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "platform/random.h"

// The synthesiser. Times are seconds and frequencies hertz; a sample is at full scale at 1.

namespace bake {

inline constexpr int kSampleRate = 44100;

std::size_t SampleCount(double seconds);

/// A value that may change over the time of a sound; a plain number stands for one that does not.
class Curve {
public:
    Curve(double constant) : at_([constant](double) { return constant; }) {}
    template <std::invocable<double> Function>
    Curve(Function at) : at_(std::move(at)) {}

    double operator()(double time) const { return at_(time); }

private:
    std::function<double(double)> at_;
};

/// Moves at an even musical pace, then stays.
Curve Glide(double from, double to, double seconds);
/// Leaves `from` quickly and comes to rest on `to` in about `seconds`, like the pitch of a struck drum.
Curve Settle(double from, double to, double seconds);
/// Swings round `centre` by the share `depth`, `rate` times a second.
Curve Wobble(Curve centre, double depth, double rate);

/// A stretch of mono sound. Every effect returns a new one, so that a recipe reads as a chain.
class Sound {
public:
    std::vector<float> samples;

    Sound() = default;
    explicit Sound(double seconds) : samples(SampleCount(seconds)) {}

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
    float Peak() const;

    /// Mixes `layer` in from the time `at`, growing to hold it.
    Sound& Add(const Sound& layer, double gain = 1, double at = 0);

    Sound Gain(const Curve& gain) const;
    /// Scaled to a peak of 1, which makes layers easy to balance.
    Sound Normalised() const;
    /// Rises in `attack`, then dies away by its end like something struck.
    Sound Decay(double attack = 0.0005) const;
    /// Rises, holds, and falls in its last `release` seconds.
    Sound Sustain(double attack, double release) const;
    /// Swells to its loudest at the share `peak` of its length and fades again.
    Sound Swell(double peak = 0.5) const;

    Sound LowPass(const Curve& cutoff, double resonance = 0.7) const;
    Sound HighPass(const Curve& cutoff, double resonance = 0.7) const;
    Sound BandPass(const Curve& centre, double resonance = 1) const;
    /// Normalises, then rounds the peaks off: 1 is warm, 4 is torn.
    Sound Drive(double amount) const;

    /// Adds `repeats` copies, each later, quieter and duller than the one before.
    Sound Echo(double delay, double gain, int repeats) const;
    /// Only the room's answer, which dies away in `seconds`. Rooms of slightly different `size` make a stereo pair.
    Sound Room(double seconds, double size = 1) const;
    Sound Reverb(double seconds, double wet) const;
    /// Whatever rings on past `seconds` is folded back onto the start, so that it repeats without a seam.
    Sound Looped(double seconds) const;
};

Sound Sine(double seconds, const Curve& frequency);
Sound Saw(double seconds, const Curve& frequency);
Sound Noise(double seconds);

/// The dice behind `Noise` and every other irregularity; one for each thread, seeded for each sound.
Random& Dice();

}  // namespace bake
