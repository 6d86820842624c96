/*
 * Checks the controller that answers level-ups and leads back to the lobby, and the component that
 * fades a cover off the scene. The controller listens to the shared PlayerData's OnLevelUp, so the
 * tests raise that event and count the panels that appear on the canvas.
 */
#include "frame/player_data.h"
#include "frame/switching/scene_fade_in_out.h"
#include "frame/switching/switching_fixture.h"
#include "frame/switching/ui_switch_controller.h"

namespace frame {
namespace {

// Adds a controller to the lobby-like scene. Its level-up template is a bare node, which is enough
// to count panels.
class UISwitchControllerTest : public SwitchingTest {
protected:
    engine::Ref<UISwitchController> controller;

    void SetUp() override {
        SwitchingTest::SetUp();
        engine::resources(world).registerTemplate(
            "test/levelUp", [](engine::Ref<engine::Node> parent) { return parent->addChild("levelUp"); });
        controller = canvas->addChild("Controller")->add<UISwitchController>();
        controller->levelupPanel = "test/levelUp";
        // Lets the new controller start, so that it is listening before a test raises the first
        // level-up.
        steps(1);
    }
    std::size_t panels() const {
        std::size_t n = 0;
        // Instantiating a template adds "(Clone)" to the node's name. Each match adds 1, and
        // panels already on their way out are skipped.
        for (auto& child : canvas->children())
            n += child->name() == "levelUp(Clone)" && !child->destroying();
        return n;
    }
};

TEST_F(UISwitchControllerTest, EachLevelUpPutsThePanelOverTheScene) {
    PlayerData::Instance()->OnLevelUp.raise();
    PlayerData::Instance()->OnLevelUp.raise();
    EXPECT_EQ(panels(), 2u);
    auto panel = canvas->find("levelUp(Clone)");
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);
    EXPECT_EQ(panel->anchoredPosition(), engine::Vec2(0, 0));

    engine::destroy(controller->node());
    steps(1);
    PlayerData::Instance()->OnLevelUp.raise();
    EXPECT_EQ(panels(), 2u) << "a scene that is gone hears no more level-ups";
}

TEST_F(UISwitchControllerTest, TheWayBackAlwaysLeadsToTheLobbyBehindTheLoadingPage) {
    // A registered scene other than the lobby, so the HomePage check at the end shows that this
    // name does not decide where the player lands.
    controller->switchToScene("roulette");
    EXPECT_TRUE(page.node->activeSelf());
    EXPECT_EQ(canvas->children().back(), page.node);
    PlayerData::Instance()->OnLevelUp.raise();
    EXPECT_EQ(panels(), 0u) << "no level-up panel while leaving";
    seconds(1);
    EXPECT_EQ(world.activeScene().name(), "HomePage");
}

TEST_F(UISwitchControllerTest, TheSceneFadesInFromItsCoverAndTheCoverGoes) {
    auto cover = canvas->addChild("Fade");
    cover->stretch();
    auto image = cover->add<engine::Image>();
    image->setColor(engine::colors::black);
    auto fade = cover->add<SceneFadeInOut>();
    steps(1);
    EXPECT_EQ(fade->rawImage, image);
    seconds(0.5);
    // Half a second in, the fade is still under way. After two more seconds the alpha must be
    // exactly 0, not merely close to it, and the image switched off.
    EXPECT_GT(image->alpha(), SceneFadeInOut::doneAlpha);
    EXPECT_LT(image->alpha(), 0.6f);
    seconds(2);
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(fade->sceneStarting);
    // It stays clear and off from then on.
    seconds(0.5);
    EXPECT_FALSE(image->enabled());

    // The finished fade disabled the image, so EndScene has to enable it again. The alpha is above
    // 0 before another frame runs.
    fade->EndScene();
    EXPECT_TRUE(image->enabled());
    EXPECT_GT(image->alpha(), 0);
}

} // namespace
} // namespace frame
