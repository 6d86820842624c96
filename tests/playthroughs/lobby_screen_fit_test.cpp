// The lobby on the screen shapes players have: the bottom bar's shortcuts, the FREE video button among
// them, side by side without touching and on screen (in German), the coin store opened whole and a
// machine card's jackpot bar showing one pool at a time.
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/screen_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Span {
    float left, right;
};

// The span across the screen of a control and the parts it names, which may reach past its box (the
// gift's picture stands out left of its button).
Span spanOf(const engine::Node& node, const std::vector<std::string>& parts = {}) {
    auto corners = node.worldCorners();
    Span span{corners[0].x, corners[2].x};
    for (const auto& path : parts)
        if (auto part = node.find(path)) {
            corners = part->worldCorners();
            span = {std::min(span.left, corners[0].x), std::max(span.right, corners[2].x)};
        }
    return span;
}

class LobbyScreenFit : public ::testing::TestWithParam<engine::Vec2> {
protected:
    std::unique_ptr<playtest::Driver> driver;

    void enterLobby(const std::string& language) {
        driver = testsupport::launchAtLobby(GetParam(), language);
    }
};

TEST_P(LobbyScreenFit, BottomBarShortcutsKeepApartAndOnScreen) {
    enterLobby("German");
    driver->steps(2);
    const auto screen = spanOf(*driver->find("Canvas"));
    auto bar = driver->find("mainUI/BottomBar");
    ASSERT_TRUE(bar);
    const std::vector<std::pair<std::string, std::vector<std::string>>> row = {{"Tasks", {}},
                                                                               {"Mail", {}},
                                                                               {"RewardVideoControl", {}},
                                                                               {"OfferWallButton", {}},
                                                                               {"FreeGift", {"GiftIcon"}},
                                                                               {"MegaBonus", {}},
                                                                               {"DailyBonus", {}},
                                                                               {"Ranks", {}}};
    std::vector<std::pair<std::string, Span>> spans;
    for (const auto& [name, parts] : row) {
        auto control = bar->find(name);
        ASSERT_TRUE(control) << name;
        spans.emplace_back(name, spanOf(*control, parts));
    }
    EXPECT_GE(spans.front().second.left, screen.left) << spans.front().first;
    EXPECT_LE(spans.back().second.right, screen.right) << spans.back().first;
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LT(spans[i - 1].second.right, spans[i].second.left)
            << spans[i - 1].first << " runs into " << spans[i].first;
    EXPECT_EQ(bar->find("OfferWallButton/Caption")->get<engine::Text>()->text(), "ANGEBOTE");
}

// The coin store opens whole: its title ribbon and close button on screen on every shape.
TEST_P(LobbyScreenFit, TheStoreOpensWithItsTitleAndCloseButtonOnScreen) {
    enterLobby("French");
    driver->tap("TopBar/GameTop/BuyButton");
    driver->wait(1);
    const auto screen = driver->find("Canvas")->worldCorners();
    for (const char* part : {"StorePanel/Frame/Ribbon", "StorePanel/Frame/Close", "StorePanel/Frame"}) {
        const auto c = driver->find(part)->worldCorners();
        EXPECT_TRUE(c[0].x >= screen[0].x && c[2].x <= screen[2].x && c[0].y >= screen[0].y &&
                    c[2].y <= screen[2].y)
            << part << " leaves the screen";
    }
}

// A jackpot machine's card shows its pools one at a time on the bar along its top edge: one line in
// the bar's window, its tier beside its amount, through a whole round of the pools.
TEST_P(LobbyScreenFit, TheCardsJackpotBarShowsOnePoolAtATime) {
    enterLobby("French");
    driver->tap("Machines/Fit/Content/Machine1");
    const auto screen = driver->find("Canvas")->worldCorners();
    const std::set<std::string> tiers = {"Minor", "Major", "Mega"};
    std::set<std::string> seen;
    for (int sample = 0; sample < 32; ++sample) {
        driver->wait(0.25);
        auto bar = driver->find("IntroducePage/Strip/Card1/VerticalJackpotPool_1(Clone)");
        const auto window = bar->find("Background/Window")->worldCorners();
        std::vector<engine::Ref<engine::Node>> inView;
        for (int k = 0; k < 3; ++k) {
            auto line = bar->find("Background/Window/Line" + std::to_string(k));
            const auto c = line->worldCorners();
            if (c[0].y >= window[0].y - 0.5f && c[2].y <= window[2].y + 0.5f) inView.push_back(line);
        }
        ASSERT_LE(inView.size(), 1u) << "lines stacked in the bar after " << (sample + 1) * 0.25 << " s";
        if (sample < 4 || inView.empty()) continue;
        const auto level = inView[0]->find("Level")->get<engine::Text>()->text();
        const auto amount = inView[0]->find("Amount")->get<engine::Text>();
        EXPECT_TRUE(tiers.count(level)) << level;
        EXPECT_TRUE(!amount->text().empty() &&
                    amount->text().find_first_not_of("0123456789,") == std::string::npos)
            << level << ": \"" << amount->text() << "\"";
        seen.insert(level);
    }
    EXPECT_EQ(seen, tiers);
    auto bar = driver->find("IntroducePage/Strip/Card1/VerticalJackpotPool_1(Clone)")->worldCorners();
    const auto card = driver->find("IntroducePage/Strip/Card1")->worldCorners();
    EXPECT_TRUE(bar[0].x >= card[0].x && bar[2].x <= card[2].x) << "the bar is wider than its card";
    EXPECT_TRUE(bar[0].y >= screen[0].y && bar[2].y <= screen[2].y) << "the bar leaves the screen";
}

