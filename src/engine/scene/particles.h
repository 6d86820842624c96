#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/timing/tween_curve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A setting that is one value, or a fresh random draw between two for each particle.
struct MinMax {
    float min = 0, max = 0;

    constexpr MinMax() = default;
    constexpr MinMax(float constant) : min(constant), max(constant) {}
    constexpr MinMax(float from, float to) : min(from), max(to) {}
    float sample(Random& random) const { return min == max ? min : random.rangeFloat(min, max); }
};

// A colour, or a random blend between two for each particle.
struct ColorRange {
    Color from = colors::white, to = colors::white;

    constexpr ColorRange() = default;
    constexpr ColorRange(Color constant) : from(constant), to(constant) {}
    constexpr ColorRange(Color a, Color b) : from(a), to(b) {}
    Color sample(Random& random) const { return from == to ? from : Color::lerp(from, to, random.value()); }
};

enum class EmitterShape {
    Point,  // from the centre, in every direction
    Circle, // from inside the circle (or its edge), outward
    Box,    // from inside the box, along the shape's direction
    Cone,   // from a base line `radius` wide, within `angle` degrees either side of the direction
};

struct ShapeSettings {
    EmitterShape type = EmitterShape::Cone;
    float radius = 0;
    bool edgeOnly = false; // circle: from the edge only
    Vec2 box{0, 0};
    float angle = 25;   // cone: half its opening, degrees
    float rotation = 0; // degrees about z; at 0 the shape emits along +y (up)
    Vec2 offset{0, 0};
};

// `count` particles at `time` seconds into each pass, repeated `cycles` times `interval` apart.
struct Burst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class SimulationSpace {
    Local, // particles move with the node
    World, // particles stay where they were emitted
};

// Sprite-sheet animation: the frame runs 0..frames-1 `cycles` times over a particle's life. With
// sprites, each frame names its sprite; otherwise the draw layer uses the frame index.
struct TextureSheet {
    int frames = 1;
    float cycles = 1;
    std::vector<std::string> sprites{};
};

// What one emit call sets in place of the settings; a position is in the simulation space.
struct EmitParams {
    std::optional<Vec2> position{};
    std::optional<Vec2> velocity{};
    std::optional<float> startSize{};
    std::optional<float> startLifetime{};
    std::optional<float> rotation{};
    std::optional<Color> startColor{};
};

struct Particle {
    Vec2 position{0, 0}; // in the simulation space
    Vec2 velocity{0, 0};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0; // degrees
    float angularVelocity = 0;
    Color startColor;
};

// One particle as the draw layer needs it: in world space (canvas units), rotation in degrees.
struct ParticleQuad {
    Vec2 center;
    Vec2 size;
    float rotation;
    Color color;
    int frame;
    std::string_view sprite;
};

enum class StopBehavior { StopEmitting, StopEmittingAndClear };

// Emits and moves particles on scaled time (unless unscaled); it draws nothing itself, but hands its
// particles to the draw layer as quads, placed among the UI by sortingOrder.
//
// It plays on enable when playOnAwake is set; deactivating the node stops and clears it. A pass lasts
// `duration` seconds: emission (rate and bursts) runs through it, then again when looping. Stopped
// systems emit no more but their particles live out their lives. Draws come from its own generator,
// seeded at its first emission from `seed`, or from the world's generator when that is 0 (with a
// seed, a restarting simulate() repeats the same run).
//
//   auto coins = node->add<ParticleSystem>();
//   coins->looping = false;
//   coins->bursts = {{.time = 0, .count = 30}};
//   coins->startColor = ColorRange(gold, colors::white);
class ParticleSystem : public Component {
public:
    // ---- main ----
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    MinMax startRotation{0};   // degrees
    MinMax angularVelocity{0}; // degrees a second
    ColorRange startColor;
    Vec2 gravity{0, 0}; // units a second squared, in the simulation space
    int maxParticles = 1000;
    SimulationSpace space = SimulationSpace::Local;
    bool unscaled = false;
    float simulationSpeed = 1;
    std::uint64_t seed = 0;

    // ---- emission and shape ----
    float rateOverTime = 10; // particles a second
    std::vector<Burst> bursts;
    ShapeSettings shape;

    // ---- over lifetime (t runs 0..1 over each particle's life) ----
    Vec2 velocityOverLifetime{0, 0}; // added to each particle's own velocity
    std::optional<Gradient> colorOverLifetime;
    std::optional<AnimationCurve> sizeOverLifetime;
    TextureSheet sheet;

    // ---- drawing ----
    std::string sprite;
    int sortingOrder = 0;

    // ---- control (at once) ----
    // Starts a new pass (or resumes a paused one).
    void play();
    // Ends emission; the particles live on unless cleared too.
    void stop(StopBehavior behavior = StopBehavior::StopEmitting);
    // Holds emission and particles until play().
    void pause();
    void clear();
    // Emits particles now with the settings, or with some of them replaced.
    void emit(int count);
    void emit(const EmitParams& params, int count);
    // Moves the simulation on by this much time now, in steps of a frame; restart first clears it.
    void simulate(float seconds, bool restart = false);

    // Playing until stopped, or until a pass that does not loop has ended and its particles died.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or with particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    // Seconds into the current pass.
    float time() const { return float(passTime_); }
    const std::vector<Particle>& particles() const { return particles_; }

    void quads(std::vector<ParticleQuad>& out) const;
    std::vector<ParticleQuad> quads() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    void advance(double dt);
    void emitDuring(double from, double to);
    void spawn(const EmitParams* params);
    // Seeds the generator from `seed`, or from the world's generator when it is 0.
    void reseed();

    State state_ = State::Stopped;
    bool emitting_ = false;
    double delayLeft_ = 0;
    double passTime_ = 0;
    double rateCarry_ = 0;
    Random random_;
    bool seeded_ = false;
    std::vector<Particle> particles_;
};

} // namespace engine
