/*
 * Tests the small effect components one by one: timed players, pooled flames, a firework, an
 * outline emitter, swinging balls, particles on real time and a replayed particle system. A test
 * builds its component under a canvas, steps the world at 60 frames a second and compares
 * positions, particle counts or times. The time line tests come first, since the fire line and the
 * particle plan are given the same kind of timeLine. Random results are checked by their bounds
 * and not by exact values.
 */
#include "toolkit/effects/cai_qiu_animation.h"
#include "toolkit/effects/emit_fire_line.h"
#include "toolkit/effects/firework.h"
#include "toolkit/effects/plan_particle_play.h"
#include "toolkit/effects/random_display_particles.h"
#include "toolkit/effects/real_time_particles.h"
#include "toolkit/pools/object_pool_simple.h"

#include "toolkit/timers/services_fixture.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// A time line that notes when it acts.
class Marker : public toolkit::TimeLinePlayer {
public:
    std::vector<double> acts;

protected:
    // Noted in scaled time, which runs on from case to case, so a test subtracts the time at which
    // its marker was made.
    void act() override { acts.push_back(time().scaledTime); }
};

class EffectsTest : public toolkittest::ServicesTest {
protected:
    Ref<Node> canvas = world.createRoot("Canvas");
};

} // namespace

TEST_F(EffectsTest, TimeLineActsAtItsPointsForItsPasses) {
    struct Case {
        int loop;
        std::vector<double> acts;
    };
    // The points are waits between acts, not times. After the 1 s delay a loop of 2 acts at 1,
    // waits 0.5, acts at 1.5, waits 1, acts at 2.5, waits 0.5 and acts at 3. Zero passes give no
    // act, and -1 repeats without end; its eighth act would come at 6 s, just after the 5.9 s
    // watched here.
    for (const Case& c : {Case{2, {1, 1.5, 2.5, 3}}, Case{0, {}}, Case{-1, {1, 1.5, 2.5, 3, 4, 4.5, 5.5}}}) {
        auto marker = canvas->addChild("Marker" + std::to_string(c.loop))->add<Marker>();
        marker->startDelay = 1;
        marker->timeLine = {0.5f, 1};
        marker->loop = c.loop;
        const double from = world.time().scaledTime;
        seconds(5.9);
        // The sizes must match before the loop below indexes both lists, so a mismatch ends the
        // test here.
        ASSERT_EQ(marker->acts.size(), c.acts.size()) << c.loop;
        for (std::size_t i = 0; i < c.acts.size(); ++i)
            EXPECT_NEAR(marker->acts[i] - from, c.acts[i], 0.02) << c.loop << " act " << i;
        destroy(marker->node());
    }
}

TEST_F(EffectsTest, TimeLineStopsForGoodWhenDisabled) {
    auto marker = canvas->addChild("Marker")->add<Marker>();
    marker->timeLine = {0.5f};
    seconds(1.1);
    // With no start delay it acts at about 0, 0.5 and 1.0 s, which makes three by 1.1 s.
    EXPECT_EQ(marker->acts.size(), 3u);
    marker->setEnabled(false);
    seconds(1);
    // Enabling it again does not resume or restart the line, so the number of acts stays at three.
    marker->setEnabled(true);
    seconds(1);
    EXPECT_EQ(marker->acts.size(), 3u);
}

