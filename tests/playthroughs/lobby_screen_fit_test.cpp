// The lobby's bottom bar on the screen shapes players have, in German: its shortcuts, the FREE video
// button among them, side by side without touching and on screen.
#include "engine/ui/text.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/screen_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyScreenFit, ::testing::ValuesIn(testsupport::screenShapes));

} // namespace
