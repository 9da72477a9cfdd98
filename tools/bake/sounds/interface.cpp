// Buttons, upgrades and rewards. Whatever has a pitch climbs, and keeps to the key of D.

#include "bake/sounds/foley.h"
#include "bake/sounds/instruments.h"
#include "bake/sounds/studio.h"

namespace bake {
namespace {

/// Bells over a plucked string an octave down, in a small bright hall.
Sound Jingle(std::string_view score, double stepSeconds) {
    // Both layers play the same score at the same pace, so they stay together. Normalising at the
    // end lets callers balance a jingle by gain alone, whatever its notes.
    Sound jingle = Play(Chime, score, stepSeconds);
    jingle.Add(Play(Pluck, score, stepSeconds, -12), 0.55);
    return jingle.Reverb(0.8, 0.25).Normalised();
}

Sound Click() {
    Sound click = Burst(0.014, 2800, 1.5).Gain(0.6);
    click.Add(Thump(0.05, 900, 480), 0.8);
    return click.Add(Burst(0.03, 1300, 3), 0.35, 0.016);
}

Sound CoinShower(int coins, double seconds) {
    Sound shower;
    for (int i = 0; i < coins; ++i) {
        // The share runs from 0 to just under 1 and sets both pitch and start. In a shower of 9
        // over 0.45 s, the coin with i = 3 gets a third: about 2683 Hz and 0.15 s, before the dice
        // shift them.
        const double share = static_cast<double>(i) / coins;
        const double pitch = 2300 * (1 + 0.5 * share) * Dice().Float(0.92f, 1.08f);
        shower.Add(Coin(pitch), Dice().Float(0.5f, 1), seconds * share + Dice().Float(0, 0.015f));
    }
    return shower.Reverb(0.4, 0.15).Normalised();
}

Sound Ratchet(int teeth) {
    Sound ratchet;
    // Three teeth clack at 0, 0.035 and 0.07 s, so the jingle in `Upgrade`, at 0.08 s, follows the
    // last of them.
    for (int i = 0; i < teeth; ++i) ratchet.Add(Clack(1300 + 220 * i), 1, 0.035 * i);
    return ratchet.Normalised();
}

Sound CardTurn() {
    // The burst lands at 0.1 s, and the card sounds start their jingles at that same moment, so
    // the two must move together.
    return Whoosh(0.13, 900, 4200, 0.7).Gain(0.5).Add(Burst(0.035, 2100), 0.7, 0.1);
}

Sound Upgrade() {
    return Ratchet(3).Gain(0.6).Add(Jingle("D5 A5 D6:2", 0.06), 1, 0.08);
}

Sound GunLevelUp() {
    Sound sound = Clang(0.5, 880).Gain(0.6).Add(Thump(0.2, 200, 80), 0.6);
    sound.Add(Jingle("D5 F#5 A5 D6 F#6+A6:4", 0.065), 1, 0.08);
    // The jingle's four single notes take 0.26 s from 0.08, so its last chord falls at 0.34,
    // together with the brass.
    sound.Add(Play(Brass, "D4+F#4+A4:5", 0.08), 0.22, 0.34);
    return sound.Add(Sparkle(0.5), 0.18, 0.36);
}

Sound EffectOn() {
    Sound sound = Clack(1400).Add(Saw(0.28, Glide(150, 590, 0.22)).LowPass(Glide(500, 4500, 0.25), 3).Swell(0.7), 0.4);
    return sound.Add(Jingle("A5+D6", 0.05), 0.7, 0.2);
}

Sound EffectOff() {
    // Mirrors `EffectOn`: pitch and cutoff fall instead of rising, and the swell peaks at 0.15 of
    // the length instead of 0.7.
    Sound sound = Clack(2200).Add(Saw(0.26, Glide(440, 110, 0.24)).LowPass(Glide(3000, 400, 0.25), 3).Swell(0.15), 0.4);
    return sound.Add(Clack(1000), 0.7, 0.17);
}

Sound PickUp() {
    return Sine(0.09, Glide(330, 760, 0.06)).Decay(0.006).Add(Rustle(0.1), 0.25).Add(Clack(2400), 0.2);
}

Sound SetDown() {
    return Thump(0.14, 300, 140).Add(Clack(1100), 0.7).Add(Clack(2100), 0.45, 0.055);
}

Sound Merge() {
    Sound sound = Whoosh(0.16, 600, 3600, 0.85).Gain(0.4);
    sound.Add(Clang(0.4, Pitch("D6")), 0.4, 0.12);
    sound.Add(Jingle("A5 D6 F#6+A6:3", 0.05), 1, 0.12);
    return sound.Add(Sparkle(0.4), 0.2, 0.2);
}

Sound FlyIn() {
    return Whoosh(0.16, 800, 3500, 0.7).Gain(0.3).Add(Jingle("A5 E6", 0.04), 1, 0.1);
}

Sound BoxOpens() {
    Sound sound = Clack(1700).Gain(0.6).Add(Clack(1100), 0.7, 0.07);
    sound.Add(Slide(0.2, 380, 820), 0.3, 0.1);
    sound.Add(Whoosh(0.3, 300, 3000, 0.8), 0.35, 0.04);
    sound.Add(Thump(0.35, 170, 60), 0.7, 0.28);
    sound.Add(Jingle("D5 F#5 A5 D6 E6 F#6 A6:6", 0.04), 1, 0.28);
    // The strings take 0.22 s to reach full level, so they enter slightly ahead of the thump and
    // jingle at 0.28.
    sound.Add(Play(Strings, "D4+A4+F#5", 0.45), 0.16, 0.25);
    return sound.Add(Sparkle(0.7), 0.2, 0.45);
}

Sound BoxLands() {
    Sound sound = Whoosh(0.2, 2200, 450, 0.75).Gain(0.35);
    sound.Add(Thump(0.28, 190, 70), 0.9, 0.17);
    sound.Add(Burst(0.14, 380, 3), 0.7, 0.17);
    sound.Add(Debris(0.16, 7, 2200), 0.25, 0.19);
    return sound.Add(Jingle("A4 D5 A5:3", 0.08), 0.7, 0.26);
}

Sound Till() {
    Sound sound = Ratchet(2).Gain(0.6).Add(Jingle("A5 D6+F#6:3", 0.07), 1, 0.06);
    return sound.Add(CoinShower(4, 0.2), 0.45, 0.14);
}

Sound GoldCard() {
    return CardTurn().Add(Jingle("D5 F#5 A5:2", 0.06), 0.9, 0.1).Add(CoinShower(5, 0.25), 0.45, 0.14);
}

Sound DiamondCard() {
    return CardTurn().Add(Jingle("A5 D6 F#6 A6:4", 0.055), 0.9, 0.1).Add(Sparkle(0.6), 0.35, 0.18);
}

}  // namespace

// The studio hands each recipe to the bakery as a job, with its level in decibels. The name picks
// the file and also seeds the dice, so renaming an effect changes its random details.
void RecordInterface(Studio& studio) {
    studio.Effect("Clik", -24, Click);
    studio.Effect("GetMoney", -19, [] { return CoinShower(9, 0.45); });
    studio.Effect("Buy", -18, Till);
    studio.Effect("Upgrade", -17, Upgrade);
    studio.Effect("LevelUp", -15, GunLevelUp);
    studio.Effect("CutGun", -19, EffectOn);
    studio.Effect("Unlock", -21, EffectOff);

    studio.Effect("TakeUp", -22, PickUp);
    studio.Effect("CompuseEquip", -19, SetDown);
    studio.Effect("ColorCompose", -16, Merge);
    studio.Effect("FlyDing", -21, FlyIn);

    studio.Effect("obtaiBox", -16, BoxLands);
    studio.Effect("BoxOpen", -15, BoxOpens);
    studio.Effect("OpenCard", -18, [] { return CardTurn().Add(Jingle("D5 A5:2", 0.07), 0.9, 0.1); });
    studio.Effect("level2card", -17, GoldCard);
    studio.Effect("level3card", -17, DiamondCard);
}

}  // namespace bake
