// Shots, and the handling of guns.

#include "bake/sounds/foley.h"
#include "bake/sounds/studio.h"

namespace bake {
namespace {

/// What tells one gun's report from another's.
struct Report {
    const char* name;
    double level;
    double crack;        ///< How much of the bullet's snap is heard.
    double bark;         ///< The barrel's own note.
    double bodySeconds;  ///< Of the gases leaving the muzzle.
    double thump;        ///< The note felt in the chest.
    double action;       ///< The pitch of the action cycling; 0 for a gun worked by hand, or too far off.
    double tailSeconds;
    double echoDelay;
};

// Guns that fire fast are quieter and shorter, so that a burst is no louder than a single heavy shot.
// clang-format off
constexpr Report kReports[] = {
    // name                   level crack  bark  body thump action tail  echo
    {"guns/pistol_shot",      -13.0, 0.8, 1250, 0.16,  105, 2300, 0.60, 0.085},
    {"guns/magnum_shot",      -10.5, 0.9,  720, 0.32,   70, 1500, 1.20, 0.130},
    {"guns/smg_shot",         -15.0, 0.6, 1600, 0.11,  125, 2800, 0.40, 0.060},
    {"guns/rifle_shot",       -13.5, 1.0,  900, 0.18,   88, 1900, 0.70, 0.095},
    {"guns/machine_gun_shot", -13.0, 0.8,  560, 0.21,   68, 1150, 0.75, 0.110},
    {"guns/shotgun_shot",     -10.0, 0.5,  400, 0.42,   56,    0, 1.20, 0.120},
    {"guns/sniper_shot",       -10.5, 1.4,  620, 0.40,   52,    0, 2.20, 0.260},
};
constexpr Report kEnemyRifle =
    {"guns/enemy_shot",       -20.0, 0.5,  780, 0.13,  120,    0, 0.70, 0.140};
constexpr Report kMarksman =
    {"Spnie",                 -12.0, 1.6, 1000, 0.26,   75,    0, 1.70, 0.210};
// clang-format on

Sound Shot(const Report& report) {
    const double body = report.bodySeconds;
    Sound muzzle = Noise(body).LowPass(Settle(9000, report.bark * 1.4, body / 3)).Decay().Normalised();
    muzzle.Add(Burst(body * 0.9, report.bark, 2), 0.8);
    muzzle.Add(Burst(body * 1.2, report.thump * 2.6, 1.5), 0.6);
    muzzle.Add(Thump(body * 1.1, report.thump * 2.8, report.thump), 0.7);

    Sound shot = muzzle.Drive(3.5).Gain(Settle(1, 0.45, body * 0.6));
    shot.Add(Noise(0.018).HighPass(2500).Decay(0.0001), report.crack * 0.6);
    shot = shot.Echo(report.echoDelay, 0.13, 2);
    if (report.action > 0) shot.Add(Clack(report.action), 0.17, 0.045);
    shot.Add(Rumble(report.tailSeconds, report.bark * 3), 0.26, 0.015);
    return shot.Reverb(report.tailSeconds * 0.7, 0.12).Drive(1.3);
}

/// Distance takes off the treble and the weight, which keeps incoming fire apart from the player's own.
Sound DistantShot(const Report& report) {
    return Shot(report).LowPass(3400).HighPass(160).Reverb(0.6, 0.3);
}

Sound BulletPassing() {
    Sound whiz = Whoosh(0.24, 4200, 900, 0.3);
    return whiz.Add(Noise(0.24).BandPass(Glide(3300, 1300, 0.24), 18).Swell(0.3).Normalised(), 0.6);
}

Sound MagazineOut() {
    Sound sound = Clack(2600).Gain(0.7);
    sound.Add(Slide(0.15, 1900, 1100), 0.4, 0.03);
    sound.Add(Clack(1250), 0.45, 0.16);
    return sound.Add(Rustle(0.22), 0.15, 0.12);
}

Sound MagazineIn() {
    Sound sound = Slide(0.08, 1000, 1700).Gain(0.35);
    sound.Add(Clack(950), 1, 0.07);
    sound.Add(Thump(0.1, 260, 130), 0.5, 0.07);
    return sound.Add(Clack(2700), 0.55, 0.105);
}

/// An action drawn back and driven home.
Sound Cycle(double pitch, double strokeSeconds) {
    Sound sound = Clack(pitch * 1.6).Gain(0.4);
    sound.Add(Slide(strokeSeconds, pitch, pitch * 1.7), 0.4, 0.01);
    sound.Add(Clack(pitch * 1.25), 0.75, strokeSeconds);
    sound.Add(Slide(strokeSeconds * 0.7, pitch * 1.7, pitch), 0.4, strokeSeconds * 1.6);
    sound.Add(Clack(pitch * 0.8), 1, strokeSeconds * 2.3);
    return sound.Add(Thump(0.1, pitch / 4, pitch / 8), 0.45, strokeSeconds * 2.3);
}

Sound ShellIn() {
    Sound sound = Slide(0.07, 800, 1300).Gain(0.4);
    sound.Add(Burst(0.07, 520, 5), 0.8, 0.06);
    sound.Add(Clack(1800), 0.7, 0.075);
    return sound.Add(Clang(0.12, 3100), 0.1, 0.08);
}

Sound Draw() {
    Sound sound = Rustle(0.24).Gain(0.45);
    sound.Add(Whoosh(0.22, 400, 1300), 0.35);
    sound.Add(Clack(1300), 0.7, 0.17);
    return sound.Add(Clack(2400), 0.5, 0.23);
}

Sound Holster() {
    Sound sound = Clack(2200).Gain(0.4);
    sound.Add(Rustle(0.26), 0.5, 0.02);
    sound.Add(Whoosh(0.2, 1100, 350), 0.35, 0.02);
    return sound.Add(Burst(0.12, 240, 1.5), 0.7, 0.19);
}

}  // namespace

void RecordGuns(Studio& studio) {
    for (const Report& report : kReports) studio.Effect(report.name, report.level, [&] { return Shot(report); });
    studio.Effect(kEnemyRifle.name, kEnemyRifle.level, [] { return DistantShot(kEnemyRifle); });
    studio.Effect(kMarksman.name, kMarksman.level, [] { return Shot(kMarksman).Add(BulletPassing(), 0.3, 0.04); });
    studio.Effect("BulletFly", -20, [] { return DistantShot(kEnemyRifle).Add(BulletPassing(), 0.35, 0.05); });

    studio.Effect("guns/mag_out", -22, MagazineOut);
    studio.Effect("guns/mag_in", -19, MagazineIn);
    studio.Effect("guns/bolt", -19, [] { return Cycle(1500, 0.1); });
    studio.Effect("guns/pump", -18, [] { return Cycle(900, 0.11); });
    studio.Effect("guns/shell_in", -21, ShellIn);
    studio.Effect("guns/draw", -22, Draw);
    studio.Effect("guns/holster", -24, Holster);
    studio.Effect("ChooseGun", -19, [] { return Rustle(0.14).Gain(0.3).Add(Cycle(1200, 0.07), 1, 0.02); });
}

}  // namespace bake