TEST_F(EffectsTest, FireLineScattersPooledPiecesAndTakesThemBackEachTime) {
    Ref<toolkit::ObjectPoolSimple> pool;
    Ref<toolkit::EmitFireLine> line;
    {
        World::BuildScope scope(world);
        pool = canvas->addChild("FlamePool")->add<toolkit::ObjectPoolSimple>();
        pool->templateNode =
            toolkit::NodeTemplate("Flame", [](Ref<Node> parent) { return parent->addChild("Flame"); });
        // The pool is made exactly as large as one scattering, so any piece made on top of these
        // would show in the totals at the end.
        pool->initialCapacity = 12;
        line = canvas->addChild("FireLine")->add<toolkit::EmitFireLine>();
        line->pool = pool;
        line->count = 12;
        line->rotateCount = 6;
        line->size = {400, 60};
        line->timeLine = {1};
    }
    steps(2); // a start delay of 0 still waits one frame
    EXPECT_EQ(line->owner().childCount(), 12u);
    int turned = 0;
    for (auto& piece : line->owner().children()) {
        // Pieces are scattered around the line's centre, so each lies within half of the 400 by 60
        // size.
        EXPECT_LE(std::fabs(piece->localPosition().x), 200.f);
        EXPECT_LE(std::fabs(piece->localPosition().y), 30.f);
        if (piece->localEulerAngles().y != 0) ++turned;
    }
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, 12);
    // Three more scatterings come in this time. If the old pieces were not taken back first, the
    // line would hold more than 12 children.
    seconds(3);
    EXPECT_EQ(line->owner().childCount(), 12u);
    EXPECT_EQ(pool->avaiable.size() + pool->used.size(), 12u) << "no piece made beyond the pool's";
}

TEST_F(EffectsTest, FireworkRisesStopsBurstsAndGoes) {
    auto node = toolkit::fireworkTemplate().instantiate(canvas);
    auto rocket = node->get<toolkit::Firework>();
    steps(1);
    EXPECT_EQ(rocket->rb->velocity, (Vec2{0, 20}));
    // Starts at 1 for the frame already stepped above. The limit of 60 ends the loop if the rocket
    // never stops.
    int climbed = 1;
    while (rocket->rb->velocity.y > 0 && climbed < 60) {
        steps(1);
        ++climbed;
    }
    // It climbs for 0.2 to 0.3 s, then hangs a tenth of a second before it bursts.
    EXPECT_GE(climbed, 12);
    EXPECT_LE(climbed, 19);
    EXPECT_FALSE(rocket->firework->isPlaying());
    seconds(0.1);
    EXPECT_TRUE(rocket->firework->isPlaying());
    EXPECT_GT(rocket->firework->particleCount(), 0);
    // The rocket's picture turns clear at the burst while its node lives on, since the burst's
    // particles still need it.
    EXPECT_EQ(rocket->image->color(), colors::clear);
    seconds(2.1);
    // The node destroys itself once the burst is over, and the reference then tests as false.
    EXPECT_FALSE(node);
}

