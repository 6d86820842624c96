/*
 * Plays the double-up gamble, where a win becomes a stake that a die guess multiplies or loses,
 * and checks that the coins come out right. The rule tests call doubleUpFactor and countSteps as
 * plain functions. The screen tests build the panel with a balance of 5000 and follow the stake:
 * Open takes it from the coins, MoneyMultiples or a guess changes it, and leaving the panel or
 * destroying it pays it back. The number on display only counts towards the stake and lags behind
 * it.
 */
#include "classic_scenes/gamble/double_up_panel.h"
#include "classic_scenes/gamble/double_up_rules.h"
#include "engine/ui/canvas.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/player_data.h"

#include <gtest/gtest.h>

namespace classic {
namespace {

TEST(DoubleUpRules, EachGamePaysItsFactorOnARightGuessAndNothingElse) {
    struct Case {
        int game, guess, face;
        std::optional<int> factor;
    };
    // In HighOrLow guess 1 wins on a face of 5 and guess 0 on a face of 1, each for double; an
    // exact face pays six times. A factor of 0 is a lost guess, while an unknown game such as 2
    // has no factor at all.
    for (auto [game, guess, face, factor] :
         {Case{HighOrLow, 1, 5, 2}, Case{HighOrLow, 1, 3, 0}, Case{HighOrLow, 0, 1, 2},
          Case{HighOrLow, 0, 4, 0}, Case{ExactFace, 4, 4, 6}, Case{ExactFace, 4, 3, 0},
          Case{2, 1, 1, std::nullopt}})
        EXPECT_EQ(doubleUpFactor(game, guess, face), factor) << game << " " << guess << " " << face;
}

TEST(DoubleUpRules, TheCountTakesFifteenStepsAndTheRestInOneMoreFrame) {
    const auto small = countSteps(7, 14);
    // The difference of 7 divided by 15 is 0 in whole numbers, so the first fifteen values stay at
    // 7 and a sixteenth adds the rest.
    ASSERT_EQ(small.size(), 16u);
    EXPECT_EQ(small[14], 7);
    EXPECT_EQ(small.back(), 14);
    const auto even = countSteps(100, 400);
    // Here 300 / 15 = 20 leaves no rest, so the count starts at 120 and needs no extra frame.
    ASSERT_EQ(even.size(), 15u);
    EXPECT_EQ(even.front(), 120);
    EXPECT_EQ(even.back(), 400);
    // Down to a lost stake, beyond 32 bits.
    EXPECT_EQ(countSteps(6'000'000'000'007, 0).back(), 0);
}

class DoubleUpScreen : public testsupport::GameTest {
protected:
    engine::Ref<DoubleUpHandler> handler;
    engine::Ref<frame::PlayerData> profile;

