/*
 * Runs particles from spawning to drawing. Each late update, or each slice of simulate(), goes
 * through advance(), which ages and moves the living particles, then walks the pass clock and
 * hands each stretch of it to emitDuring(). That turns rate and bursts into a count for emit(),
 * and spawn() fills in each new particle from the random generator. The order of the draws in
 * spawn() decides what a given seed produces. quads() only reads the particles and can be called
 * at any point between steps.
 */
#include "engine/scene/particles.h"

#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float degrees = 180 / std::numbers::pi_v<float>;
constexpr double maxSimulateStep = 1.0 / 60.0;

// Turns counterclockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vec2 rotated(Vec2 v, float deg) {
    float a = deg / degrees;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 unitAt(float deg) {
    return rotated({1, 0}, deg);
}

} // namespace

void ParticleSystem::reseed() {
    random_.seed(seed ? seed : world().random().generator()());
    seeded_ = true;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop(StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::onLateUpdate() {
    const Time& t = Component::time();
    // The whole frame goes in as one step, however long; only simulate() cuts time into slices. A
    // speed of zero or less gives a step that advance() ignores.
    advance(double(unscaled ? t.unscaledDeltaTime : t.deltaTime) * double(simulationSpeed));
}

void ParticleSystem::play() {
    // Resuming leaves the pass time, the rate carry and any remaining delay as they were.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // Does nothing while a pass is emitting. If emission has ended but particles still live, a new
    // pass starts beside them.
    if (state_ == State::Playing && emitting_) return;
    state_ = State::Playing;
    emitting_ = true;
    passTime_ = 0;
    rateCarry_ = 0;
    delayLeft_ = std::max(0.f, startDelay);
}

void ParticleSystem::stop(StopBehavior behavior) {
    emitting_ = false;
    state_ = State::Stopped;
    if (behavior == StopBehavior::StopEmittingAndClear) clear();
}

void ParticleSystem::pause() {
    state_ = State::Paused;
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i)
        spawn(nullptr);
}

void ParticleSystem::emit(const EmitParams& params, int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i)
        spawn(&params);
}

void ParticleSystem::simulate(float seconds, bool restart) {
    if (restart) {
        if (seed) reseed();
        clear();
        // play() would only resume a paused system, and would return early from one that is
        // emitting, so the state is set to Stopped to force a new pass.
        state_ = State::Stopped;
        play();
    }
    double left = std::max(0.0, double(seconds));
    while (left > 0) {
        // 0.04 s is run as two slices of 1/60 s and a last one of about 0.0067 s.
        double dt = std::min(left, maxSimulateStep);
        advance(dt);
        left -= dt;
    }
}

