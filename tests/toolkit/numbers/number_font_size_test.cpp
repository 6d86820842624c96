/*
 * Checks a helper that lowers a label's font size as its text grows too long. It fits the label
 * when attached or enabled, and looks again at intervals while enabled.
 */
#include "toolkit/numbers/number_font_size.h"

#include "support/engine_fixture.h"

using namespace engine;

namespace {

class NumberFontSizeTest : public testsupport::EngineTest {
protected:
    Ref<Text> label = world.createRoot("Win")->add<Text>();
};

} // namespace

TEST_F(NumberFontSizeTest, ShrinksPastTheLengthAndNeverGrowsBack) {
    label->setFontSize(40);
    label->setText("1,234,567,890"); // 13 characters
    auto fit = toolkit::fitNumberFont(label);
    EXPECT_EQ(fit->maxSize, 40);
    // Three characters past ten take three off 40.
    EXPECT_EQ(label->fontSize(), 37);
    label->setText("12,345");
    seconds(0.5);
    EXPECT_EQ(label->fontSize(), 37);
    label->setText("123,456,789,012,345"); // 19 characters
    seconds(0.05);
    EXPECT_EQ(label->fontSize(), 37); // looked at every 0.3 s: next at 0.6 s
    seconds(0.1);
    // Nine characters past ten give 40 - 9 = 31, counted from the original size and not from 37.
    EXPECT_EQ(label->fontSize(), 31);
}

TEST_F(NumberFontSizeTest, StopsWhileDisabledAndLooksAgainWhenEnabled) {
    label->setFontSize(30);
    auto fit = toolkit::fitNumberFont(label, 4);
    fit->oneLengthMinus = 2;
    fit->setEnabled(false);
    label->setText("123456");
    seconds(1);
    EXPECT_EQ(label->fontSize(), 30);
    fit->setEnabled(true);
    // Two characters past the limit of 4, at 2 each, give 30 - 4 = 26.
    EXPECT_EQ(label->fontSize(), 26);
}
