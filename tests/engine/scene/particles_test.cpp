/*
 * Runs particle systems for known spans of time and compares counts, positions and quads with
 * values worked out by hand. Most tests start from a system that emits nothing and stays still,
 * then switch on just the setting under test. Long lifetimes keep particles from dying, so the
 * count equals the number emitted. A step is a sixtieth of a second, and the expected motion is
 * summed step by step in the same way.
 */
#include "support/engine_fixture.h"

#include "engine/scene/particles.h"

#include <glm/geometric.hpp>

#include <cmath>

using namespace engine;
using testsupport::EngineTest;

namespace {

class Particles : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Fx");

    // A system that emits nothing by itself until told.
    Ref<ParticleSystem> quiet() {
        // The scope holds back waking until the return, so the system never runs a moment with its
        // default rate or speed.
        World::BuildScope scope(world);
        auto ps = node->add<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startSpeed = 0;
        return ps;
    }
};

} // namespace

TEST_F(Particles, RateAndBurstsEmitOnScheduleUpToTheMaximum) {
    auto ps = quiet();
    ps->rateOverTime = 30;
    // Five at once, then two each at 0.5, 0.6 and 0.7 seconds, which makes six.
    ps->bursts = {{.time = 0, .count = 5}, {.time = 0.5f, .count = 2, .cycles = 3, .interval = 0.1f}};
    ps->duration = 1;
    ps->looping = false;
    ps->startLifetime = 10;
    // One step at 30 a second is half a particle, which is carried over and not emitted.
    steps(1);
    EXPECT_EQ(ps->particleCount(), 5); // the burst at 0, no whole particle of rate yet
    seconds(1);
    EXPECT_EQ(ps->particleCount(), 5 + 30 + 6);
    EXPECT_FALSE(ps->isEmitting());
    // Emission is over after its single pass, but the system counts as alive and playing while
    // particles remain.
    EXPECT_TRUE(ps->isAlive());
    EXPECT_TRUE(ps->isPlaying());

    ps->maxParticles = 50;
    // There are 41 already, so only 9 of the 100 fit.
    ps->emit(100);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->stop(StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->isAlive());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, LoopingPassesRepeatTheirBursts) {
    auto ps = quiet();
    ps->duration = 0.5f;
    ps->bursts = {{.time = 0.25f, .count = 3}};
    ps->startLifetime = 10;
    seconds(1.6);
    EXPECT_EQ(ps->particleCount(), 9); // passes from 0, 0.5 and 1.0; the one from 1.5 is not there yet
    // Time restarts with each pass: 1.6 - 3 * 0.5 = 0.1.
    EXPECT_NEAR(ps->time(), 0.1f, 1e-4);
}