void ParticleSystem::advance(double dt) {
    // A stopped system still moves the particles it has; a paused one holds everything.
    if (state_ == State::Paused || dt <= 0 || (state_ == State::Stopped && particles_.empty())) return;
    const float fdt = float(dt);
    // Existing particles age and move first; the ones emitted below start at age 0.
    // Ages are sums of step lengths; the tolerance makes a 1 s particle die on the 60th step.
    constexpr float ageTolerance = 1e-5f;
    std::erase_if(particles_, [fdt](Particle& p) {
        p.age += fdt;
        return p.age + ageTolerance >= p.lifetime;
    });
    // Velocity changes before position, so gravity already counts in the step that applies it:
    // from rest, -10 over 0.1 s gives -1 and a move of -0.1. velocityOverLifetime is added only to
    // the move and so never builds up in the particle.
    for (auto& p : particles_) {
        p.velocity += gravity * fdt;
        p.position += (p.velocity + velocityOverLifetime) * fdt;
        p.rotation += p.angularVelocity * fdt;
    }
    if (emitting_) {
        double run = dt;
        if (delayLeft_ > 0) {
            // The delay uses up only its share of the step: with 0.01 s left and a step of 0.016
            // s, emission still gets 0.006 s.
            double used = std::min(delayLeft_, run);
            delayLeft_ -= used;
            run -= used;
        }
        // A step can cross the end of a pass, even several times. With duration 1, pass time 0.9
        // and a step of 0.3, a looping system emits for [0.9, 1), then for [0, 0.2) of the next
        // pass.
        while (run > 0 && emitting_) {
            double from = passTime_;
            double to = from + run;
            // The floor makes each turn of the loop use up some time, so a zero duration cannot
            // hold it forever.
            double limit = std::max(1e-6, double(duration));
            if (to < limit) {
                emitDuring(from, to);
                passTime_ = to;
                break;
            }
            emitDuring(from, limit);
            run = to - limit;
            passTime_ = 0;
            if (!looping) {
                // A finished pass leaves the clock at its end, so time() reads the duration and
                // not 0.
                passTime_ = limit;
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty() && state_ == State::Playing) state_ = State::Stopped;
}

// Emits what the rate and bursts call for in [from, to) of the pass.
void ParticleSystem::emitDuring(double from, double to) {
    rateCarry_ += double(rateOverTime) * (to - from);
    // Whole particles are emitted and the fraction is kept for later: at 10 a second, a step of
    // 1/60 s adds about 0.17, so one appears roughly every sixth step.
    int count = int(std::floor(rateCarry_));
    rateCarry_ -= count;
    for (auto& b : bursts)
        for (int k = 0; k < std::max(1, b.cycles); ++k) {
            // Time 0, three cycles and interval 0.5 fire at 0, 0.5 and 1. The range is half open,
            // so a burst on the border of two steps fires once, and one at the very end of the
            // pass does not fire.
            double at = double(b.time) + double(k) * double(std::max(0.f, b.interval));
            if (at >= from && at < to) count += b.count;
        }
    // Particles beyond maxParticles are dropped, not saved up for later.
    emit(count);
}

void ParticleSystem::spawn(const EmitParams* params) {
    if (!seeded_) reseed();
    Vec2 pos{0, 0}, dir{0, 1};
    // Drawn for every shape, even where it goes unused, so it takes its place in the random
    // sequence whatever the type.
    const float turn = random_.rangeFloat(0, 360);
    switch (shape.type) {
    case EmitterShape::Point:
        dir = unitAt(turn);
        break;
    case EmitterShape::Circle: {
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area.
        float r = shape.edgeOnly ? shape.radius : shape.radius * std::sqrt(random_.value());
        dir = unitAt(turn);
        pos = dir * r;
        break;
    }
    case EmitterShape::Box:
        pos = {random_.rangeFloat(-0.5f, 0.5f) * shape.box.x, random_.rangeFloat(-0.5f, 0.5f) * shape.box.y};
        break;
    case EmitterShape::Cone:
        pos = {random_.rangeFloat(-shape.radius, shape.radius), 0};
        dir = unitAt(90 + random_.rangeFloat(-shape.angle, shape.angle));
        break;
    }
    pos = shape.offset + rotated(pos, shape.rotation);
    dir = rotated(dir, shape.rotation);

    Particle p;
    // The lower bound keeps quads() from dividing by zero when it works out age over lifetime.
    p.lifetime = std::max(1e-4f, startLifetime.sample(random_));
    float speed = startSpeed.sample(random_);
    p.startSize = startSize.sample(random_);
    p.rotation = startRotation.sample(random_);
    p.angularVelocity = angularVelocity.sample(random_);
    p.startColor = startColor.sample(random_);
    if (space == SimulationSpace::World) {
        Mat4 m = owner().localToWorld();
        // World particles take the node's transform once, here, so later moves of the node leave
        // them alone. The last component is 1 for a point and 0 for a direction, which must not
        // pick up the translation.
        pos = Vec2(m * Vec4(pos, 0, 1));
        Vec2 d = Vec2(m * Vec4(dir, 0, 0));
        // Normalizing keeps the node's scale out of the speed; a direction scaled down to zero is
        // left as it is.
        dir = glm::length(d) > 0 ? glm::normalize(d) : d;
        p.rotation += owner().worldEulerAngles().z;
    }
    p.position = pos;
    p.velocity = dir * speed;
    // Replacements come after all the draws, so overriding a value does not shift the random
    // sequence for later particles. A given position is used as is, without the shape or the
    // node's transform.
    if (params) {
        if (params->position) p.position = *params->position;
        if (params->velocity) p.velocity = *params->velocity;
        if (params->startSize) p.startSize = *params->startSize;
        if (params->startLifetime) p.lifetime = std::max(1e-4f, *params->startLifetime);
        if (params->rotation) p.rotation = *params->rotation;
        if (params->startColor) p.startColor = *params->startColor;
    }
    particles_.push_back(p);
}

void ParticleSystem::quads(std::vector<ParticleQuad>& out) const {
    out.clear();
    out.reserve(particles_.size());
    const bool local = space == SimulationSpace::Local;
    // World particles are already in world space, so they get the identity matrix, unit scale and
    // no extra turn.
    Mat4 m = local ? owner().localToWorld() : Mat4(1.f);
    Vec3 scale = local ? owner().lossyScale() : Vec3(1);
    float turn = local ? owner().worldEulerAngles().z : 0.f;
    const int frames = std::max(1, sheet.frames);
    for (auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        float size = p.startSize * (sizeOverLifetime ? sizeOverLifetime->evaluate(t) : 1.f);
        Color color = p.startColor;
        if (colorOverLifetime) color = color * colorOverLifetime->evaluate(t);
        // With 4 frames and 2 cycles, t = 0.25 gives frame 2 and t = 0.5 gives 4, which wraps to
        // 0.
        int frame = frames > 1 ? int(t * sheet.cycles * float(frames)) % frames : 0;
        // The view points into this component's own strings, so a quad must not be used after
        // sprite or the sheet's list changes.
        std::string_view name = sprite;
        if (std::size_t(frame) < sheet.sprites.size()) name = sheet.sprites[std::size_t(frame)];
        out.push_back({Vec2(m * Vec4(p.position, 0, 1)), Vec2(size * scale.x, size * scale.y),
                       p.rotation + turn, color, frame, name});
    }
}

std::vector<ParticleQuad> ParticleSystem::quads() const {
    std::vector<ParticleQuad> out;
    quads(out);
    return out;
}

} // namespace engine
