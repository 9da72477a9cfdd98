/*
 * Builds the instruments as recipes over the synthesiser's saws, sines, noise and filters, and
 * turns text scores and drum patterns into mixed sounds. The pitched players share the signature
 * of `Instrument`, so `Play` can take them as an argument; it cuts a score up with `Split`, finds
 * frequencies with `Pitch` and `Transposed`, and mixes the notes along a running clock. Saws,
 * noise and several strengths draw on the thread's shared `Dice()`, so adding or moving a call
 * changes the random details that follow.
 */
#include "bake/sounds/instruments.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bake/sounds/foley.h"

namespace bake {
namespace {

/// Three players who are never quite in tune with each other.
Sound Section(double pitch, double seconds, double spread) {
    Sound section;
    for (const double offset : {-1.0, 0.0, 1.0}) {
        // At 440 Hz and a spread of 0.005 the players sit at 437.8, 440 and 442.2 Hz. Their
        // vibrato differs too, at 4.7, 5.2 and 5.7 swings a second, so they keep drifting against
        // each other.
        const Curve intonation = Wobble(pitch * (1 + spread * offset), 0.003, 5.2 + 0.5 * offset);
        section.Add(Saw(seconds, intonation), offset == 0 ? 0.5 : 0.25);
    }
    return section;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

}  // namespace

Sound Brass(double pitch, double seconds) {
    constexpr double kRelease = 0.09;
    // The tone opens as the breath arrives, and mellows while the note is held.
    const auto brightness = [=](double time) {
        // For A4 the cutoff starts at 528 Hz, peaks near 3200 Hz after some 80 ms and sinks
        // towards 1828 Hz.
        return pitch * 1.2 + (1 - std::exp(-time / 0.03)) * (1300 + 2200 * std::exp(-time / 0.25));
    };
    // Half the release lies past the note's end, so the fade straddles it; `Strings` adds the
    // whole release and starts to fade only when the note is over.
    Sound tone = Section(pitch, seconds + kRelease / 2, 0.005).LowPass(brightness, 1.1);
    tone.Add(Burst(0.06, 1400), 0.08);
    return tone.Gain(Settle(1, 0.75, 0.6)).Sustain(0.015, kRelease);
}

Sound Strings(double pitch, double seconds) {
    constexpr double kRelease = 0.45;
    return Section(pitch, seconds + kRelease, 0.008).LowPass(2000).HighPass(160).Sustain(0.22, kRelease);
}

Sound Bass(double pitch, double seconds) {
    // The high-pass thins the saw's own fundamental, and the sine then supplies a clean one.
    Sound tone = Saw(seconds, pitch).LowPass(Settle(1700, 380, 0.2), 1.3).HighPass(pitch * 1.6);
    tone.Add(Sine(seconds, pitch), 0.6);
    return tone.Drive(1.4).Gain(Settle(1, 0.7, 0.3)).Sustain(0.004, 0.04);
}

Sound Pluck(double pitch, double seconds) {
    return Section(pitch, seconds + 0.4, 0.004).LowPass(Settle(5500, pitch * 1.5, 0.16), 1.2).Decay(0.002);
}

Sound Chime(double pitch, double seconds) {
    constexpr double kHighestHeard = 15000;
    struct Overtone {
        double ratio, gain, ring;
    };
    constexpr Overtone kOvertones[] = {{1, 0.6, 1},       {1.004, 0.25, 0.9}, {2, 0.25, 0.6},
                                       {3.01, 0.14, 0.4}, {4.17, 0.12, 0.22}, {5.43, 0.08, 0.12}};
    Sound chime = Burst(0.012, 4500).Gain(0.15);
    for (const auto [ratio, gain, ring] : kOvertones) {
        if (pitch * ratio < kHighestHeard) chime.Add(Sine((seconds + 0.55) * ring, pitch * ratio).Decay(0.001), gain);
    }
    return chime;
}

Sound Timpani(double pitch, double seconds) {
    Sound drum = Burst(0.08, 500, 0.7).Gain(0.6);
    for (const double ratio : {1.0, 1.5, 1.98, 2.44, 2.9}) {
        const Curve skin = Settle(pitch * ratio * 1.12, pitch * ratio, 0.08);
        drum.Add(Sine((seconds + 0.8) / ratio, skin).Decay(0.002), 1 / ratio);
    }
    return drum.Drive(1.3);
}

Sound Kick() {
    return Thump(0.34, 150, 48).Add(Burst(0.02, 2600), 0.25).Drive(1.6);
}

Sound Snare() {
    Sound snare = Noise(0.3).HighPass(1100).LowPass(8000).Decay().Normalised();
    snare.Add(Thump(0.16, 260, 185), 0.8);
    snare.Add(Burst(0.1, 900), 0.4);
    return snare.Drive(1.8);
}

Sound HiHat(double seconds) {
    return Noise(seconds).HighPass(7000).LowPass(13000).Decay().Normalised();
}

Sound Cymbal(double seconds) {
    Sound cymbal = Noise(seconds).HighPass(3500).Gain(0.5);
    for (int i = 0; i < 10; ++i) cymbal.Add(Noise(seconds).BandPass(Dice().Float(2800, 9500), 40), 1.5);
    return cymbal.LowPass(Glide(13000, 6000, seconds)).Decay(0.003).Normalised();
}

Sound Roll(double seconds) {
    constexpr double kStrokeSeconds = 0.0417;
    Sound roll;
    // Three strokes fit a step of 0.125 s. Stopping half a stroke early keeps a rounding error in
    // the sum from adding one at the very end: 0.5 s gets 12.
    for (double time = 0; time < seconds - kStrokeSeconds / 2; time += kStrokeSeconds)
        roll.Add(Snare(), (0.2 + 0.8 * time / seconds) * Dice().Float(0.8f, 1), time);
    return roll.Normalised();
}

Sound Sparkle(double seconds) {
    constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
    constexpr double kGlintSeconds = 0.028;
    Sound sparkle;
    for (double time = 0; time < seconds; time += kGlintSeconds) {
        const double pitch = Transposed(Pitch("D7"), kPentatonic[Dice().Int(0, std::ssize(kPentatonic))]);
        sparkle.Add(Sine(0.25, pitch).Decay(0.002), (1 - time / seconds) * Dice().Float(0.4f, 1), time);
    }
    return sparkle.Normalised();
}

double Pitch(std::string_view note) {
    // A letter's place in the string is its distance above C in semitones, with dots for the black
    // keys. Bb2 gives 11 - 9 - 1 + 12 * (2 - 4) = -23 semitones from A4, or 116.5 Hz.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    const std::size_t letter = kSemitones.find(note.front());
    if (letter == std::string_view::npos || note.size() < 2) throw std::runtime_error("no note: " + std::string(note));
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int octave = note.back() - '0';
    return Transposed(440, static_cast<int>(letter) - 9 + accidental + 12 * (octave - 4));
}

double Transposed(double pitch, int semitones) {
    return pitch * std::exp2(semitones / 12.0);
}

Sound Play(Instrument instrument, std::string_view score, double stepSeconds, int semitones) {
    Sound performance;
    double time = 0;
    for (const std::string& word : Split(score, ' ')) {
        // A bar line must stand between spaces: in "|D4" it would reach `Pitch`, which throws.
        if (word == "|") continue;
        const auto parts = Split(word, ':');
        const double seconds = stepSeconds * (parts.size() > 1 ? std::stoi(parts[1]) : 1);
        for (const std::string& note : Split(parts[0], '+')) {
            if (note != "-") performance.Add(instrument(Transposed(Pitch(note), semitones), seconds), 1, time);
        }
        // Time moves on once a word, so the notes of a chord start together, and whatever rings on
        // is mixed under the next word. A rest at the end adds no silence.
        time += seconds;
    }
    return performance;
}

Sound Beat(const Sound& drum, std::string_view pattern, double stepSeconds) {
    constexpr double kSoft = 0.4;
    Sound beat;
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.') continue;
        // Any letter other than "X" and "." counts as soft.
        const double force = (pattern[step] == 'X' ? 1 : kSoft) * Dice().Float(0.88f, 1);
        beat.Add(drum, force, static_cast<double>(step) * stepSeconds);
    }
    return beat;
}

}  // namespace bake
