/*
 * Checks the table that describes each slot machine, one row per scene type from 1 to 21. The
 * static lookups take no row argument: they read the row picked by sceneType on the switcher, so
 * each test sets that field before asking. The tests cover the row order, the keys a row must
 * hold, and what happens when a row or a key is absent.
 */
#include "frame/game_test.h"
#include "frame/slot_scene_info.h"
#include "frame/ui_switch_manager.h"

namespace frame {
namespace {

class SlotSceneInfoTest : public testsupport::GameTest {
protected:
    engine::Ref<UISwitchManager> switcher;
    void SetUp() override {
        GameTest::SetUp();
        switcher = root->add<UISwitchManager>();
    }
    // Leaves sceneType changed after it returns, so a direct SlotSceneInfo call that follows reads
    // the same row.
    std::string valueFor(int sceneType, const char* key) {
        switcher->sceneType = sceneType;
        return SlotSceneInfo::getSceneValueForKey(key);
    }
};

TEST_F(SlotSceneInfoTest, TheRowFollowsTheSceneTypeOfTheOneParsedTable) {
    // Taken before any scene type is set and compared again at the end, after two rows have been
    // read.
    auto table = SlotSceneInfo::rootElement();
    switcher->sceneType = 12;
    EXPECT_EQ(SlotSceneInfo::getSceneName(), "SlidingDiamond");
    switcher->sceneType = 1;
    EXPECT_EQ(SlotSceneInfo::getSceneName(), "ocean world");
    EXPECT_EQ(SlotSceneInfo::rootElement(), table) << "parsed once";
}

TEST_F(SlotSceneInfoTest, EverySceneTypeNamesItsMachine) {
    const std::vector<std::string> names{"ocean world",      "magic paradise", "pirate",
                                         "gems world",       "dragon legend",  "luxurious life",
                                         "PartyofFruits",    "leprechaun",     "luckyandwinnie",
                                         "wildCannonFire",   "TopCash",        "SlidingDiamond",
                                         "MerryChirsmas",    "HotSeven",       "TripleDoubleHeart",
                                         "SuperComboRespin", "AmericaFlag",    "TripleDoublePaySliding",
                                         "BurningRewind",    "LuckyWild",      "Sliding777Respin"};
    // Scene types count from 1 and the list from 0, so type 12 is names[11], "SlidingDiamond", as
    // in the test above.
    for (int type = 1; type <= 21; ++type)
        EXPECT_EQ(valueFor(type, "sceneName"), names[std::size_t(type - 1)]) << type;
    // Begin and end come from two separate calls, so they form one range only because both calls
    // refer to the same table. The count also catches a row added without a name in the list
    // above.
    EXPECT_EQ(std::distance(SlotSceneInfo::rootElement().begin(), SlotSceneInfo::rootElement().end()), 21);
}

TEST_F(SlotSceneInfoTest, EachRowHoldsWhatItsMachineReads) {
    // Types 1 to 9 and 10 to 21 are held to different key lists: the first group needs symbols and
    // reel, the second slotFrame and the halo keys.
    for (int type = 1; type <= 9; ++type)
        for (const char* key : {"symbols", "background", "reel", "paylineX", "indicator", "numberOfPaytable",
                                "PaytableTexturePath", "buttonTexture", "haveJackpot"})
            EXPECT_FALSE(valueFor(type, key).empty()) << type << " " << key;
    for (int type = 10; type <= 21; ++type) {
        for (const char* key : {"background",
                                "slotFrame",
                                "slotFrameOnline",
                                "assetBundleOnline",
                                "lineHalo",
                                "minAlphaForExpectBonus",
                                "maxAlphaForExpectBonus",
                                "durationOfLineHaloAnimation",
                                "numbersOfHalo",
                                "haloPath0",
                                "BigHaloAnimateFormAlpha",
                                "haveIndependentBigHalo",
                                "numbersOfBigHalo",
                                "needSetBigHaloMaterial",
                                "needSetMaterial",
                                "numberOfPaytable",
                                "PaytableTexturePath",
                                "buttonTexture",
                                "NewPaytable",
                                "haveJackpot"})
            EXPECT_FALSE(valueFor(type, key).empty()) << type << " " << key;
        switcher->sceneType = type;
        // A bundleID is required just of the rows that are flagged as online bundles; for the
        // others its absence is accepted.
        if (SlotSceneInfo::getSceneValueForBoolKey("assetBundleOnline")) {
            EXPECT_FALSE(SlotSceneInfo::getSceneValueForKey("bundleID").empty()) << type;
        }
    }
    // The four classic machines with progressive jackpots, and the three that live in a package.
    std::vector<int> jackpots, packaged;
    for (int type = 1; type <= 21; ++type) {
        switcher->sceneType = type;
        if (SlotSceneInfo::getSceneValueForBoolKey("haveJackpot")) jackpots.push_back(type);
        // The range test comes first and short-circuits, since assetBundleOnline is not among the
        // keys required of types 1 to 9.
        if (type >= 10 && SlotSceneInfo::getSceneValueForBoolKey("assetBundleOnline"))
            packaged.push_back(type);
    }
    EXPECT_EQ(jackpots, (std::vector<int>{1, 4, 5, 8}));
    EXPECT_EQ(packaged, (std::vector<int>{19, 20, 21}));
    // Pins a path with non-ASCII characters, which must come through parsing unchanged.
    EXPECT_EQ(valueFor(3, "PaytableTexturePath"), "游戏界面/paytable/pirate");
}

TEST_F(SlotSceneInfoTest, AMissingRowIsAFaultAndAMissingKeyAWarning) {
    EXPECT_EQ(valueFor(5, "bundleID"), "");
    // Still reads row 5, chosen by the valueFor() call above; an absent key reads as false.
    EXPECT_FALSE(SlotSceneInfo::getSceneValueForBoolKey("bundleID"));
    testsupport::expectLoggedErrors(0);
    // Type 22 is one past the last row. It also yields an empty string, but unlike the absent key
    // it logs one error.
    EXPECT_EQ(valueFor(22, "sceneName"), "");
    testsupport::expectLoggedErrors(1);
}

} // namespace
} // namespace frame
