/*
 * Builds noises from filtered noise and decaying sines, then layers the simple ones into `Clack`,
 * `Debris` and `Blast`. Layers are mostly normalised before they are mixed, so the gains given to
 * `Add` set the balance however much a filter took away. `Clang` and `Debris` roll dice, so two
 * calls with the same arguments can differ.
 */
#include "bake/sounds/foley.h"

#include <cmath>

namespace bake {
namespace {

/// Makes a steady noise uneven, with about `rate` bumps a second.
Sound Roughen(Sound sound, double rate, float depth) {
    const Sound bumps = Noise(sound.Seconds()).LowPass(rate).Normalised();
    // The gain swings between 1 - depth and 1 + depth, so 0.9 gives 0.1 to 1.9. That can raise the
    // peak, which is why callers normalise afterwards. The bumps are made from the sound's own
    // length, so the shared index fits both.
    for (std::size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= 1 + depth * bumps.samples[i];
    return sound;
}

}  // namespace

Sound Thump(double seconds, double from, double to) {
    return Sine(seconds, Settle(from, to, seconds / 3)).Decay().Normalised();
}

Sound Burst(double seconds, double centre, double resonance) {
    return Noise(seconds).BandPass(centre, resonance).Decay().Normalised();
}

Sound Clang(double seconds, double pitch) {
    constexpr double kHighestHeard = 16000;
    Sound clang;
    for (const double ratio : {1.0, 1.47, 2.09, 2.56, 3.39, 4.21, 5.43}) {
        const double frequency = pitch * ratio * Dice().Float(0.98f, 1.02f);
        // Overtones too high to hear are left out: at a pitch of 3100 the last would lie near
        // 16800. Higher ones are also shorter and fainter; the one at 4.21 lasts about half as
        // long, at a quarter of the strength.
        if (frequency < kHighestHeard) clang.Add(Sine(seconds / std::sqrt(ratio), frequency).Decay(), 1 / ratio);
    }
    return clang.Normalised();
}

Sound Clack(double pitch) {
    Sound clack = Burst(0.02, pitch * 2.2, 0.8);
    clack.Add(Burst(0.06, pitch * 0.6, 2.5), 0.7);
    clack.Add(Clang(0.07, pitch), 0.5);
    // A second click 11 ms after the first lets the ear tell two contacts apart.
    clack.Add(Burst(0.02, pitch * 1.7, 2), 0.45, 0.011);
    return clack.Drive(1.5);
}

Sound Slide(double seconds, double from, double to) {
    Sound scrape = Noise(seconds).BandPass(Glide(from, to, seconds), 4);
    scrape.Add(Noise(seconds).BandPass(Glide(from * 2.3, to * 2.3, seconds), 6), 0.6);
    return Roughen(scrape, 180, 0.9f).Sustain(seconds * 0.4, seconds * 0.2).Normalised();
}

Sound Whoosh(double seconds, double from, double to, double peak) {
    const Sound air = Noise(seconds).BandPass(Glide(from, to, seconds), 1.8);
    return air.LowPass(Glide(from * 3, to * 3, seconds)).Swell(peak).Normalised();
}

Sound Rustle(double seconds) {
    return Roughen(Noise(seconds).BandPass(1500, 0.6).LowPass(5000), 45, 1).Swell(0.35).Normalised();
}

Sound Debris(double seconds, int pieces, double pitch) {
    Sound debris;
    for (int i = 0; i < pieces; ++i) {
        // The power crowds the pieces towards the start: a roll of 0.5 lands a third of the way
        // in, with a gain of about 0.7. The last ones fall to 0.1.
        const double share = std::pow(Dice().Float(), 1.6);
        debris.Add(Burst(0.04, pitch * Dice().Float(0.5f, 1.8f), 4), 1 - 0.9 * share, seconds * share);
    }
    return debris.Normalised();
}

Sound Rumble(double seconds, double brightness) {
    // The treble fades to a sixth, so a brightness of 900 ends at 150, as if the sound were
    // rolling away.
    const Sound thunder = Noise(seconds).LowPass(Glide(brightness, brightness / 6, seconds)).HighPass(50);
    return Roughen(thunder, 14, 0.7f).Decay(0.02).Normalised();
}

Sound Blast(double seconds) {
    Sound blast = Noise(seconds * 0.5).LowPass(Settle(7000, 350, seconds * 0.2)).Decay().Normalised();
    // The crack and the thump last half the time; the rumble alone carries the rest.
    blast.Add(Thump(seconds * 0.5, 130, 40), 0.7);
    blast.Add(Rumble(seconds, 1100), 0.7, 0.02);
    return blast.Drive(2.5);
}

Sound Coin(double pitch) {
    Sound coin = Burst(0.008, 6000).Gain(0.4);
    coin.Add(Sine(0.3, pitch).Decay());
    // Only 1.2% above the main tone, so the two beat against each other and shimmer: 24 times a
    // second at a pitch of 2000.
    coin.Add(Sine(0.26, pitch * 1.012).Decay(), 0.5);
    coin.Add(Sine(0.2, pitch * 1.73).Decay(), 0.55);
    coin.Add(Sine(0.12, pitch * 2.61).Decay(), 0.35);
    return coin.Normalised();
}

}  // namespace bake
