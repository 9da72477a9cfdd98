#include "bake/guns/motions.h"

#include <algorithm>
#include <cmath>

#include "bake/guns/hands.h"

namespace bake {
namespace {

constexpr float kShellSeconds = 0.5f;
constexpr float kFrame = 1.0f / 60;
/// Not quite 0, so that the sound is passed, not started on, however the clip is entered.
constexpr float kFirstMoment = 0.001f;
constexpr Transform kChamber{{0, 0, 4}};

/// Moved in its parent's space and turned about its own origin.
Transform Nudged(const Transform& transform, Vec3 offset, Vec3 degrees = Vec3(0)) {
    return {transform.position + offset, transform.rotation * FromEuler(degrees), transform.scale};
}

Transform Vanished(Transform transform) {
    transform.scale = Vec3(0.01f);
    return transform;
}

/// Where the gun is in the view. The barrel is aimed at a near point under the line of sight: on the screen it then
/// points at the crosshair and shows its left side. A long barrel aimed so would reach across the middle of the
/// view, so it is turned to run more nearly along the line of sight, ending at `kLongestReach` right of it.
Transform Carried(const GunDesign& design) {
    constexpr Vec2 kLongestReach{0.1f, -0.13f};  // As slopes of the line from the eye to the muzzle.
    const bool pistol = design.handling == Handling::Pistol;
    const Vec3 position = (pistol ? Vec3(10.5f, -14.5f, 62) : Vec3(15.5f, -18, 61)) + design.carryOffset;
    const Vec3 aim = pistol ? Vec3(-6, -6, 130) : Vec3(-8, -9, 160);
    const Vec3 muzzle = position + glm::normalize(aim - position) * design.muzzle;
    if (muzzle.x >= kLongestReach.x * muzzle.z) return {position, LookRotation(aim - position)};
    const Vec3 reach{kLongestReach * muzzle.z, muzzle.z};
    return {position, LookRotation(reach - position)};
}

/// A turn of the barrel towards the middle of the view, made smaller for a long barrel so that its muzzle stays on the
/// right.
float Inwards(const GunDesign& design, float degrees) {
    constexpr float kShortBarrel = 26;
    return degrees * std::min(1.0f, kShortBarrel / design.muzzle);
}

/// The gun turned by `degrees` and placed so that its `point` is at `inView`.
Transform Presenting(Vec3 point, Vec3 inView, Vec3 degrees) {
    const Quat rotation = FromEuler(degrees);
    return {inView - rotation * point, rotation};
}

/// As `Presenting`, then turned out and down a degree at a time until the muzzle is clear of the crosshair: a long
/// barrel presented at the angle that shows a short gun's magazine would reach across the middle of the view.
Transform PresentingClear(const GunDesign& design, Vec3 point, Vec3 inView, Vec3 degrees) {
    constexpr Vec2 kClearOfSight{0.06f, -0.1f};  // As slopes of the line from the eye to the muzzle.
    constexpr int kMostDegrees = 40;
    Transform shown = Presenting(point, inView, degrees);
    for (int turn = 0; turn < kMostDegrees; ++turn) {
        const Vec3 muzzle = TransformPoint(shown.Matrix(), {0, 0, design.muzzle});
        const bool right = muzzle.x >= kClearOfSight.x * muzzle.z;
        const bool low = muzzle.y <= kClearOfSight.y * muzzle.z;
        if (right && low) break;
        degrees += Vec3(low ? 0 : 1, right ? 0 : 1, 0);
        shown = Presenting(point, inView, degrees);
    }
    return shown;
}

Transform ActionBack(const GunDesign& design) {
    return {{0, 0, -design.actionTravel}};
}

Motion Begin(const GunDesign& design, std::string name, float duration) {
    Motion motion = Stillness(design);
    motion.name = std::move(name);
    motion.duration = duration;
    return motion;
}

void AddNoise(Motion& motion, float time, std::string sound) {
    motion.events.push_back({time, "PlaySound2", std::move(sound)});
}

/// A loop in which the gun is at `place(phase)`, the phase running from 0 to two pi.
Motion Swaying(Motion motion, const std::function<Transform(float)>& place) {
    constexpr int kSteps = 32;
    motion.loop = true;
    motion.gun = {};
    for (int step = 0; step <= kSteps; ++step) {
        motion.gun.Key(motion.duration * step / kSteps, place(2 * kPi * step / kSteps), Ease::Linear);
    }
    return motion;
}

Motion Idle(const GunDesign& design) {
    return Swaying(Begin(design, "Daiji", 3.2f), [&](float phase) {
        const float breath = std::sin(2 * phase);
        const float drift = std::sin(phase);
        return Nudged(Carried(design), {0.15f * drift, 0.16f * breath, 0}, {-0.2f * breath, 0, 0.5f * drift});
    });
}

Motion Run(const GunDesign& design) {
    // The muzzle dips and swings inwards; a long one swings less, or it would sweep across the view.
    const float swing = -10 * std::min(1.0f, 40 / design.muzzle);
    const Vec3 lowered = design.handling == Handling::Pistol ? Vec3(-8, -6, 10) : Vec3(8, swing, 12);
    return Swaying(Begin(design, "Run", 0.7f), [&](float phase) {
        const float stride = std::sin(phase);
        const float step = std::cos(2 * phase);
        return Nudged(Carried(design), {-1 + 1.1f * stride, -1.5f + 0.55f * step, 0},
                      lowered + Vec3(0.9f * step, 2 * stride, 2 * stride));
    });
}

void EjectCase(Motion& motion, float time) {
    const Transform highest = Nudged(kChamber, {6, 7, -1}, {30, 70, 0});
    const Transform gone = Nudged(kChamber, {18, 8, -5}, {70, 160, 0});
    motion.round.Key(time, kChamber)
        .Key(time + 3 * kFrame, highest, Ease::Linear)
        .Key(time + 8 * kFrame, gone, Ease::Linear)
        .Key(time + 9 * kFrame, Vanished(gone))
        .Key(time + 10 * kFrame, Vanished(kChamber))
        .Key(time + 11 * kFrame, kChamber);
}

/// The left hand pulls the pump back and slams it home.
void WorkPump(Motion& motion, const GunDesign& design, float start, float end) {
    const float back = Lerp(start, end, 0.5f);
    motion.action.Key(start, {}).Key(back, ActionBack(design)).Key(end, {});
    motion.leftHand.Key(start, design.support).Key(back, ActionBack(design) * design.support).Key(end, design.support);
    AddNoise(motion, start, "guns/pump");
}

/// The right hand leaves the grip, lifts the bolt, draws it, closes it and comes back.
void WorkBolt(Motion& motion, const GunDesign& design, float start, float end) {
    const auto at = [&](float share) { return Lerp(start, end, share); };
    const Transform lifted{Vec3(0), FromEuler({0, 0, 65})};
    const Transform drawn = ActionBack(design) * lifted;
    const std::array<std::pair<float, Transform>, 5> steps{
        {{0.2f, {}}, {0.33f, lifted}, {0.5f, drawn}, {0.68f, lifted}, {0.8f, {}}}};
    motion.rightHand.Key(start, OnGrip(design));
    for (const auto& [share, bolt] : steps) {
        motion.action.Key(at(share), bolt);
        motion.rightHand.Key(at(share), bolt * OnKnob(design));
    }
    motion.rightHand.Key(end, OnGrip(design));
    // It makes a fist as it leaves the grip, so that no open hand is seen on the way to the knob.
    motion.fistOnKnob.emplace_back(start + kFrame, end - kFrame);
    AddNoise(motion, at(0.22f), "guns/bolt");
}

/// Tipped to the left, so that the bolt can be seen, and drawn in from the edge of the view only a little: nearer the
/// middle, a long gun that runs along the line of sight would stand upright on the screen, its butt towards the eye.
/// A reload, which is slower, draws it in `further` centimetres, so that the fist on the knob is seen whole; after a
/// shot the butt must stay out of sight.
Transform ShowingBolt(const GunDesign& design, float further = 0) {
    return Nudged(Carried(design), {-5 - further, -1.5f, 2}, {0, -4, 18});
}

Motion Shot(const GunDesign& design, float interval) {
    const bool selfLoading = design.handling == Handling::Pistol || design.handling == Handling::Automatic;
    Motion motion = Begin(design, "Kaiqiang", selfLoading ? 13 * kFrame : interval - 0.05f);
    const float end = motion.duration;
    const Transform carried = Carried(design);
    const float climb = design.handling == Handling::Pistol ? 6 : 1.3f;
    motion.events.push_back({kFirstMoment, "PlaySound", std::string(design.shotSound)});
    motion.gun.Key(2 * kFrame, Nudged(carried, Vec3(0.3f, 0, -2.4f) * design.kick, Vec3(-climb, 0, -1) * design.kick),
                   Ease::Out);
    if (selfLoading) {
        motion.action.Key(2 * kFrame, ActionBack(design), Ease::Out).Key(5 * kFrame, {});
        EjectCase(motion, kFrame);
    } else if (design.handling == Handling::PumpAction) {
        motion.gun.Key(end * 0.4f, Nudged(carried, {0, 0, -1}, {-2, 0, -3}))
            .Key(end * 0.65f, Nudged(carried, {0, -0.6f, -2}, {-3, -1, -8}));
        WorkPump(motion, design, end * 0.35f, end * 0.9f);
        EjectCase(motion, end * 0.52f);
    } else {
        motion.gun.Key(end * 0.32f, ShowingBolt(design))
            .Key(end * 0.58f, Nudged(ShowingBolt(design), {0, 0, -1.5f}, {-1, 0, 3}))
            .Key(end * 0.76f, ShowingBolt(design));
        WorkBolt(motion, design, end * 0.2f, end * 0.97f);
        EjectCase(motion, end * 0.56f);
    }
    motion.gun.Key(end, carried);
    return motion;
}

/// The left hand takes the magazine out of the view and brings up a full one, which is home at `end`.
void ChangeMagazine(Motion& motion, const GunDesign& design, float end) {
    const bool pistol = design.handling == Handling::Pistol;
    // A magazine behind the grip would lift the muzzle over the crosshair.
    const float pitch = design.magazineHold.z < design.grip.z ? -1 : -9;
    const Transform shown =
        pistol ? Presenting(design.magazineHold, {10, -31, 66}, {-16, -32, -26})
               : PresentingClear(design, design.magazineHold, {8, -27, 74}, {pitch, Inwards(design, -32), -26});
    motion.gun.Key(end * 0.22f, shown)
        .Key(end * 0.27f, shown)
        .Key(end * 0.36f, Nudged(shown, {0.4f, 1, 0}, {-2, 0, 3}), Ease::Out)
        .Key(end * 0.84f, Nudged(shown, {0, -0.8f, 0}, {1, 2, -3}))
        .Key(end * 0.9f, shown)
        .Key(end * 0.95f, Nudged(shown, {0.5f, 1.8f, 0}, {-3, 0, 3}), Ease::Out);

    const Transform hold = HoldFromLeft(design.magazineHold);
    const Transform clear{design.magazineWay * (pistol ? 12.0f : 8.0f)};
    const Transform away{shown.Inverse().rotation * Vec3(-10, -36, -16), FromEuler({12, 0, -10})};
    const auto key = [&](float share, const Transform& magazine, Ease ease) {
        motion.magazine.Key(end * share, magazine, ease);
        motion.leftHand.Key(end * share, magazine * hold, ease);
    };
    key(0.22f, {}, Ease::InOut);
    key(0.27f, {}, Ease::Linear);
    key(0.37f, clear, Ease::In);
    key(0.53f, away, Ease::Linear);
    key(0.6f, away, Ease::Linear);
    key(0.83f, clear, Ease::Out);
    key(0.92f, {}, Ease::In);
    key(1, {}, Ease::Linear);
    AddNoise(motion, end * 0.27f, "guns/mag_out");
    AddNoise(motion, end * 0.88f, "guns/mag_in");
}

/// The left hand pulls the charging handle or the slide, lets it fly and returns to its place.
void Charge(Motion& motion, const GunDesign& design, float start, float end) {
    const auto at = [&](float share) { return Lerp(start, end, share); };
    const Transform hold = HoldFromLeft(design.actionHold + Vec3(-1.2f, -2.5f, -1), 35);
    const Transform shown = Nudged(Carried(design), {-2, -1, 6}, {-4, -8, -14});
    motion.gun.Key(at(0.35f), shown).Key(at(0.58f), Nudged(shown, {0, 0, -2}, {-2, 0, 0}));
    motion.leftHand.Key(at(0.35f), hold).Key(at(0.58f), ActionBack(design) * hold).Key(end, design.support);
    motion.action.Key(at(0.35f), {}).Key(at(0.58f), ActionBack(design)).Key(at(0.66f), {}, Ease::In);
    AddNoise(motion, at(0.38f), "guns/bolt");
}

Motion Reload(const GunDesign& design, float seconds) {
    Motion motion = Begin(design, "Huandan", seconds);
    // The game hands the gun back a little before the clip is over.
    const float ready = seconds * 0.95f;
    const float loaded = seconds * 0.62f;
    ChangeMagazine(motion, design, loaded);
    if (design.handling == Handling::BoltAction) {
        motion.leftHand.Key(seconds * 0.72f, design.support);
        constexpr float kFurtherForTheFist = 3;
        motion.gun.Key(seconds * 0.72f, ShowingBolt(design, kFurtherForTheFist))
            .Key(seconds * 0.86f, ShowingBolt(design, kFurtherForTheFist));
        WorkBolt(motion, design, loaded, ready);
    } else {
        Charge(motion, design, loaded, ready);
    }
    motion.gun.Key(ready, Carried(design));
    return motion;
}

/// The three clips of a shotgun's reload, which meet in one pose: gun rolled half over, left hand down for a shell.
/// It stays on the right and leans in as it is carried; nearer the middle it would stand upright with its stock filling
/// the lower right.
class ShellLoading {
public:
    explicit ShellLoading(const GunDesign& design)
        : design_(design),
          shown_(PresentingClear(design, design.magazineHold, {15, -22, 80}, {-5, Inwards(design, -40), -45})),
          atPouch_{design.magazineHold + shown_.Inverse().rotation * Vec3(-9, -24, -14), FromEuler({-25, 0, 10})} {}