    void SetUp() override {
        GameTest::SetUp();
        profile = frame::PlayerData::Instance();
        profile->Money(5000);
        auto canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        handler = buildDoubleUpPanel(canvas);
        steps(1);
    }
};

TEST_F(DoubleUpScreen, OpeningTakesTheWinAsStakeAndLeavingAtOnceGivesItBack) {
    EXPECT_FALSE(handler->owner().activeSelf());
    handler->Open(1000);
    steps(2);
    EXPECT_TRUE(handler->owner().activeInHierarchy());
    // The stake leaves the balance on opening: 5000 - 1000 = 4000.
    EXPECT_EQ(profile->Money(), 4000);
    EXPECT_EQ(handler->moneyDisplay->text(), "1000");
    EXPECT_EQ(handler->takeText->text(), "TAKE");
    handler->leaveDoubleUpPanel();
    EXPECT_EQ(profile->Money(), 5000);
    EXPECT_FALSE(handler->owner().activeSelf());
}

// Leaving while the display still counts pays the stake the roll made, not the number shown.
TEST_F(DoubleUpScreen, LeavingMidCountPaysTheStakeNotTheNumberShown) {
    struct Case {
        int factor;
        std::int64_t paid;
        const char* caption;
    };
    for (auto [factor, paid, caption] : {Case{2, 2000, "TAKE"}, Case{6, 6000, "TAKE"}, Case{0, 0, "LEAVE"}}) {
        // The previous round changed the coins, so each one starts from the same balance.
        profile->Money(5000);
        handler->Open(1000);
        steps(2);
        // The stake changes at once, but the display needs at least fifteen frames to count there.
        // Four frames later it is still on its way, which is the moment this test needs.
        handler->MoneyMultiples(factor);
        steps(4);
        EXPECT_NE(handler->shownMoney(), paid) << factor;
        EXPECT_EQ(handler->takeText->text(), caption);
        handler->leaveDoubleUpPanel();
        EXPECT_EQ(profile->Money(), 4000 + paid) << factor;
        steps(1);
    }
}

// The stake has left the coins while the screen is open: a scene that ends then (the game closed
// mid-gamble) pays it as it stands, and a screen already left pays nothing more.
TEST_F(DoubleUpScreen, AScreenStillOpenWhenTheSceneEndsPaysTheStake) {
    handler->Open(1000);
    steps(2);
    handler->MoneyMultiples(2);
    EXPECT_EQ(profile->Money(), 4000);
    // Destroying the canvas takes the open panel with it, as the end of a scene would. The doubled
    // stake is then paid: 4000 + 2000 = 6000.
    engine::destroy(handler->node()->parent());
    steps(1);
    EXPECT_EQ(profile->Money(), 6000);

    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    auto again = buildDoubleUpPanel(canvas);
    steps(1);
    again->Open(500);
    steps(2);
    // Leaving returns the 500, so the destruction that follows must not pay it a second time.
    again->leaveDoubleUpPanel();
    engine::destroy(canvas);
    steps(1);
    EXPECT_EQ(profile->Money(), 6000);
}

// The screen speaks the player's language: its title, games, guesses and leave button.
TEST_F(DoubleUpScreen, TheScreenSpeaksThePlayersLanguage) {
    auto& language = frame::Language::LanguageService::Instance();
    language.Language(frame::Language::LanguageInfo("Japanese"));
    auto canvas = world.createRoot("JapaneseCanvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    buildDoubleUpPanel(canvas);
    // The language service is shared, so it is set back before the checks. The captions stay
    // Japanese because they were chosen when the panel was built.
    language.Language(frame::Language::LanguageInfo::English);
    auto caption = [&](const char* name) {
        return canvas->findDeep(name)->getInChildren<engine::Text>(true)->text();
    };
    EXPECT_EQ(caption("Ribbon"), "ダブルアップ");
    EXPECT_EQ(caption("HighOrLow"), "ハイ＆ロー");
    EXPECT_EQ(caption("Low"), "ロー 1-3");
    EXPECT_EQ(caption("Take"), "受け取る");
}

// A tapped guess rolls the die frame by frame and judges the face it lands on; the display ends on the
// new stake.
TEST_F(DoubleUpScreen, AGuessRollsTheDieAndJudgesTheFaceItShows) {
    handler->Open(1000);
    steps(2);
    handler->selectMyBetNumber(1);
    EXPECT_TRUE(handler->dropShaizi);
    // A second tap while the die rolls changes nothing.
    handler->selectMyBetNumber(1);
    EXPECT_TRUE(handler->dropShaizi);
    // Long enough for both the roll and the count that follows it to finish.
    seconds(2.5);
    ASSERT_FALSE(handler->dropShaizi);
    // The face is not known beforehand, so the expected stake is worked out from the one shown:
    // with guess 1, a 5 gives 2000 and a 3 gives 0.
    const int face = handler->resultShaiziIndex;
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    // Faces run from 1 to 6 and the sprites from index 0, so face 1 uses sprite 0.
    EXPECT_EQ(handler->shaizi->sprite, handler->faceSprites[std::size_t(face - 1)]);
    const std::int64_t stake = 1000 * *doubleUpFactor(HighOrLow, 1, face);
    EXPECT_EQ(DoubleUpHandler::moneyGetThisRoundToPlay, stake);
    EXPECT_EQ(handler->moneyDisplay->text(), std::to_string(stake));
}

TEST_F(DoubleUpScreen, TheGameButtonsShowTheirPanelAndTheRulesPageThrough) {
    handler->Open(1000);
    steps(2);
    handler->selectBetMode(ExactFace);
    // Panels, buttons and sprites share the game's index, so choosing ExactFace lights entry 1 and
    // dims entry 0.
    EXPECT_FALSE(handler->selectBetPanels[0]->activeSelf());
    EXPECT_TRUE(handler->selectBetPanels[1]->activeSelf());
    EXPECT_EQ(handler->buttonToSelect[1]->sprite, handler->EnableButtonSprites[1]);
    EXPECT_EQ(handler->buttonToSelect[0]->sprite, handler->DisableButtonSprites[0]);
    // The same call opens and closes the rules: this one shows page 0, the last one hides the
    // panel. The left arrow is hidden on the first page and the right arrow on the second, so
    // neither leads past the end.
    handler->ShowHelpPanel();
    EXPECT_TRUE(handler->helpPages[0]->activeSelf());
    EXPECT_FALSE(handler->leftButton->activeSelf());
    handler->rightButtonClick();
    EXPECT_TRUE(handler->helpPages[1]->activeSelf());
    EXPECT_FALSE(handler->helpPages[0]->activeSelf());
    EXPECT_FALSE(handler->rightButton->activeSelf());
    handler->ShowHelpPanel();
    EXPECT_FALSE(handler->helpPanel->activeSelf());
}

} // namespace
} // namespace classic
