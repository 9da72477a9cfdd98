// The hub's theme: a march in D minor, of three strains of eight bars.

#include <cmath>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "bake/sounds/foley.h"
#include "bake/sounds/instruments.h"
#include "bake/sounds/studio.h"

namespace bake {
namespace {

constexpr double kStep = 0.125;  // A sixteenth at 120 beats a minute.
// A bar lasts 2 s, a strain 16 s and the whole theme 48 s.
constexpr double kBar = 16 * kStep;
constexpr int kBarsInStrain = 8;
constexpr double kStrain = kBarsInStrain * kBar;

// The root goes to the bass and timpani. The other three notes stay between G3 and G4 in every
// chord below, so the strings move by small steps.
struct Chord {
    const char* root;
    const char* low;
    const char* middle;
    const char* high;
};

constexpr Chord kDm{"D2", "A3", "D4", "F4"};
constexpr Chord kBb{"Bb1", "Bb3", "D4", "F4"};
constexpr Chord kC{"C2", "G3", "C4", "E4"};
constexpr Chord kF{"F2", "A3", "C4", "F4"};
constexpr Chord kGm{"G1", "Bb3", "D4", "G4"};
constexpr Chord kA{"A1", "A3", "C#4", "E4"};

// Each bar of a tune, the bass line and each drum pattern must fill 16 steps. `Play` counts only
// the lengths and skips the bar lines, so one wrong count shifts all that follows it.
struct Strain {
    Chord chords[kBarsInStrain];
    Instrument soloist;
    const char* tune;
    const char* bass;  ///< One bar, written on C2.
    const char* kick;
    const char* snare;
    const char* hiHat;
};

constexpr Strain kStrains[] = {
    {.chords = {kDm, kDm, kBb, kC, kDm, kDm, kGm, kA},
     .soloist = Brass,
     .tune = "D4:3 D4 A4:6 G4:2 F4:2 G4:2 | A4:6 F4:2 D4:6 -:2 | D4:3 D4 Bb4:6 A4:2 G4:2 F4:2 | G4:6 E4:2 C4:6 -:2 | "
             "D4:3 D4 A4:6 G4:2 A4:2 C5:2 | D5:6 C5:2 A4:6 -:2 | Bb4:4 A4:2 G4:4 F4:2 G4:4 | E4:6 G4:2 A4:6 -:2",
     .bass = "C2:2 - C2 C2:2 C2:2 - C2 C2:2 G2:2 C2:2",
     .kick = "X.....X...X.....",
     .snare = "....X..x....X.xx",
     .hiHat = "X.x.X.x.X.x.X.x."},
    {.chords = {kBb, kF, kC, kDm, kBb, kF, kGm, kA},
     .soloist = Brass,
     .tune = "F5:6 D5:2 Bb4:4 D5:4 | C5:6 A4:2 F4:4 A4:2 C5:2 | E5:6 D5:2 C5:4 E5:4 | D5:12 A4:2 D5:2 | "
             "F5:6 G5:2 F5:4 D5:4 | C5:6 F5:2 C5:4 A4:4 | Bb4:4 D5:4 G5:4 F5:4 | E5:8 C#5:4 A4:4",
     .bass = "C2:2 C2:2 C3 C2 C2:2 C2:2 C2:2 C3:2 G2:2",
     .kick = "X.....X.X.X.....",
     .snare = "....X....x..X..x",
     .hiHat = "XxXxXxXxXxXxXxXx"},
    {.chords = {kDm, kDm, kBb, kBb, kGm, kGm, kA, kA},
     .soloist = Chime,
     .tune = "D5:4 A5:8 G5:2 F5:2 | E5:4 F5:4 D5:8 | D5:4 Bb5:8 A5:2 G5:2 | F5:16 | "
             "G5:4 D6:8 C6:2 Bb5:2 | A5:4 Bb5:4 G5:8 | A5:6 G5:2 E5:8 | C#5:8 E5:8",
     .bass = "C2:6 C2:4 -:4 C2:2",
     .kick = "X.........X.....",
     .snare = "........x.....xx",
     .hiHat = "..x...x...x...x."},
};
constexpr double kLength = std::size(kStrains) * kStrain;

// Tracks stay apart until the mixing desk gives each its gain, place and share of the hall.
struct Tracks {
    Sound tune, bass, stringsLeft, stringsRight, arpeggio, kick, snare, hiHat, cymbal, timpani;
};

int SemitonesAboveC2(const char* note) {
    // Rounding removes the floating-point error of the logarithm. A root below C2 gives a negative
    // shift: G1 is -5.
    return static_cast<int>(std::lround(12 * std::log2(Pitch(note) / Pitch("C2"))));
}

void PlayBar(Tracks& tracks, const Strain& strain, const Chord& chord, double time) {
    const std::string held = fmt::format("{}+{}+{}:16", chord.low, chord.middle, chord.high);
    // Dm gives "A3:2 D4 F4:2 D4 A3:2 F4:2 D4 A3:2 D4 F4:2", which adds up to 16 steps.
    const std::string broken =
        fmt::format("{0}:2 {1} {2}:2 {1} {0}:2 {2}:2 {1} {0}:2 {1} {2}:2", chord.low, chord.middle, chord.high);
    // The same chord is rendered twice because the saws start at random phases: left and right
    // then differ and sound wide.
    tracks.stringsLeft.Add(Play(Strings, held, kStep), 1, time);
    tracks.stringsRight.Add(Play(Strings, held, kStep), 1, time);
    tracks.arpeggio.Add(Play(Pluck, broken, kStep), 1, time);
    tracks.bass.Add(Play(Bass, strain.bass, kStep, SemitonesAboveC2(chord.root)), 1, time);
    tracks.kick.Add(Beat(Kick(), strain.kick, kStep), 1, time);
    tracks.snare.Add(Beat(Snare(), strain.snare, kStep), 1, time);
    tracks.hiHat.Add(Beat(HiHat(0.09), strain.hiHat, kStep), 1, time);
}

void PlayStrain(Tracks& tracks, const Strain& strain, double start) {
    for (int bar = 0; bar < kBarsInStrain; ++bar) PlayBar(tracks, strain, strain.chords[bar], start + bar * kBar);
    tracks.tune.Add(Play(strain.soloist, strain.tune, kStep), 1, start);
    tracks.tune.Add(Play(strain.soloist, strain.tune, kStep, -12), 0.4, start);

    // A crash opens each strain, and a fill leads into the next.
    tracks.cymbal.Add(Cymbal(2.6), 1, start);
    tracks.timpani.Add(Timpani(Pitch(strain.chords[0].root), 0.6), 1, start);
    // The fill is 8 steps long and so ends with the strain; after the last strain it leads back
    // into the loop's start.
    tracks.timpani.Add(Play(Timpani, "A2:2 A2 A2 E2:2 A1:2", kStep), 0.6, start + kStrain - kBar / 2);
    tracks.snare.Add(Roll(kBar / 4), 0.6, start + kStrain - kBar / 4);
}

/// Places tracks between two speakers, with one hall behind them all.
class MixingDesk {
public:
    /// `pan` runs from -1 (left) to 1 (right).
    void Add(const Sound& track, double gain, double pan, double hall) {
        // The angle runs from 0 to a right angle, and as the squares of cosine and sine add up to
        // 1, a track keeps its power wherever it is panned. At the centre both sides get 0.707.
        const double angle = (pan + 1) * std::numbers::pi / 4;
        mix_.left.Add(track, gain * std::cos(angle));
        mix_.right.Add(track, gain * std::sin(angle));
        hall_.Add(track, gain * hall);
    }