    Motion Start() const {
        Motion motion = Begin(design_, "HuandanStart", 0.35f);
        motion.gun.Key(0.3f, shown_);
        motion.leftHand.Key(0.3f, HandWith(atPouch_));
        motion.round.Key(kFrame, Vanished(kChamber)).Key(0.27f, Vanished(atPouch_)).Key(0.3f, atPouch_);
        return motion;
    }

    Motion OneShell() const {
        Motion motion = Waiting("Huandan", kShellSeconds);
        const Transform atPort{design_.magazineHold + Vec3(0, -2.5f, -3), FromEuler({-25, 0, 10})};
        const Transform inside{design_.magazineHold + Vec3(0, 2, 3), FromEuler({-8, 0, 10})};
        motion.round.Key(0.19f, atPort, Ease::Out)
            .Key(0.28f, inside, Ease::In)
            .Key(0.3f, Vanished(inside))
            .Key(0.47f, Vanished(atPouch_))
            .Key(kShellSeconds, atPouch_);
        motion.leftHand.Key(0.19f, HandWith(atPort), Ease::Out)
            .Key(0.28f, HandWith(inside), Ease::In)
            .Key(kShellSeconds, HandWith(atPouch_));
        motion.gun.Key(0.23f, shown_)
            .Key(0.3f, Nudged(shown_, {0.3f, 0.6f, 1.2f}, {-1.5f, 0, 2}), Ease::Out)
            .Key(kShellSeconds, shown_);
        AddNoise(motion, 0.22f, "guns/shell_in");
        return motion;
    }

