// Which symbols slide on the three sliding machines, and what the scored window becomes.
#include "reels3_themes_respin/sliding/sliding_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace reels3::sliding;
using reels3::SymbolEntity;

// These values are both the symbol ids and the positions in table(), so s[W] finds the wild only
// while the table stays in id order.
constexpr int G = 0; // ghost
constexpr int W = 1; // wild
constexpr int D = 2; // slides down from the top
constexpr int U = 3; // slides up from the bottom
constexpr int S = 4; // seven
constexpr int B = 5; // bar
constexpr int X = 6; // a wild that is also something else

std::vector<SymbolEntity> table() {
    return {{0, "normal", 1, {"ghost"}},           {1, "wild", 1, {"wild"}},
            {2, "normal", 1, {"diamond", "down"}}, {3, "normal", 1, {"diamond", "up"}},
            {4, "normal", 1, {"seven"}},           {5, "normal", 1, {"bar"}},
            {6, "wild", 1, {"wild", "seven"}}};
}

constexpr SlideMove St = SlideMove::Stay, Dn = SlideMove::Down, Up = SlideMove::Up;

// X lists "seven" as its second category yet counts neither as a pure wild nor as a seven. A red
// seven is a seven but not a plain one. An id outside the table, on either side, gives null.
TEST(SlidingRules, SymbolTestsTellPlainWildsAndSevensFromMixedOnes) {
    const auto s = table();
    EXPECT_TRUE(reels3::isPureWild(s[W]));
    EXPECT_FALSE(reels3::isPureWild(s[X]));
    EXPECT_TRUE(isPlainSeven(s[S]));
    SymbolEntity redSeven{7, "normal", 1, {"seven", "red"}};
    EXPECT_FALSE(isPlainSeven(redSeven));
    EXPECT_TRUE(reels3::isSeven(redSeven));
    EXPECT_FALSE(reels3::isSeven(s[X]));
    EXPECT_EQ(reels3::symbolOf(s, 99), nullptr);
    EXPECT_EQ(reels3::symbolOf(s, -1), nullptr);
}

// A window is written reel by reel, each from top to bottom, so {D, G, U} is one reel with D in
// its top row. The three plans hold one move per reel, one plan for each machine's rule.
struct Case {
    const char* what;
    Window window;
    SlidePlan diamond, respin, pay;
};

// The respin rule goes through the reels from the left and ends at the first one with wilds on
// both outer rows. With nothing slid before it, as in the fourth case, nobody moves; after a
// single wild, as in the fifth, the double reel still slides down.
TEST(SlidingRules, EachMachineDecidesItsOwnSlides) {
    const auto s = table();
    const Case cases[] = {
        {"nothing on the outer rows",
         {{G, S, G}, {G, B, G}, {G, S, G}},
         {St, St, St},
         {St, St, St},
         {St, St, St}},
        {"a down stone on top and an up stone below: the top one wins",
         {{D, G, U}, {G, B, G}, {B, G, U}},
         {Dn, St, Up},
         {St, St, St},
         {St, St, St}},
        {"a down stone at the bottom and an up stone on top do not move",
         {{U, G, D}, {G, S, G}, {G, S, G}},
         {St, St, St},
         {St, St, St},
         {St, St, St}},
        {"wilds on both rows of reel 0 stop the 777 scan; the others slide anyway",
         {{W, G, W}, {G, S, G}, {W, G, B}},
         {St, St, St},
         {St, St, St},
         {Dn, St, Dn}},
        {"a single wild before a double one: the 777 slide takes both, the double one downwards",
         {{W, G, B}, {W, G, W}, {G, S, G}},
         {St, St, St},
         {Dn, Dn, St},
         {Dn, Dn, St}},
        {"a bottom wild slides up",
         {{G, S, G}, {B, G, W}, {G, S, G}},
         {St, St, St},
         {St, Up, St},
         {St, Up, St}},
        {"a wild with two categories is no wild here",
         {{X, G, B}, {G, S, G}, {G, S, G}},
         {St, St, St},
         {St, St, St},
         {St, St, St}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diamondNudges(s, c.window), c.diamond) << c.what;
        EXPECT_EQ(respinWildSlides(s, c.window), c.respin) << c.what;
        EXPECT_EQ(payWildSlides(s, c.window), c.pay) << c.what;
    }
}

// With false the slid symbol also stays where it was, so {D, G, B} becomes {D, D, B}; with true
// the rest of that reel turns to ghosts, giving {G, D, G}. The staying middle reel has ghosts
// outside its centre already, so it looks the same both ways.
TEST(SlidingRules, ASlideMovesTheSymbolToTheCentreAndKeepsOrGhostsTheOtherCells) {
    const Window window{{D, G, B}, {G, S, G}, {B, G, U}};
    const SlidePlan plan{Dn, St, Up};
    EXPECT_EQ(applySlides(window, plan, false, G), (Window{{D, D, B}, {G, S, G}, {B, U, U}}));
    EXPECT_EQ(applySlides(window, plan, true, G), (Window{{G, D, G}, {G, S, G}, {G, U, G}}));
    EXPECT_FALSE(anySlide(SlidePlan{}));
    EXPECT_TRUE(anySlide(plan));
}

} // namespace
