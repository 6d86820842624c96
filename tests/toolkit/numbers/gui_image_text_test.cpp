/*
 * Checks a number drawn as a row of images, one slot for each digit, with separators between
 * groups of three. A row is built in one of three display modes, which differ in how they treat
 * unused slots and separators. Sprites are named after what they show, so helpers can turn the row
 * back into text or a number. The later tests use those helpers to follow an animated count frame
 * by frame and to see when its completion callback fires.
 */
#include "toolkit/numbers/gui_image_text.h"

#include "engine/render/sprite.h"
#include "toolkit/timers/services_fixture.h"

#include <functional>
#include <memory>
#include <string>

using namespace engine;
using toolkit::GUIImageText;

namespace {

SpritePtr named(std::string name) {
    auto s = std::make_shared<render::Sprite>();
    s->name = std::move(name);
    return s;
}

// Slots with sprites named after what they show, so a test reads the row as text.
class ImageTextTest : public testsupport::EngineTest {
protected:
    Ref<GUIImageText> make(GUIImageText::DisplayMode mode, int digits = 9, int separators = 2) {
        auto row = world.createRoot("Row");
        auto text = row->add<GUIImageText>();
        text->mode = mode;
        // The index in this list is the digit drawn, so the sprites must be added in order from 0
        // to 9.
        for (int d = 0; d < 10; ++d)
            text->digitImageSprites.push_back(named(std::to_string(d)));
        text->grayDigit = named("grey");
        text->grayComma = named("grey,");
        text->HighLightComma = named(",");
        auto slot = [&](std::string name) {
            auto node = row->addChild(std::move(name));
            auto image = node->add<Image>();
            // Slots start visible with the neutral sprite "a", which lets a test tell an untouched
            // slot from one that was drawn.
            image->setSprite(named("a"));
            return image;
        };
        // Slot 0 holds the units and higher indexes stand further left.
        for (int k = 0; k < digits; ++k)
            text->digitImages.push_back(slot("Digit" + std::to_string(k)));
        for (int j = 0; j < separators; ++j)
            text->commaImages.push_back(slot("Comma" + std::to_string(j)));
        return text;
    }

    // The row from the highest slot down: each shown slot's sprite, "_" for a hidden one.
    static std::string look(const Ref<GUIImageText>& text) {
        std::string out;
        for (int k = int(text->digitImages.size()) - 1; k >= 0; --k) {
            auto& image = text->digitImages[std::size_t(k)];
            out += image->owner().activeSelf() ? image->sprite->name : "_";
            // A separator follows the slots 3, 6, 9 and so on. Slot 3 takes separator 0 and slot 6
            // takes separator 1; slot 0 has none.
            if (k % 3 == 0 && k > 0 && std::size_t(k / 3 - 1) < text->commaImages.size()) {
                auto& comma = text->commaImages[std::size_t(k / 3 - 1)];
                // A lit separator reads as a bare comma. Others appear in brackets, such as
                // "[grey,]", so they cannot be mistaken for it.
                out += comma->owner().activeSelf()
                           ? (comma->sprite->name == "," ? "," : "[" + comma->sprite->name + "]")
                           : "_";
            }
        }
        return out;
    }
};

} // namespace

TEST_F(ImageTextTest, CommaModeGreysWhatAShorterNumberNoLongerUses) {
    auto text = make(GUIImageText::DisplayMode::Comma, 6, 1);
    text->ShowNumber(1234);
    // Slots never used keep the scene's look ("a"); the used separator lights up.
    EXPECT_EQ(look(text), "aa1,234");
    text->ShowNumber(56);
    // The number shrank from four digits to two, so slots 2 and 3 and the separator between them
    // turn grey. Slots 4 and 5 were never used and stay as they were.
    EXPECT_EQ(look(text), "aagrey[grey,]grey56");
    EXPECT_EQ(text->lastNumberLength, 2);
    text->ShowNumber(100000);
    EXPECT_EQ(look(text), "100,000");
}

TEST_F(ImageTextTest, GridModeShowsUsedSlotsAndHidesTheRest) {
    auto text = make(GUIImageText::DisplayMode::commaInGrid);
    // Hiding the slots first proves that ShowNumber shows the ones it needs as well as hiding the
    // others.
    for (auto& slot : text->digitImages)
        slot->owner().setActive(false);
    for (auto& slot : text->commaImages) {
        slot->setSprite(named(","));
        slot->owner().setActive(false);
    }
    text->ShowNumber(1234567);
    EXPECT_EQ(look(text), "__1,234,567");
    text->ShowNumber(12);
    // The nine underscores are seven unused digit slots and both separators.
    EXPECT_EQ(look(text), "_________12");
    text->ShowNumber(0);
    EXPECT_EQ(look(text), "__________0");
}

TEST_F(ImageTextTest, NoCommaModeLeavesSeparatorsAlone) {
    auto text = make(GUIImageText::DisplayMode::noComma);
    text->ShowNumber(123456);
    text->ShowNumber(7);
    EXPECT_EQ(text->digitImages[0]->sprite->name, "7");
    // Slots 1 to 5 were used by the six-digit number and must disappear when one digit is left.
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(text->digitImages[std::size_t(k)]->owner().activeSelf()) << k;
    for (auto& comma : text->commaImages) {
        EXPECT_TRUE(comma->owner().activeSelf());
        EXPECT_EQ(comma->sprite->name, "a");
    }
}

