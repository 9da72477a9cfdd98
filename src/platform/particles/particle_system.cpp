/*
 * Moves, spawns and draws sprite particles. Each frame `OnAnimate` ages and moves the living,
 * erases the dead and then lets `Emit` add new ones through `Spawn`; `OnDraw` turns what is left
 * into sprites. `Begin` resets the clock, burst and trail state that `Emit` uses up. Positions are
 * in the node's own space, or in the world's when `worldSpace` is set, and spawning, moving and
 * drawing must agree on which.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/per_run.h"
#include "platform/random.h"
#include "platform/render/painter.h"
#include "platform/time/game_time.h"

namespace {

using Shape = ParticleSettings::Shape;
using Facing = ParticleSettings::Facing;

constexpr std::size_t kMostParticles = 256;

// Apart from `rng`, so that effects never shift the draws of the game's rules.
PerRun<Random> looks;

float Draw(Range range) {
    return looks->Float(range.min, range.max);
}

/// A direction at most `degrees` off the z axis.
Vec3 DrawDirection(float degrees) {
    // An even draw of z spreads directions evenly over the cap of a sphere; 180 degrees gives z
    // from -1 to 1, the whole sphere.
    const float z = looks->Float(std::cos(glm::radians(degrees)), 1);
    const float around = looks->Float(0, 2 * kPi);
    const float across = std::sqrt(std::max(1 - z * z, 0.0f));
    return {across * std::cos(around), across * std::sin(around), z};
}

/// Where a particle is born, and which way it flies.
Ray DrawBirth(const ParticleSettings& settings) {
    const float around = looks->Float(0, 2 * kPi);
    const Vec3 outwards{std::cos(around), std::sin(around), 0};
    switch (settings.shape) {
    // The even draw of the distance crowds births towards the middle of the disc.
    case Shape::Cone: return {outwards * looks->Float(0, settings.radius), DrawDirection(settings.coneAngle)};
    case Shape::Circle: return {outwards * settings.radius, outwards};
    case Shape::Box: return {settings.box * (Vec3{looks->Float(), looks->Float(), looks->Float()} - 0.5f), kUp};
    case Shape::Sphere: break;
    }
    const Vec3 direction = DrawDirection(180);
    return {direction * looks->Float(0, settings.radius), direction};
}

Vec3 TowardsCamera(Vec3 from) {
    const Camera* camera = Camera::Main();
    return camera ? LookRotation(camera->GetNode().Position() - from) * kForward : Vec3(0);
}

template <typename Action>
void ForEachEmitter(Node& root, Action action) {
    root.Visit([&](Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* emitter = dynamic_cast<ParticleSystem*>(component.get())) action(*emitter);
        }
    });
}

}  // namespace

void ParticleSystem::Play() {
    ForEachEmitter(GetNode(), [](ParticleSystem& emitter) { emitter.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachEmitter(GetNode(), [](ParticleSystem& emitter) { emitter.emitting_ = false; });
}

void ParticleSystem::Clear() {
    ForEachEmitter(GetNode(), [](ParticleSystem& emitter) { emitter.particles_.clear(); });
}

bool ParticleSystem::IsPlaying() const {
    // Gathered with `|=` since the visit has no early end.
    bool playing = false;
    ForEachEmitter(GetNode(),
                   [&](ParticleSystem& emitter) { playing |= emitter.emitting_ || emitter.ParticleCount(); });
    return playing;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::OnAnimate() {
    if (!emitting_ && particles_.empty()) return;
    const float delta = settings.unscaledTime ? game_time::kFrameSeconds : game_time::Delta();
    const Vec3 fall = -kUp * (settings.gravity * delta);
    // The exponential gives the same slowing however time is cut into frames, and a large drag
    // cannot turn the flight round.
    const float keptSpeed = std::exp(-settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * keptSpeed + fall;
        // Velocity stays in node units even in world space, so only there is the node's scale
        // applied here; otherwise `OnDraw` applies it to the position.
        particle.position += particle.velocity * (settings.worldSpace ? delta * UnitLength() : delta);
        particle.angle += particle.spin * delta;
    }
    // Erasing before `Emit` keeps age below lifetime for all that is drawn, and lets newborns be
    // drawn once at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // While time stands still a due burst waits, and `lastOrigin_` keeps its place, so the way
    // moved meanwhile still counts for the trail.
    if (emitting_ && delta > 0) Emit(delta);
}

void ParticleSystem::OnDraw(Painter& painter) {
    if (particles_.empty() || !settings.sprite) return;
    const float unit = UnitLength();
    const Quat rotation = GetNode().Rotation();
    const Quat toWorld = settings.worldSpace ? kNoRotation : rotation;
    const Quat plane = settings.facing == Facing::Emitter ? rotation : painter.ViewRotation();
    const Vec3 shift = settings.nearer > 0 ? TowardsCamera(GetNode().Position()) * settings.nearer : Vec3(0);
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // The curve is steep at first: at half of life it has done 0.75 of the change, so an
        // `endSize` of 3 gives 2.5 times the size.
        const float half = unit * particle.size * Lerp(1.0f, settings.endSize, life * (2 - life)) / 2;
        float angle = glm::radians(particle.angle);
        if (settings.facing == Facing::Velocity) {
            // Brings the flight into the sprite's plane, where its x and y give the angle. This
            // replaces the particle's own angle and spin.
            const Vec3 flight = glm::conjugate(plane) * toWorld * particle.velocity;
            angle = std::atan2(flight.y, flight.x);
        }
        const Vec3 centre =
            settings.worldSpace ? particle.position : GetNode().Position() + rotation * particle.position * unit;
        const Vec3 right = plane * Vec3(std::cos(angle), std::sin(angle), 0) * (half * settings.aspect);
        const Vec3 up = plane * Vec3(-std::sin(angle), std::cos(angle), 0) * half;
        painter.DrawSprite({settings.sprite, ColorAt(life), settings.additive}, centre + shift, right, up);
    }
}

void ParticleSystem::Begin() {
    emitting_ = burstDue_ = true;
    // Below zero until the delay has passed; a loop restarts from 0 and so does not repeat the
    // delay.
    time_ = -settings.delay;
    owed_ = 0;
    // Without this, a node moved before `Play` would lay a trail from its old place.
    lastOrigin_ = GetNode().Position();
}

void ParticleSystem::Emit(float delta) {
    const Vec3 origin = GetNode().Position();
    // Exchanged before the delay is checked, so that movement during the delay owes no particles.
    const Vec3 cameFrom = std::exchange(lastOrigin_, origin);
    time_ += delta;
    if (time_ < 0) return;
    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < settings.burst; ++i) Spawn(origin);
    }

    // Fractions carry over: 30 a second with a delta of 0.05 owes 1.5, so one is born now and two
    // in the next frame.
    owed_ += settings.perSecond * delta + settings.perMetre * glm::distance(cameFrom, origin);
    // Capped before the cast, so that a huge jump cannot overflow the int; the whole particles
    // above the cap are dropped, not owed.
    const int count = static_cast<int>(std::min<float>(owed_, kMostParticles));
    owed_ = glm::fract(owed_);
    // Spread along the way moved: four are born at 1/4, 1/2, 3/4 and the end. A count of 0 never
    // reaches the division.
    for (int i = 1; i <= count; ++i) Spawn(Lerp(cameFrom, origin, static_cast<float>(i) / count));

    // Checked last, so a duration of 0 still gives its burst and one frame of steady emission.
    if (time_ < settings.duration) return;
    time_ = 0;
    emitting_ = burstDue_ = settings.loop;
}

void ParticleSystem::Spawn(Vec3 worldOrigin) {
    // When full, new particles are dropped and the living ones stay.
    if (particles_.size() >= kMostParticles) return;
    Ray birth = DrawBirth(settings);
    if (settings.worldSpace) {
        const Quat rotation = GetNode().Rotation();
        birth = {worldOrigin + rotation * birth.origin * UnitLength(), rotation * birth.direction};
    }
    // The least lifetime of one frame keeps `OnDraw` from dividing by zero.
    particles_.push_back({.position = birth.origin,
                          .velocity = birth.direction * Draw(settings.speed),
                          .size = Draw(settings.size),
                          .angle = Draw(settings.angle),
                          .spin = Draw(settings.spin),
                          .age = 0,
                          .lifetime = std::max(Draw(settings.lifetime), game_time::kFrameSeconds)});
}

float ParticleSystem::UnitLength() const {
    // Only the x scale counts, and a mirrored node keeps a positive length.
    return std::abs(settings.inheritScale ? GetNode().Scale().x : GetNode().LocalScale().x);
}

Color ParticleSystem::ColorAt(float life) const {
    Color color = settings.startColor * Lerp(kWhite, settings.endTint, life);
    // With a fade of 0 the test fails before the division. A `fadeOut` of 0.5 leaves half the
    // alpha at 0.75 of life.
    if (life < settings.fadeIn) color.a *= life / settings.fadeIn;
    if (1 - life < settings.fadeOut) color.a *= (1 - life) / settings.fadeOut;
    return color;
}
