/*
 * Checks the services that live as components on one root node, the pause switch that works on the
 * world's time scale, and the component that carries a node tree over a scene load. The root is
 * the single point the services depend on: they are looked up there, and without it the lookup
 * yields nothing.
 */
#include "frame/game_test.h"
#include "frame/mono_single.h"
#include "frame/player_data.h"
#include "frame/time_controller.h"

namespace frame {
namespace {

class ServiceRootTest : public testsupport::GameTest {};

TEST_F(ServiceRootTest, EachServiceTypeHasItsOwnComponentOnTheOneRoot) {
    auto profile = PlayerData::Instance();
    auto timer = TimeController::Instance();
    ASSERT_TRUE(profile && timer);
    EXPECT_EQ(profile->node(), root);
    EXPECT_EQ(timer->node(), root);
    // Asking twice must find the same component, not add a second one to the root.
    EXPECT_EQ(PlayerData::Instance().get(), profile.get());
    EXPECT_EQ(root->getAll<PlayerData>().size(), 1u);
    EXPECT_EQ(world.persistentScene().roots().size(), 1u) << "the root is kept across scene loads";
}

TEST_F(ServiceRootTest, WithoutTheRootNoServiceIsHadAndTheLookupSaysSo) {
    engine::destroy(root);
    steps(1);
    std::vector<std::string> warnings;
    engine::Log::setSink([&](const engine::LogEntry& e) { warnings.push_back(e.text); });
    EXPECT_FALSE(PlayerData::Instance());
    // Taken out before the checks, because the sink refers to a local list and a failed ASSERT
    // leaves the test at once.
    engine::Log::setSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("MonoSingletionRoot"), std::string::npos);
}

TEST_F(ServiceRootTest, ThePauseSwitchMovesOnlyBetweenOneAndZero) {
    struct Case {
        float from;
        void (*op)();
        float to;
    };
    // Any scale other than 1 or 0, here 0.5, is left alone, so a slow motion set elsewhere is not
    // lost by pausing or resuming.
    const std::vector<Case> cases{{1, TimeController::changeTimeScale, 0},
                                  {0, TimeController::changeTimeScale, 1},
                                  {0.5f, TimeController::changeTimeScale, 0.5f},
                                  {1, TimeController::pauseGame, 0},
                                  {0, TimeController::pauseGame, 0},
                                  {0.5f, TimeController::pauseGame, 0.5f},
                                  {0, TimeController::resumeGame, 1},
                                  {1, TimeController::resumeGame, 1},
                                  {0.5f, TimeController::resumeGame, 0.5f}};
    for (auto& c : cases) {
        world.setTimeScale(c.from);
        c.op();
        EXPECT_EQ(world.timeScale(), c.to) << c.from;
    }
}

TEST_F(ServiceRootTest, MonoSingleKeepsItsTreeAcrossSceneLoads) {
    world.registerScene("Next", [](engine::World&) {});
    auto kept = world.createRoot("Music");
    auto child = kept->addChild("Player");
    // The component sits on the child, yet the whole tree up to its root has to survive the load.
    child->add<MonoSingle>();
    auto dropped = world.createRoot("Scenery");
    world.loadSceneNow("Next");
    steps(1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child);
    EXPECT_FALSE(dropped);
}

} // namespace
} // namespace frame