TEST_F(EffectsTest, OutlineEmitterDropsTheFractionOfAParticleEachFrame) {
    struct Case {
        int maxParticles;
        int perFrame;
    };
    // Half the maximum a second: 50 a second is 0.83 a frame, nothing; 500 is 8 a frame.
    for (const Case& c : {Case{100, 0}, Case{120, 1}, Case{1'000, 8}}) {
        Ref<ParticleSystem> ps;
        Ref<toolkit::RandomDisplayParticles> outline;
        {
            World::BuildScope scope(world);
            auto node = canvas->addChild("Outline" + std::to_string(c.maxParticles));
            node->setSizeDelta({300, 100});
            ps = node->add<ParticleSystem>();
            ps->maxParticles = c.maxParticles;
            // The system's own emission is off, and its particles stand still and live for 10 s.
            // What is counted below is therefore only what the outline emitter added, still where
            // it was placed.
            ps->rateOverTime = 0;
            ps->startLifetime = 10;
            ps->startSpeed = 0;
            outline = node->add<toolkit::RandomDisplayParticles>();
        }
        EXPECT_EQ(outline->preSecond, c.maxParticles / 2);
        steps(1);
        // 120 a second is exactly 2 a frame in exact arithmetic; the float frame time leaves 1.
        EXPECT_LE(std::abs(ps->particleCount() - c.perFrame), c.maxParticles == 120 ? 1 : 0)
            << c.maxParticles;
        for (auto& p : ps->particles()) {
            // The node is 300 by 100, so a particle on its outline has x at 150 or -150, or y at
            // 50 or -50.
            const bool onSide = std::fabs(std::fabs(p.position.x) - 150) < 1e-3f ||
                                std::fabs(std::fabs(p.position.y) - 50) < 1e-3f;
            EXPECT_TRUE(onSide) << p.position.x << "," << p.position.y;
        }
    }
}

TEST_F(EffectsTest, BallsSwingApartThenShowTheirParticles) {
    Ref<Node> holder;
    Ref<toolkit::CaiQiuAnimation> balls;
    {
        World::BuildScope scope(world);
        holder = canvas->addChild("Balls");
        balls = holder->add<toolkit::CaiQiuAnimation>();
        // The balls and the confetti are children of the canvas and not of the holder, so they
        // stay in the scene when the holder is switched off below.
        balls->LeftBall = canvas->addChild("Left");
        balls->RightBall = canvas->addChild("Right");
        balls->particle = canvas->addChild("Confetti");
        balls->particle->setActive(false);
    }
    // At 0.4 s the swing is still under way and the confetti hidden. By 0.6 s the balls have
    // reached 30 degrees each way and the confetti is on.
    seconds(0.4);
    EXPECT_FALSE(balls->particle->activeSelf());
    seconds(0.2);
    EXPECT_NEAR(balls->LeftBall->localEulerAngles().z, -30, 1e-4f);
    EXPECT_NEAR(balls->RightBall->localEulerAngles().z, 30, 1e-4f);
    EXPECT_TRUE(balls->particle->activeSelf());
    // Switching the holder off puts the left ball back to 30 degrees and hides the confetti, ready
    // for another showing.
    holder->setActive(false);
    steps(2);
    EXPECT_NEAR(balls->LeftBall->localEulerAngles().z, 30, 1e-4f);
    EXPECT_FALSE(balls->particle->activeSelf());
}

TEST_F(EffectsTest, RealTimeParticlesMoveBehindAPausedScene) {
    auto make = [&](const char* name, bool realTime) {
        auto node = canvas->addChild(name);
        auto ps = node->add<ParticleSystem>();
        ps->rateOverTime = 60;
        ps->startSpeed = 100;
        if (realTime) node->add<toolkit::UnScaleTimeParticle>();
        return ps;
    };
    auto held = make("Held", false);
    auto live = make("Live", true);
    steps(1);
    // Both systems were made in the same frame, so this one start time serves for the two of them.
    const float startedAt = live->time();
    seconds(1);
    // The live system must replace the normal update and not add to it. If both ran, its clock
    // would gain 2 s here.
    EXPECT_NEAR(live->time() - startedAt, 1, 0.05) << "at full speed, not twice it";
    EXPECT_NEAR(held->time() - startedAt, 1, 0.05);
    world.setTimeScale(0);
    // Taken after the pause begins. The held system must keep this number, while the live one goes
    // on by unscaled time.
    const int heldCount = held->particleCount();
    const float before = live->time();
    seconds(1);
    EXPECT_EQ(held->particleCount(), heldCount);
    EXPECT_NEAR(live->time() - before, 1, 0.05);
    EXPECT_GT(live->particleCount(), 30);
}

TEST_F(EffectsTest, ParticlePlanReplaysItsOwnSystem) {
    Ref<ParticleSystem> ps;
    Ref<toolkit::PlanParticlePlay> plan;
    {
        World::BuildScope scope(world);
        auto node = canvas->addChild("Plan");
        ps = node->add<ParticleSystem>();
        // The system neither starts by itself nor loops, so each burst of five comes from the
        // plan.
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 0.2f;
        ps->rateOverTime = 0;
        ps->bursts = {{.time = 0, .count = 5}};
        ps->startLifetime = 0.3f;
        plan = node->add<toolkit::PlanParticlePlay>();
        plan->timeLine = {1};
    }
    // The plan was given no system, so it has found the one on its own node.
    EXPECT_EQ(plan->particleSystemPlan, ps);
    steps(3);
    EXPECT_EQ(ps->particleCount(), 5);
    // The first burst lives 0.3 s and is gone by now. The plan acts again at about 1 s, and the
    // last check falls near 1.15 s, while the second five are still alive.
    seconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    seconds(0.5);
    EXPECT_EQ(ps->particleCount(), 5);
}
