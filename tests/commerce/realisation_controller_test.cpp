/*
 * Checks how offer strategies are read from JSON and how one of them is assigned to an install.
 * The controller prefers the downloaded file, falls back to the built-in one when that cannot be
 * used, then takes its index from the preferences or draws and stores one. The stored key links
 * the tests: while it is absent a draw and a dimension report follow, and once it is present
 * neither happens. The download has to be in place before initRealisationJson runs.
 */
#include "commerce/offers/realisation_controller.h"
#include "frame/game_test.h"
#include "platform/files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace commerce {
namespace {

using Lines = std::vector<std::string>;

TEST(RealisationStrategie, ReadsEveryRecordAndHoldsMissingListsAsNone) {
    auto file = nlohmann::json::parse(R"({"strategies": [
        {"report": {"dimension": 2, "value": "B"},
         "occasions": [{"occasion": "spin_winning", "situations": [
            {"conditions": [{"parament": "pay_ratio", "relation": "GE", "value": 10},
                            {"parament": "region", "value": ["us", "CN"]},
                            {"parament": "paid_user"},
                            {"parament": "paid_user", "value": ""}],
             "sub_situations": [{"actions": [{"type": "show", "content": "small_pack_coins"}]}]}]}]},
        {"occasions": "not a list"},
        7]})");
    auto strategies = readRealisationStrategies(file);
    ASSERT_TRUE(strategies);
    // The entry without a proper list and the bare 7 still count as strategies with nothing in
    // them, so an index into the result matches the position in the file.
    ASSERT_EQ(strategies->size(), 3u);
    auto& first = (*strategies)[0];
    EXPECT_EQ(first.report->dimension, 2);
    EXPECT_EQ(first.report->value, "B");
    auto& situation = (*(*first.occasions)[0].situations)[0];
    auto& conditions = *situation.conditions;
    EXPECT_EQ(conditions[0].value, "10") << "a number reads as its text";
    EXPECT_EQ(conditions[1].value, "");
    // A list goes into valueArray and leaves value as "", while a missing value leaves both unset.
    // A reader of conditions can thus tell a list, an empty text and no value apart.
    EXPECT_EQ(conditions[1].valueArray, (Lines{"us", "CN"}));
    EXPECT_FALSE(conditions[2].value);
    EXPECT_FALSE(conditions[2].valueArray);
    EXPECT_EQ(conditions[3].value, "");
    EXPECT_FALSE(conditions[3].valueArray);
    auto& sub = (*situation.sub_situations)[0];
    EXPECT_FALSE(sub.conditions);
    EXPECT_EQ((*sub.actions)[0].content, "small_pack_coins");
    EXPECT_FALSE((*strategies)[1].occasions);
    EXPECT_FALSE((*strategies)[1].report);
    EXPECT_FALSE((*strategies)[2].occasions);

    // A "strategies" that is no list, or a root that is no object, gives no result at all. An
    // empty list is a valid result of size 0, and the controller treats the two differently.
    EXPECT_FALSE(readRealisationStrategies(nlohmann::json::parse(R"({"strategies": {}})")));
    EXPECT_FALSE(readRealisationStrategies(nlohmann::json::parse("[]")));
    EXPECT_TRUE(readRealisationStrategies(nlohmann::json::parse(R"({"strategies": []})"))->empty());
}

class RealisationControllerTest : public testsupport::GameTest {
protected:
    engine::Ref<RealisationController> controller;
    void SetUp() override {
        GameTest::SetUp();
        controller = RealisationController::Instance();
    }
    // Writes to the place where the controller looks for its online file, replacing an earlier
    // download.
    void download(std::string_view text) {
        ASSERT_TRUE(
            platform::writeFileAtomically(folder.path() / RealisationController::onlineFileName, text));
    }
    Lines dimensions() const {
        Lines out;
        for (auto& line : journal())
            if (line.rfind("analytics dimension", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(RealisationControllerTest, AStrategyIsDrawnAndReportedOncePerInstall) {
    download(R"({"strategies": [{"report": {"dimension": 1, "value": "A"}},
                                {"report": {"dimension": 1, "value": "B"}},
                                {"report": {"dimension": 3, "value": "C"}}]})");
    controller->initRealisationJson();
    ASSERT_TRUE(prefs().hasKey(RealisationController::selectedIndexKey));
    const int drawn = prefs().getInt(RealisationController::selectedIndexKey);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 3);
    EXPECT_EQ(controller->selectedIndex, drawn);
    // The draw is random, so the expected report is picked by the drawn index: 2, for example,
    // must give dimension 3 with "C".
    const char* expected[] = {R"(analytics dimension 1 "A")", R"(analytics dimension 1 "B")",
                              R"(analytics dimension 3 "C")"};
    EXPECT_EQ(dimensions(), Lines{expected[drawn]});
    // The key now exists, so these calls neither draw nor report again.
    controller->initRealisationJson();
    controller->initRealisationJson();
    EXPECT_EQ(dimensions().size(), 1u);
    EXPECT_EQ(controller->selectedIndex, drawn);
}

// With two strategies the valid indices are 0 and 1, so a stored 4 selects 1 and a stored -3
// selects 0. The preference keeps its number, and since it was there beforehand, not even the
// strategy that has a report sends one.
TEST_F(RealisationControllerTest, StoredIndicesOutsideTheListSelectItsEnds) {
    download(R"({"strategies": [{"report": {"dimension": 1, "value": "A"}}, {}]})");
    for (auto [stored, selected] : std::vector<std::pair<int, int>>{{4, 1}, {-3, 0}, {1, 1}}) {
        prefs().setInt(RealisationController::selectedIndexKey, stored);
        controller->initRealisationJson();
        EXPECT_EQ(controller->selectedIndex, selected) << stored;
        EXPECT_EQ(prefs().getInt(RealisationController::selectedIndexKey), stored) << "left as stored";
        EXPECT_TRUE(controller->selectedStrategie);
    }
    EXPECT_TRUE(dimensions().empty());
}

TEST_F(RealisationControllerTest, BrokenDownloadsFallBackToTheBuiltInFile) {
    // One text that does not parse, one without the list and one with the wrong type for it; all
    // three must end in the built-in strategies.
    for (auto text : {"{not json", R"({"other": 1})", R"({"strategies": "x"})"}) {
        download(text);
        controller->initRealisationJson();
        EXPECT_GE(controller->allStrategies.size(), 2u) << text;
        EXPECT_TRUE(controller->selectedStrategie) << text;
    }
}

// An empty list counts as a usable download, so the built-in file does not step in. No index is
// stored either, which leaves the install unassigned.
TEST_F(RealisationControllerTest, AnEmptyListMeansNoOffersAndNoAssignment) {
    download(R"({"strategies": []})");
    controller->initRealisationJson();
    EXPECT_TRUE(controller->allStrategies.empty());
    EXPECT_FALSE(controller->selectedStrategie);
    EXPECT_FALSE(prefs().hasKey(RealisationController::selectedIndexKey));
}

} // namespace
} // namespace commerce