// Whether a node's rectangle holds the whole window.
bool coversWindow(const engine::Node& node, const std::array<engine::Vec3, 4>& screen) {
    const auto c = node.worldCorners();
    constexpr float slack = 0.5f;
    return c[0].x <= screen[0].x + slack && c[0].y <= screen[0].y + slack && c[2].x >= screen[2].x - slack &&
           c[2].y >= screen[2].y - slack;
}

// The day's first launch opens its pages over the closed curtain, and each darkens the whole window:
// no band of the curtain or the lobby's bars left light at the edges, on any shape. The sale's card
// keeps its amount off its price button.
TEST_P(LobbyScreenFit, TheDaysEntryPagesCoverTheWholeWindow) {
    playtest::installGameHooks();
    playtest::Options options;
    options.screenSize = GetParam();
    driver = std::make_unique<playtest::Driver>(options);
    driver->launch();
    driver->wait(0.5);
    const auto screen = driver->find("Canvas")->worldCorners();
    auto checkDims = [&](const char* moment) {
        for (const char* page : {"DailyBonusPanel(Clone)", "LimitedSaleView", "Canvas/DailyBonus"}) {
            auto node = driver->findOrNone(page);
            if (!node) continue;
            auto sheet = node->get<engine::Image>();
            if (!sheet || sheet->color().a <= 0) continue;
            EXPECT_TRUE(coversWindow(*node, screen))
                << moment << ": " << page << "'s dim leaves the edges light";
        }
    };

    auto left = driver->find("OpeningCurtain/Drape/Left");
    auto right = driver->find("OpeningCurtain/Drape/Right");
    ASSERT_TRUE(left && right) << "the closed curtain behind the sign-in";
    const auto l = left->worldCorners(), r = right->worldCorners();
    EXPECT_LE(l[0].x, screen[0].x + 0.5f);
    EXPECT_GE(r[2].x, screen[2].x - 0.5f);
    EXPECT_GE(l[2].x, r[0].x - 0.5f) << "a gap between the curtain's halves";
    for (const auto& half : {l, r})
        EXPECT_TRUE(half[0].y <= screen[0].y + 0.5f && half[2].y >= screen[2].y - 0.5f)
            << "the curtain leaves a band at the top or bottom";
    ASSERT_TRUE(driver->find("DailyBonusPanel(Clone)"));
    checkDims("the sign-in");

    driver->tap("DailyBonusPanel(Clone)/Frame/Content/Collect");
    driver->wait(3);
    ASSERT_TRUE(driver->find("DailyBonusPanel(Clone)/LimitedSaleView/Frame")) << "the sign-in's sale";
    checkDims("the sign-in's sale");
    // The card's amount stands clear of the price button beneath it.
    const auto amount = driver->find("LimitedSaleView/Frame/Content/CoinDisplay")->worldCorners();
    const auto buy = driver->find("LimitedSaleView/Frame/Content/Buy")->worldCorners();
    EXPECT_GT(amount[0].y, buy[2].y) << "the amount runs into the buy button";
    // Its close button shows a moment later.
    driver->wait(2);
    driver->tap("DailyBonusPanel(Clone)/LimitedSaleView/Frame/Close");
    driver->wait(2);
    ASSERT_TRUE(driver->find("Canvas/DailyBonus/Face")) << "the daily wheel";
    checkDims("the daily wheel");
    // The wheel keeps under the sale's countdown in the top bar, and its SPIN on screen.
    const auto ribbon = driver->find("Canvas/DailyBonus/Face/Ribbon")->worldCorners();
    const auto countdown = driver->find("TopBar/GameTop/SaleButton/Timer")->worldCorners();
    EXPECT_LT(ribbon[2].y, countdown[0].y) << "the wheel's ribbon lies over the sale's countdown";
    EXPECT_GE(driver->find("Canvas/DailyBonus/Face/Spin")->worldCorners()[0].y, screen[0].y - 0.5f)
        << "the wheel's SPIN is cut at the screen's bottom";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyScreenFit, ::testing::ValuesIn(testsupport::screenShapes));

} // namespace
