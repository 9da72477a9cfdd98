// Hits, cries, blasts and the loops of a battle.

#include <cmath>
#include <numbers>

#include "bake/sounds/foley.h"
#include "bake/sounds/instruments.h"
#include "bake/sounds/studio.h"

namespace bake {
namespace {

/// A voice: its pitch, and the two resonances of the mouth that make the vowel, each from start to end.
struct Cry {
    double seconds;
    double pitch, endPitch;
    double jaw, endJaw;
    double tongue, endTongue;
};

constexpr Cry kGrunt{0.28, 165, 95, 640, 480, 1200, 1000};
constexpr Cry kYell{0.52, 235, 125, 800, 620, 1300, 1050};
constexpr Cry kGroan{0.42, 140, 80, 520, 360, 950, 760};

Sound Voice(const Cry& cry) {
    // Slightly longer than the cry, because `pitch` indexes these samples by time with no check at
    // the end.
    const Sound tremor = Noise(cry.seconds + 0.01).LowPass(60).Normalised();
    const auto pitch = [&](double time) {
        const double share = time / cry.seconds;
        // The voice starts at three quarters of its pitch and has recovered to about 91% after
        // 0.025 s.
        const double catchOfBreath = 1 - 0.25 * std::exp(-time / 0.025);
        // Squaring the share holds the pitch up early and drops it late: halfway through, `kYell`
        // has fallen only a quarter of the way, from 235 to 207.5.
        return std::lerp(cry.pitch, cry.endPitch, share * share) * catchOfBreath *
               (1 + 0.07 * tremor.samples[SampleCount(time)]);
    };
    // A strained throat rasps at half its pitch.
    Sound throat = Saw(cry.seconds, pitch).Gain(Wobble(1, 0.35, cry.pitch / 2.3));
    // Breath grows while the pitch falls, so the voice gives out towards the end.
    throat.Add(Noise(cry.seconds).Gain(Glide(0.25, 0.8, cry.seconds)));

    // Each band is cut from the same raw throat and the results are summed. Filtering one after
    // another would leave almost nothing, since the bands barely overlap. Only the first two move;
    // the upper ones stay fixed for every cry.
    Sound mouth = throat.BandPass(Glide(cry.jaw, cry.endJaw, cry.seconds), 6);
    mouth.Add(throat.BandPass(Glide(cry.tongue, cry.endTongue, cry.seconds), 8), 0.8);
    mouth.Add(throat.BandPass(2500, 12), 0.4);
    mouth.Add(throat.BandPass(3400, 14), 0.2);
    mouth.Add(throat.LowPass(260), 0.2);
    return mouth.Drive(1.8).Sustain(0.02, cry.seconds * 0.6);
}

Sound Death(const Cry& cry) {
    // The moment the body lands. `kYell` starts at 0.02 and lasts 0.52 s, so it ends at 0.54, just
    // before; a longer cry would run into the fall.
    constexpr double kFallSeconds = 0.55;
    Sound death = Thump(0.12, 220, 90).Gain(0.6);
    death.Add(Burst(0.06, 900), 0.5);
    death.Add(Voice(cry), 1, 0.02);
    death.Add(Burst(0.22, 150, 1.2), 0.55, kFallSeconds);
    // Cloth moves a little before the body lands, and the debris below follows just after.
    death.Add(Rustle(0.2), 0.15, kFallSeconds - 0.04);
    death.Add(Debris(0.16, 5, 1700), 0.15, kFallSeconds + 0.02);
    return death.Reverb(0.5, 0.15);
}

/// A helmet rung like a bell: bright enough to be heard through the player's own fire.
Sound Headshot() {
    Sound hit = Clang(0.45, 2100);
    hit.Add(Chime(Pitch("A6"), 0), 0.6);
    hit.Add(Burst(0.03, 3500), 0.8);
    hit.Add(Thump(0.12, 320, 130), 0.7);
    return hit.Drive(1.5).Reverb(0.4, 0.12);
}

Sound Ricochet() {
    Sound hit = Clang(0.26, 830);
    hit.Add(Clack(1900), 0.9);
    // So narrow a band keeps little of the noise's strength, so it is normalised before the mix to
    // make its gain of 0.25 mean something.
    hit.Add(Noise(0.25).BandPass(Glide(4300, 2000, 0.25), 25).Swell(0.12).Normalised(), 0.25, 0.01);
    return hit.Drive(1.6);
}

Sound RocketLaunch() {
    Sound launch = Thump(0.25, 190, 65).Add(Burst(0.14, 700, 0.7), 0.9);
    launch.Add(Whoosh(1.0, 500, 2400, 0.2), 0.8);
    launch.Add(Rumble(1.3, 900), 0.6);
    launch.Add(Debris(0.7, 40, 2600), 0.18, 0.05);
    return launch.Drive(1.8).Reverb(0.7, 0.15);
}

Sound RocketBlast() {
    return Blast(1.9).Add(Debris(1.1, 36, 1900), 0.14, 0.2).Reverb(1.1, 0.18);
}

Sound GearDestroyed() {
    Sound wreck = Blast(0.9).Add(Clang(0.5, 610), 0.45);
    // The pitch drops from 620 to 90 and is shaken 23 times a second, like a machine running down.
    wreck.Add(Saw(0.8, Wobble(Glide(620, 90, 0.7), 0.06, 23)).BandPass(900).Decay(0.03), 0.7, 0.04);
    wreck.Add(Debris(0.6, 18, 3200), 0.25, 0.1);
    return wreck.Drive(1.2).Reverb(0.6, 0.15);
}

/// The bang, then ringing ears for as long as the screen is white.
Sound Flashbang() {
    Sound bang = Blast(0.7).Add(Noise(0.09).HighPass(1800).Decay(), 0.9).Drive(1.5).Reverb(1.2, 0.2);
    // Two tones 6 Hz apart beat six times a second, which keeps the ringing from being a flat
    // whistle.
    const Sound ringing = Sine(2.7, 3150).Add(Sine(2.7, 3156), 0.5);
    // Added after the drive and the reverb, so the ringing is neither distorted nor given an echo.
    return bang.Add(ringing.Sustain(0.25, 2.4), 0.035, 0.05);
}

Sound Footstep(double weight) {
    // A lighter step is higher as well as quieter: weight 0.85 moves the centre from 170 to 200.
    // The weight must be above 0.
    Sound step = Burst(0.12, 170 / weight, 1.4);
    step.Add(Burst(0.05, 800), 0.35);
    // A second, softer contact 0.045 s later, as the rest of the foot comes down.
    step.Add(Burst(0.09, 420, 1.2), 0.4, 0.045);
    step.Add(Debris(0.09, 12, 2800), 0.16, 0.01);
    return step.Gain(weight);
}

Sound Running() {
    constexpr int kSteps = 8;
    constexpr double kStepSeconds = 0.32;
    Sound run;
    for (int i = 0; i < kSteps; ++i) {
        // The random delay keeps the steps from sounding mechanical. It is drawn afresh for each
        // step and does not add up over the run.
        const double time = i * kStepSeconds + Dice().Float(0.01f, 0.025f);
        run.Add(Footstep(i % 2 == 0 ? 1 : 0.85), 1, time);
        run.Add(Rustle(0.24), 0.07, time + 0.12);
        run.Add(Clack(Dice().Float(2000, 2800)), 0.04, time + 0.08);
    }
    // Eight whole beats make 2.56 s, so the first step follows the last at the usual spacing. An
    // even count also keeps heavy and light steps alternating across the seam.
    return run.Looped(kSteps * kStepSeconds);
}

/// Driven, so that its overtones carry it on a speaker with no bass.
Sound Heartbeat() {
    const auto beat = [](double pitch) {
        // The tone starts at 1.7 times its pitch and sinks to it, from about 88 to 52 for the
        // first beat.
        return Sine(0.24, Settle(pitch * 1.7, pitch, 0.08)).Decay(0.012).Drive(2.2).Add(Burst(0.1, 170, 2), 0.3);
    };
    // The second beat is higher and weaker. One pair every 0.86 s makes about 70 a minute.
    return beat(52).Add(beat(62), 0.7, 0.24).LowPass(500).Looped(0.86);
}

/// Six rotors at slightly different speeds. Two equally long stretches, each fading into the next, make the loop.
Sound Rotors() {
    constexpr double kLoopSeconds = 2;
    constexpr double kLength = 2 * kLoopSeconds;
    Sound blades;
    // Pitches this close drift in and out of step, and each wobbles at its own random rate, so the
    // drone does not settle into one steady chord.
    for (const double pitch : {148.0, 151.5, 156.0, 159.5, 163.0, 170.5})
        blades.Add(Saw(kLength, Wobble(pitch, 0.008, Dice().Float(0.5f, 2))), 0.2);
    Sound drone = blades.BandPass(650, 0.6).LowPass(3200);
    drone.Add(Noise(kLength).BandPass(1700, 0.8).Gain(Wobble(1, 0.5, 26)), 0.14);
    drone.Add(Sine(kLength, Wobble(1890, 0.004, 1.5)), 0.012);
    // Where the stretches overlap, the two gains are a sine and a cosine, whose squares sum to 1:
    // at 0.5 s they are 0.38 and 0.92. The loudness therefore holds steady, and both ends of the
    // sound are silent.
    const auto crossfade = [](double time) { return std::sin(std::numbers::pi * time / kLength); };
    return drone.Gain(crossfade).Looped(kLoopSeconds);
}

}  // namespace

void RecordBattle(Studio& studio) {
    studio.Effect("HitDie", -16, [] { return Death(kGrunt); });
    studio.Effect("Die2", -17, [] { return Death(kYell); });
    studio.Effect("Die3", -16, [] { return Death(kGroan); });
    studio.Effect("Headshot", -15, Headshot);
    studio.Effect("HitFe", -18, Ricochet);
    studio.Effect("HitFeiJi", -11, GearDestroyed);
    studio.Effect("HuoJianHit", -14, RocketLaunch);
    studio.Effect("HuoJianBaoZa", -10, RocketBlast);
    studio.Effect("FlashBomb", -11.5, Flashbang);

    // The recorders given to `Loop` each finish with `Looped`, which sets the length that repeats.
    studio.Loop("Run", -25, Running);
    studio.Loop("Hp", -23, Heartbeat);
    studio.Loop("FeiJIFeixing", -28, Rotors);
}

}  // namespace bake