    Stereo Loop(double seconds) const {
        // The hall joins before the loop is folded, so its tail also lands on the start. The two
        // room sizes give each side different echoes from one mono hall.
        return {Sound(mix_.left).Add(hall_.Room(1.7, 1.3)).Looped(seconds),
                Sound(mix_.right).Add(hall_.Room(1.7, 1.43)).Looped(seconds)};
    }

private:
    Stereo mix_;
    Sound hall_;
};

Stereo HubTheme() {
    Tracks tracks;
    double start = 0;
    for (const Strain& strain : kStrains) {
        PlayStrain(tracks, strain, start);
        start += kStrain;
    }

    MixingDesk desk;
    desk.Add(tracks.tune.Echo(3 * kStep, 0.16, 2), 0.62, 0, 0.3);
    desk.Add(tracks.bass, 0.3, 0, 0);
    desk.Add(tracks.stringsLeft, 0.11, -0.85, 0.3);
    desk.Add(tracks.stringsRight, 0.11, 0.85, 0.3);
    desk.Add(tracks.arpeggio, 0.42, -0.45, 0.2);
    // Adding to an empty sound delays the arpeggio by three steps, so a duller copy answers on the
    // other side.
    desk.Add(Sound().Add(tracks.arpeggio.LowPass(2200), 1, 3 * kStep), 0.18, 0.7, 0.2);
    desk.Add(tracks.kick, 0.55, 0, 0.02);
    desk.Add(tracks.snare, 0.42, 0.1, 0.2);
    desk.Add(tracks.hiHat, 0.17, 0.4, 0.05);
    desk.Add(tracks.cymbal, 0.2, -0.3, 0.2);
    desk.Add(tracks.timpani, 0.35, -0.15, 0.3);
    return desk.Loop(kLength);
}

}  // namespace

void RecordMusic(Studio& studio) {
    studio.Music("UIBg", -22, HubTheme);
}

}  // namespace bake
