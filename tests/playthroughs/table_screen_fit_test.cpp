// The two tables on the screen shapes players have (a 4:3 tablet, a 16:9 and a 20:9 phone), mid-round:
// the bottom bar's chips, totals and round buttons side by side, the turning roulette wheel under
// the top bar, and at baccarat every betting area and the shoe on screen and clear of the top bar,
// the score preview clear of the areas and a chip dropped on an area clear of its name and odds.
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/screen_shapes.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Corners = std::array<engine::Vec3, 4>;

bool apart(const Corners& a, const Corners& b) {
    return a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
}

bool inside(const Corners& inner, const Corners& outer) {
    constexpr float slack = 0.5f;
    return inner[0].x >= outer[0].x - slack && inner[0].y >= outer[0].y - slack &&
           inner[2].x <= outer[2].x + slack && inner[2].y <= outer[2].y + slack;
}

class TableScreenFit : public ::testing::TestWithParam<engine::Vec2> {
protected:
    std::unique_ptr<playtest::Driver> driver;

    void sit(const std::string& table) {
        playtest::installGameHooks();
        playtest::Options options;
        options.screenSize = GetParam();
        driver = std::make_unique<playtest::Driver>(options);
        driver->launch();
        std::ostringstream out;
        (*playtest::findWord("table"))(*driver, {table}, out);
    }
    Corners corners(const std::string& name) { return driver->find(name)->worldCorners(); }
    void shot(const std::string& name) {
        driver->shot(std::filesystem::path(::testing::TempDir()) /
                     fmt::format("{}_{}.png", name, GetParam().x));
    }

    // The bar's controls keep to the screen and to themselves, the round buttons off the totals.
    void checkBottomBar(const std::vector<std::string>& chips) {
        const auto screen = corners("Canvas");
        std::vector<std::pair<std::string, Corners>> row;
        for (const auto& chip : chips)
            row.emplace_back(chip, corners("BottomBar/ChipPanel/" + chip));
        for (const char* part : {"Totals/TotalBet", "Totals/TotalWin", "CleanOrRepeat"})
            row.emplace_back(part, corners(std::string("BottomBar/") + part));
        row.emplace_back("play",
                         corners(driver->findOrNone("BottomBar/Spin") ? "BottomBar/Spin" : "BottomBar/Deal"));
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_TRUE(inside(row[i].second, screen)) << row[i].first << " leaves the screen";
            for (std::size_t j = i + 1; j < row.size(); ++j) {
                // The two totals stand one over the other in their own box.
                if (row[i].first.rfind("Totals/", 0) == 0 && row[j].first.rfind("Totals/", 0) == 0) continue;
                EXPECT_TRUE(apart(row[i].second, row[j].second))
                    << row[i].first << " runs into " << row[j].first;
            }
        }
    }
};

TEST_P(TableScreenFit, RoulettesBottomBarKeepsItsButtonsOffTheTotals) {
    sit("roulette");
    driver->drag("Chip3", "Areas/Red", {0, -100});
    driver->tap("BottomBar/Spin");
    driver->wait(4);
    shot("roulette_spin");
    checkBottomBar({"Chip1", "Chip2", "Chip3", "Chip4", "Chip5", "Chip6"});
    const auto rim = corners("zhuanpan/Stage/Rim");
    EXPECT_TRUE(apart(rim, corners("TopBar"))) << "the turning wheel covers the top bar and the title";
    EXPECT_TRUE(inside(rim, corners("Canvas")));
}

TEST_P(TableScreenFit, BaccaratsAreasShoeAndScoresKeepOnScreenAndApart) {
    // The felt the shoe stands on shows between it and the top bar, in screen pixels.
    constexpr float shoeClearance = 4;
    sit("baccarat");
    const std::array<const char*, 5> areas{"PlayerPair", "Player", "Tie", "Banker", "BankerPair"};
    // A chip on every area the rules let share a round with the others (the banker's is the player's
    // opposite).
    const std::array<const char*, 4> staked{"PlayerPair", "Player", "Tie", "BankerPair"};
    for (const char* area : staked)
        driver->drag("Chip1", std::string("Areas/") + area);
    driver->tap("Deal");
    driver->wait(3.2);
    shot("baccarat_deal");
    const auto screen = corners("Canvas");
    const auto top = corners("TopBar");
    const auto preview = corners("RoadPaper/Paper");
    for (const char* name : areas) {
        const std::string area = std::string("Areas/") + name;
        EXPECT_TRUE(inside(corners(area), screen)) << name << " is cut at the screen's edge";
        EXPECT_TRUE(apart(corners(area), preview)) << "the score preview covers " << name;
        if (std::find(staked.begin(), staked.end(), std::string_view(name)) == staked.end()) continue;
        // The chip dropped at the area's middle.
        engine::Ref<engine::Node> chip;
        for (const auto& child : driver->find("Table/Chips")->children())
            if (child->activeSelf() && child->find("Face") && !apart(child->worldCorners(), corners(area)))
                chip = child;
        ASSERT_TRUE(chip) << "no chip on " << name;
        const auto face = chip->find("Face")->worldCorners();
        EXPECT_TRUE(apart(face, corners(area + "/Title"))) << "the chip covers " << name << "'s name";
        EXPECT_TRUE(apart(face, corners(area + "/Pays"))) << "the chip covers " << name << "'s odds";
    }
    const auto shoe = corners("Table/Shoe");
    EXPECT_TRUE(inside(shoe, screen)) << "the shoe is cut at the screen's edge";
    EXPECT_TRUE(inside(preview, screen));
    EXPECT_GE(preview[0].y, corners("BottomBar")[2].y - 0.5f) << "the score preview under the bottom bar";
    EXPECT_LE(shoe[2].y, top[0].y - shoeClearance) << "the shoe touches the top bar";
    checkBottomBar({"Chip1", "Chip2", "Chip3", "Chip4", "Chip5"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableScreenFit, ::testing::ValuesIn(testsupport::screenShapes));

} // namespace