    Motion End() const {
        Motion motion = Waiting("HuandanEnd", 0.6f);
        const Transform carried = Carried(design_);
        motion.round.Key(kFrame, Vanished(atPouch_)).Key(0.2f, Vanished(kChamber)).Key(0.25f, kChamber);
        motion.gun.Key(0.25f, Nudged(carried, {0, 0, 0}, {-3, -2, -8}))
            .Key(0.4f, Nudged(carried, {0, -0.6f, -2}, {-4, -2, -10}))
            .Key(motion.duration, carried);
        WorkPump(motion, design_, 0.25f, 0.55f);
        return motion;
    }

private:
    static Transform HandWith(const Transform& shell) { return shell * Transform{{1.8f, -3, -6}}; }

    Motion Waiting(std::string name, float duration) const {
        Motion motion = Begin(design_, std::move(name), duration);
        motion.gun = Track().Key(0, shown_);
        motion.leftHand = Track().Key(0, HandWith(atPouch_));
        motion.round = Track().Key(0, atPouch_);
        return motion;
    }

    const GunDesign& design_;
    Transform shown_;
    Transform atPouch_;
};

Transform Stowed(const GunDesign& design) {
    return Nudged(Carried(design), {2, -30, -12}, {42, -18, 20});
}

Motion PutAway(const GunDesign& design) {
    Motion motion = Begin(design, "Fangxiaqiang", 0.35f);
    motion.gun.Key(0.32f, Stowed(design), Ease::In);
    AddNoise(motion, kFirstMoment, "guns/holster");
    return motion;
}

Motion Raise(const GunDesign& design) {
    Motion motion = Begin(design, "Taiqiqiang", 0.45f);
    motion.gun = Track()
                     .Key(0, Stowed(design))
                     .Key(0.3f, Nudged(Carried(design), {0, 0.6f, 0}, {-1.5f, 0, -4}), Ease::Out)
                     .Key(motion.duration, Carried(design));
    AddNoise(motion, kFirstMoment, "guns/draw");
    return motion;
}

}  // namespace

Transform OnGrip(const GunDesign& design) {
    return {design.grip, FromEuler({design.gripRake, 0, 0})};
}

Transform OnKnob(const GunDesign& design) {
    const Vec3 stem = glm::normalize(Vec3(-design.actionHold.x, -design.actionHold.y, 0));
    const Quat rotation = LookRotation(glm::cross(-kForward, stem), stem);
    return {design.actionHold - rotation * kFistKnob, rotation};
}

Motion Stillness(const GunDesign& design) {
    Motion motion;
    motion.gun.Key(0, Carried(design));
    motion.magazine.Key(0, {});
    motion.action.Key(0, {});
    motion.leftHand.Key(0, design.support);
    motion.rightHand.Key(0, OnGrip(design));
    motion.round.Key(0, kChamber);
    return motion;
}

std::vector<Motion> MotionsOf(const GunDesign& design, const GunRow& row) {
    std::vector<Motion> motions{Idle(design), Run(design), Shot(design, row.interval), PutAway(design), Raise(design)};
    if (design.handling == Handling::PumpAction) {
        const ShellLoading loading(design);
        motions.insert(motions.end(), {loading.Start(), loading.OneShell(), loading.End()});
    } else {
        motions.push_back(Reload(design, row.reloadTime));
    }
    return motions;
}

}  // namespace bake