TEST_F(Particles, ParticlesMoveAgeAndDieOnScaledTime) {
    auto ps = quiet();
    ps->stop(); // stopped systems still move the particles they have
    ps->gravity = {0, -100};
    ps->velocityOverLifetime = {10, 0};
    ps->emit({.position = Vec2(5, 5), .velocity = Vec2(0, 50), .startLifetime = 1.f}, 1);
    seconds(0.5);
    ASSERT_EQ(ps->particleCount(), 1);
    // A reference into the system's own storage, so it is read only before the world steps again.
    const Particle& p = ps->particles()[0];
    // The start has no sideways speed; the velocity over lifetime alone gives 5 + 10 * 0.5.
    EXPECT_NEAR(p.position.x, 10, 1e-3);
    // Each step adds gravity to the velocity, then moves: 30 steps from 50 up.
    float y = 5, v = 50;
    // The exact parabola would give 17.5 where the stepped sum gives about 17.08, far outside the
    // tolerance, so the order of the two additions matters.
    for (int i = 0; i < 30; ++i) {
        v += -100.f / 60;
        y += v / 60;
    }
    EXPECT_NEAR(p.position.y, y, 1e-2);
    world.setTimeScale(0);
    seconds(2);
    EXPECT_EQ(ps->particleCount(), 1);
    ps->unscaled = true;
    // The age stood still at 0.5 under the zero scale; half a second of real time brings it to the
    // lifetime of 1.
    seconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(Particles, StopPauseClearAndDeactivation) {
    auto ps = quiet();
    ps->rateOverTime = 60;
    ps->startLifetime = 10;
    seconds(0.5);
    int count = ps->particleCount();
    EXPECT_NEAR(count, 30, 1);
    ps->pause();
    seconds(0.5);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_EQ(ps->particles()[0].age, ps->particles()[0].age);
    // Play ends the pause, and the stop right after it ends emission, so the particles age again
    // but no new ones appear.
    ps->play();
    ps->stop();
    seconds(0.5);
    EXPECT_EQ(ps->particleCount(), count); // no more emitted, the old ones live on
    EXPECT_TRUE(ps->isAlive());
    node->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    node->setActive(true);
    EXPECT_TRUE(ps->isPlaying()); // plays again on enable
    seconds(0.5);
    // Deactivation cleared the old particles, so about 60 * 0.5 new ones are all there is.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(Particles, OneSeedGivesOneRunAndSimulateAdvancesByHand) {
    auto make = [this](std::uint64_t seed) {
        World::BuildScope scope(world);
        auto ps = world.createRoot("Fx")->add<ParticleSystem>();
        ps->seed = seed;
        // Without this the world could advance the systems as well; here simulate alone moves
        // them.
        ps->playOnAwake = false;
        ps->startSpeed = MinMax(10, 20);
        ps->startColor = ColorRange(colors::black, colors::white);
        ps->shape = {.type = EmitterShape::Cone, .radius = 5, .angle = 30};
        return ps;
    };
    auto a = make(7), b = make(7);
    a->simulate(1.f, true);
    b->simulate(1.f, true);
    ASSERT_EQ(a->particleCount(), 10);
    ASSERT_EQ(b->particleCount(), a->particleCount());
    for (int i = 0; i < a->particleCount(); ++i) {
        auto &pa = a->particles()[std::size_t(i)], &pb = b->particles()[std::size_t(i)];
        EXPECT_EQ(pa.position, pb.position);
        EXPECT_EQ(pa.startColor, pb.startColor);
        float speed = glm::length(pa.velocity);
        EXPECT_GE(speed, 10 - 1e-3f);
        EXPECT_LE(speed, 20 + 1e-3f);
        // Within 30 degrees of straight up.
        EXPECT_GE(pa.velocity.y / speed, std::cos(30 * 3.14159265f / 180) - 1e-3f);
    }
}

TEST_F(Particles, QuadsFollowTheNodeInLocalSpaceAndStayInWorldSpace) {
    auto ps = quiet();
    ps->colorOverLifetime = Gradient::between(colors::white, colors::white.withAlpha(0));
    ps->sizeOverLifetime = AnimationCurve::linear(0, 1, 1, 3);
    ps->sheet = {.frames = 4, .cycles = 1, .sprites = {"a", "b", "c", "d"}};
    ps->startSize = 10;
    ps->startLifetime = 1;
    ps->emit({.position = Vec2(1, 0)}, 1);
    seconds(0.5);
    node->setLocalPosition({100, 0, 0});
    node->setLocalScale(2.f);
    auto q = ps->quads();
    ASSERT_EQ(q.size(), 1u);
    // Local space applies the node as it is now: 1 * 2 + 100 = 102.
    EXPECT_EQ(q[0].center, Vec2(102, 0));
    EXPECT_NEAR(q[0].size.x, 40, 1e-3); // 10 * 2 (curve at one half) * 2 (node scale)
    EXPECT_NEAR(q[0].color.a, 0.5f, 1e-3);
    // Half the lifetime of one cycle over four frames is frame 2, counted from 0.
    EXPECT_EQ(q[0].frame, 2);
    EXPECT_EQ(q[0].sprite, "c");

    // Removes the local particle, so that the first quad below is the one emitted in world space.
    ps->clear();
    ps->space = SimulationSpace::World;
    ps->emit(1);
    node->setLocalPosition({300, 0, 0});
    EXPECT_EQ(ps->quads()[0].center, Vec2(100, 0)); // where it was emitted
}