TEST_F(ImageTextTest, NumberLongerThanTheSlotsIsAnEngineError) {
    auto text = make(GUIImageText::DisplayMode::noComma, 3, 0);
    // Four digits do not fit three slots. The guard turns the failure into a single logged error,
    // which the next line expects.
    text->guarded("show", [&] { text->ShowNumber(1234); });
    testsupport::expectLoggedErrors(1);
}

namespace {

// The number a grid-mode row shows.
std::int64_t shown(const Ref<GUIImageText>& text) {
    std::string digits;
    for (int k = int(text->digitImages.size()) - 1; k >= 0; --k) {
        auto& image = text->digitImages[std::size_t(k)];
        // Skips hidden slots and those still showing "a". A greyed slot's name would not parse as
        // a number, so this helper suits grid mode only.
        if (image->owner().activeSelf() && image->sprite->name != "a") digits += image->sprite->name;
    }
    // -1 means that nothing has been drawn yet, which differs from a drawn 0.
    return digits.empty() ? -1 : std::stoll(digits);
}

class ImageTextCountTest : public ImageTextTest {
protected:
    // Thirteen digits need four separators, one after each full group of three.
    Ref<GUIImageText> text = make(GUIImageText::DisplayMode::commaInGrid, 13, 4);
    int completions = 0;
    std::function<void()> done = [this] { ++completions; };
};

} // namespace

TEST_F(ImageTextCountTest, SmallWinsStepOneUnitAFrame) {
    // The last two arguments allow 30 * 5 = 150 steps. 100 is less than that, so the count moves
    // by 1 and ends after 100 frames.
    text->ShowNumberWithAnimation(100, done, true, 30, 5);
    EXPECT_EQ(shown(text), -1); // nothing is drawn inside the call
    steps(1);
    EXPECT_EQ(shown(text), 1);
    steps(98);
    EXPECT_EQ(shown(text), 99);
    EXPECT_EQ(completions, 0);
    steps(1);
    EXPECT_EQ(shown(text), 100);
    EXPECT_EQ(completions, 1);
    // Further frames must not fire the callback a second time.
    steps(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text->lastNumber, 100);
}

TEST_F(ImageTextCountTest, LargeWinsTakeEvenStepsThenTheRemainder) {
    text->ShowNumberWithAnimation(1'000'003, done, true, 30, 5);
    steps(1);
    // 1,000,003 / 150 is 6,666 in whole numbers. After 150 steps the row shows 999,900, and one
    // more frame adds the remaining 103.
    EXPECT_EQ(shown(text), 6'666);
    steps(149);
    EXPECT_EQ(shown(text), 999'900);
    EXPECT_EQ(completions, 0);
    steps(1);
    EXPECT_EQ(shown(text), 1'000'003);
    EXPECT_EQ(completions, 1);
}

TEST_F(ImageTextCountTest, CountsOnFromTheLastTargetAndDownwards) {
    text->ShowNumber(500);
    // The count starts from lastNumber, set here to match the drawn row. Passing false continues
    // from it, so the first step goes down to 499.
    text->lastNumber = 500;
    text->ShowNumberWithAnimation(480, done, false, 30, 5);
    steps(1);
    EXPECT_EQ(shown(text), 499);
    steps(19);
    EXPECT_EQ(shown(text), 480);
    EXPECT_EQ(completions, 1);
}

TEST_F(ImageTextCountTest, GoesOnBehindAPausedScene) {
    world.setTimeScale(0);
    text->ShowNumberWithAnimation(40, done, true, 30, 1);
    // 30 steps of 1 reach 30 and the next frame writes 40. This happens with the time scale at
    // zero, so the pauses do not depend on scaled time.
    steps(40);
    EXPECT_EQ(shown(text), 40);
    EXPECT_EQ(completions, 1);
}

TEST_F(ImageTextCountTest, ZeroIsDrawnAtOnceWithoutCompletion) {
    text->ShowNumber(77);
    text->ShowNumberWithAnimation(0, done, true, 30, 5);
    // A target of zero takes no count: it replaces 77 inside the call, and the callback stays
    // silent.
    EXPECT_EQ(shown(text), 0);
    steps(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(ImageTextCountTest, NoStepsAtAllWritesTheTargetAfterOnePause) {
    text->ShowNumberWithAnimation(12'345, done, true, 0, 5);
    // Zero allowed steps still leave one pause, so the target and the callback come a frame later
    // rather than inside the call.
    EXPECT_EQ(shown(text), -1);
    steps(1);
    EXPECT_EQ(shown(text), 12'345);
    EXPECT_EQ(completions, 1);
}

TEST_F(ImageTextCountTest, ACountOfOneStepPausesAWholeSecond) {
    text->ShowNumberWithAnimation(3, done, true, 1, 1);
    // Three units, one step allowed: one step of 3 after a second.
    seconds(0.9);
    EXPECT_EQ(shown(text), -1);
    seconds(0.2);
    EXPECT_EQ(shown(text), 3);
}
