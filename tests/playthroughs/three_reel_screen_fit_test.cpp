// The three-reel scene on the screen shapes players have (a 4:3 tablet, a 16:9 and a 20:9 phone): each
// machine's name in the band between the top bar and the frame, and the paytable opened as large as
// the screen allows with its title and close button on screen.
#include "reels3/victor_animation_controller.h"
#include "support/playtest.h"
#include "support/screen_shapes.h"
#include "support/three_reel_play.h"
#include "toolkit/numbers/gui_image_text.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

namespace {

class ThreeReelScreenFit : public ::testing::TestWithParam<engine::Vec2> {
protected:
    std::unique_ptr<playtest::Driver> driver;

    void launch() { driver = testsupport::launchAtLobby(GetParam(), "French"); }
    void enter(const std::string& machine) {
        ASSERT_EQ(testsupport::enterMachine(*driver, machine), "Slot33_2\n") << machine;
    }
    void home() {
        std::ostringstream out;
        (*playtest::findWord("home"))(*driver, {}, out);
    }
};

// The machines whose name stands over the frame (the others carry it on the frame's own art).
TEST_P(ThreeReelScreenFit, MachineNamesKeepBetweenTheTopBarAndTheFrame) {
    launch();
    for (const char* machine : {"Triple Double Heart", "Triple Pay Sliding", "Hot Seven", "America Flag",
                                "Wild Cannon Fire", "Lucky Wild", "Burning Rewind", "Sliding Diamond"}) {
        SCOPED_TRACE(machine);
        enter(machine);
        driver->steps(2);
        driver->shot(std::filesystem::path(::testing::TempDir()) /
                     fmt::format("three_reel_name_{}_{}.png", GetParam().x, machine));
        const auto screen = driver->find("Canvas")->worldCorners();
        const auto logo = driver->find("slotFrame/addon-top")->findDeep("logo");
        ASSERT_TRUE(logo);
        const auto name = logo->worldCorners();
        const float barBottom = driver->find("TopBar")->worldCorners()[0].y;
        const float frameTop = driver->find("slotMachineObject/machineFrame")->worldCorners()[2].y;
        EXPECT_GE(name[0].x, screen[0].x);
        EXPECT_LE(name[2].x, screen[2].x);
        EXPECT_LE(name[2].y, barBottom + 0.5f) << "under the top bar";
        EXPECT_GE(name[0].y, frameTop - 0.5f) << "over the frame";
        // Still drawn large enough to read.
        const float unit = driver->find("Canvas")->lossyScale().y;
        EXPECT_GE((name[2].y - name[0].y) / unit, 56.f);
        home();
    }
}

// The page grows to the largest share of its design that the screen holds, its title ribbon, close
// button and page arrows on screen.
TEST_P(ThreeReelScreenFit, ThePaytableOpensAsLargeAsTheScreenHolds) {
    launch();
    enter("Hot Seven");
    driver->tap("Paytable");
    driver->wait(1);
    auto canvas = driver->find("Canvas");
    // Each part lies wholly within the area: the screen, or the frame for the arrows and page
    // numbers, which sit under the pictures rather than over the bar below.
    const auto within = [&](std::initializer_list<const char*> parts, const char* area, const char* where) {
        const auto box = driver->find(area)->worldCorners();
        for (const char* part : parts) {
            const auto c = driver->find(part)->worldCorners();
            EXPECT_TRUE(c[0].x >= box[0].x && c[2].x <= box[2].x && c[0].y >= box[0].y && c[2].y <= box[2].y)
                << part << " leaves the " << where;
        }
    };
    within({"Paytable/Frame", "Paytable/Frame/Ribbon", "Paytable/Frame/Close"}, "Canvas", "screen");
    within({"Paytable/Left", "Paytable/Right", "Paytable/pageNumber(Clone)"}, "Paytable/Frame", "frame");
    // The page is laid out in a holder of its design size, page arrows and all.
    auto frame = driver->find("Paytable/Frame");
    const auto design = frame->parent()->size();
    const auto room = canvas->size();
    const float largest = std::min({1.f, room.x / design.x, room.y / design.y});
    const float shown = frame->lossyScale().x / canvas->lossyScale().x;
    EXPECT_NEAR(shown, largest, 0.002f);
}

// A big win's board counts its amount up on the plate under the title: every digit and separator on
// the plate, clear of its rim and of the coin beside it, the separators lit as the digits are.
TEST_P(ThreeReelScreenFit, TheBigWinBoardKeepsItsAmountOnItsPlate) {
    launch();
    enter("Hot Seven");
    reels3::startVictoryBoard(241'592'897, 2, nullptr, 0);
    driver->wait(0.6);
    driver->shot(std::filesystem::path(::testing::TempDir()) /
                 fmt::format("epic_win_count_{}.png", GetParam().x));
    driver->wait(3);
    driver->shot(std::filesystem::path(::testing::TempDir()) / fmt::format("epic_win_{}.png", GetParam().x));
    auto coins = driver->find("MainObject/Coins");
    auto row = coins->find("Number/Digits")->get<toolkit::GUIImageText>();
    ASSERT_TRUE(row);
    const auto plate = coins->find("Plate")->worldCorners();
    const auto coin = coins->find("Coin")->worldCorners();
    const float unit = driver->find("Canvas")->lossyScale().x;
    int shown = 0;
    auto check = [&](const engine::Ref<engine::Image>& slot, const char* what) {
        if (!slot->owner().activeInHierarchy()) return false;
        ++shown;
        const auto c = slot->node()->worldCorners();
        EXPECT_GE((plate[2].x - c[2].x) / unit, 24.f) << what << " against the plate's right rim";
        EXPECT_GE(c[0].x, coin[2].x) << what << " under the coin";
        return true;
    };
    for (const auto& digit : row->digitImages)
        check(digit, "a digit");
    for (const auto& comma : row->commaImages) {
        if (!check(comma, "a separator")) continue;
        EXPECT_EQ(comma->sprite, row->HighLightComma) << "a grey separator";
    }
    EXPECT_EQ(shown, 9 + 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThreeReelScreenFit, ::testing::ValuesIn(testsupport::screenShapes));

} // namespace
