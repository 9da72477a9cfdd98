// The calls that open and close a battle and cheer a run of kills.

#include <fmt/format.h>

#include "bake/sounds/foley.h"
#include "bake/sounds/instruments.h"
#include "bake/sounds/studio.h"

namespace bake {
namespace {

Sound CallToArms() {
    constexpr double kStep = 0.11;
    Sound call = Roll(3 * kStep).Gain(0.4);
    call.Add(Play(Brass, "-:3 D3+A3+D4 - D3+A3+D4 A3+D4+A4:6", kStep), 0.5);
    call.Add(Play(Timpani, "-:3 D2:2 A1 D2:6", kStep), 0.6);
    call.Add(Cymbal(1.4), 0.2, 6 * kStep);
    return call.Reverb(1.2, 0.3);
}

Sound Victory() {
    constexpr double kStep = 0.105;
    Sound fanfare = Play(Brass, "A4 A4 A4 D5:3 A4:2 D5 F5:3 E5:2 G5 F#5+A5:12", kStep).Gain(0.7);
    fanfare.Add(Play(Brass, "-:3 D3+A3+F#4:6 Bb2+F4+Bb4:3 C3+G4+C5:3 D3+A3+F#4+D5:12", kStep), 0.35);
    fanfare.Add(Play(Timpani, "-:3 D2:6 Bb1:3 C2:3 D2:8", kStep), 0.55);
    fanfare.Add(Beat(Snare(), "xxxX..x.xX.xXxxX", kStep), 0.35);
    fanfare.Add(Cymbal(2.2), 0.3, 15 * kStep);
    fanfare.Add(Sparkle(1), 0.12, 15 * kStep);
    return fanfare.Reverb(1.6, 0.3);
}

Sound Defeat() {
    constexpr double kStep = 0.16;
    Sound lament = Play(Brass, "A3:3 G3 F3:2 E3:2 D3:8", kStep).LowPass(1400);
    lament.Add(Play(Strings, "D3+F4:4 A2+C#4:4 D2+A3+D4+F4:8", kStep), 0.4);
    lament.Add(Play(Timpani, "D2:4 A1:4 D2:8", kStep), 0.5);
    lament.Add(Rumble(2, 500), 0.25, 8 * kStep);
    return lament.Reverb(1.8, 0.35);
}

/// Each rank is the same call a step further up the scale, so that every one is heard above the one before; every
/// second rank runs up a note more on the way to its chord.
Sound KillStreak(int rank) {
    constexpr int kScale[] = {0, 2, 3, 5, 7, 8, 10, 12};
    constexpr const char* kRuns[] = {"A3 D4+A4:4", "A3 C4 D4+A4:5", "A3 C4 D4 D4+A4+D5:6", "A3 C4 D4 F4 D4+A4+D5:7"};
    constexpr double kStep = 0.065;
    const int semitones = kScale[rank];
    const char* run = kRuns[rank / 2];
    const double climax = kStep * (1 + rank / 2);

    Sound call = Play(Brass, run, kStep, semitones).Gain(0.6);
    call.Add(Play(Chime, run, kStep, semitones + 12), 0.25);
    call.Add(Timpani(Transposed(Pitch("D2"), semitones), 0), 0.5, climax);
    call.Add(Snare(), 0.3, climax);
    call.Add(Cymbal(0.7 + 0.12 * rank), 0.1 + 0.03 * rank, climax);
    return call.Drive(1.3).Reverb(0.9, 0.28);
}

}  // namespace

void RecordFanfares(Studio& studio) {
    // The waves and the display both play this one, at the same moment.
    studio.Effect("GameStart", -20, CallToArms);
    studio.Effect("Victory", -13, Victory);
    studio.Effect("Failure", -15, Defeat);

    constexpr int kRanks = 8;
    for (int rank = 0; rank < kRanks; ++rank) {
        const int kills = 3 + 2 * rank;
        studio.Effect(fmt::format("A{}", kills), -16 + 0.3 * rank, [rank] { return KillStreak(rank); });
    }
}

}  // namespace bake
