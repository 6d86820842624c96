/*
 * Drives the shared SlotState object through its states and checks which callbacks fire, in what
 * order, and how buttons react. The fixture attaches recorders to five of its events and to the
 * enter and exit events of Slot3x5FGameEventHandler, and they write labels into one list. A test
 * makes a move through heardWhile and compares the whole list, so a missing, extra or misplaced
 * callback fails it.
 */
#include "classic/state/button_state_controller.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic/state/slot_state.h"
#include "frame/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classic {
namespace {

class SlotStateTest : public testsupport::GameTest {
protected:
    std::vector<std::string> heard;

    SlotState& state() { return *SlotState::getInstance(); }

    void SetUp() override {
        GameTest::SetUp();
        auto& s = state();
        // The inner lambda copies the label, because the parameter is gone once hear returns while
        // the listener lives on.
        auto hear = [this](std::string what) { return [this, what] { heard.push_back(what); }; };
        s.OnSateAddEX.add(hear("addEX"));
        s.StateEnterNormalEvent.add(hear("enterNormal"));
        s.StateExitNormalEvent.add(hear("exitNormal"));
        s.StateEnterAutoSpin.add(hear("enterAuto"));
        s.StateEnterSpin.add(hear("enterSpin"));
        auto hub = Slot3x5FGameEventHandler::Instance();
        hub->onEnterState.add([this](const std::string& name) { heard.push_back("hubEnter " + name); });
        hub->onExitState.add([this](const std::string& name) { heard.push_back("hubExit " + name); });
    }

    // Clearing first keeps labels from earlier moves out of the returned list.
    std::vector<std::string> heardWhile(SlotState::gameState to) {
        heard.clear();
        state().State(to);
        return heard;
    }
};

TEST_F(SlotStateTest, EachMoveRaisesItsCallbacksInOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(state().State(), SlotState::Normal);
    // Setting the state it already has raises nothing.
    EXPECT_EQ(heardWhile(SlotState::Normal), V{});
    // The hub hears of Bonus before Normal's own exit event fires. On the way back the hub's exit
    // comes first again, then the lasting listener, then the one-shot.
    EXPECT_EQ(heardWhile(SlotState::Bonus), (V{"hubEnter Bonus", "exitNormal"}));
    state().OnStateEnterNormal.add([this] { heard.push_back("oneShot"); });
    EXPECT_EQ(heardWhile(SlotState::Normal), (V{"hubExit Bonus", "enterNormal", "oneShot"}));
    EXPECT_EQ(heardWhile(SlotState::AutoSpin), (V{"exitNormal", "enterAuto"}));
    EXPECT_EQ(heardWhile(SlotState::StopAutoSpin), V{});
    EXPECT_EQ(heardWhile(SlotState::AfterSpin), V{});
    EXPECT_EQ(heardWhile(SlotState::Settle), V{"addEX"});
    EXPECT_EQ(heardWhile(SlotState::Spinning), V{"enterSpin"});
    // The one-shot ran once and is gone.
    EXPECT_EQ(heardWhile(SlotState::Normal), V{"enterNormal"});
}

TEST_F(SlotStateTest, AOneShotRunsOnceAndWhatItAddsToItselfIsDroppedWithIt) {
    int runs = 0, added = 0;
    state().State(SlotState::Spinning);
    state().OnStateEnterNormal.add([&] {
        ++runs;
        // This adds to the list that is running at that moment. The list is dropped after the run,
        // so the second entry into Normal finds it empty and added stays 0.
        state().OnStateEnterNormal.add([&] { ++added; });
    });
    state().State(SlotState::Normal);
    state().State(SlotState::Spinning);
    state().State(SlotState::Normal);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 0);
}

TEST_F(SlotStateTest, ACallbackMayMoveTheStateOnAndClearingDropsEveryListener) {
    // The nested move finishes inside the outer one, so the outer call must not write Spinning
    // again after its callbacks.
    state().StateEnterSpin.add([this] { state().State(SlotState::AfterSpin); });
    state().State(SlotState::Spinning);
    EXPECT_EQ(state().State(), SlotState::AfterSpin);

    state().ClearEvent();
    // Leaving AfterSpin for Normal would record enterNormal if the fixture's listener were still
    // attached.
    EXPECT_EQ(heardWhile(SlotState::Normal), std::vector<std::string>{});
}

TEST_F(SlotStateTest, ButtonsGreyOutsideNormalUnlessTheyHaveTheirOwnDisabledLook) {
    auto scene = world.createRoot("Machine");
    auto makeButton = [&](const char* name, bool ownLook) {
        auto node = scene->addChild(name);
        node->add<engine::Button>();
        auto caption = node->addChild("Caption")->add<engine::Text>();
        node->add<ButtonStateController>()->hasDisableSprite = ownLook;
        return std::pair{node->get<engine::Button>(), caption};
    };
    auto [plain, plainCaption] = makeButton("Bet", false);
    auto [skinned, skinnedCaption] = makeButton("Paytable", true);
    // This button has no caption, so the controller has to work without a text to grey.
    auto bare = scene->addChild("Back");
    bare->add<engine::Button>();
    bare->add<ButtonStateController>();
    steps(1);

    state().State(SlotState::Spinning);
    EXPECT_FALSE(plain->interactable());
    EXPECT_FALSE(skinned->interactable());
    EXPECT_FALSE(bare->get<engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(plainCaption->color().r, 0.5f);
    // The button with its own look is disabled too, but its caption keeps full colour.
    EXPECT_FLOAT_EQ(skinnedCaption->color().r, 1.f);

    state().State(SlotState::Normal);
    EXPECT_TRUE(plain->interactable());
    EXPECT_FLOAT_EQ(plainCaption->color().r, 1.f);

    // A button that is gone no longer listens.
    scene->destroy();
    steps(1);
    // There is nothing to compare here: the test passes if neither move touches the destroyed
    // buttons.
    state().State(SlotState::Spinning);
    state().State(SlotState::Normal);
}

} // namespace
} // namespace classic
