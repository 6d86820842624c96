/*
 * Checks the rules behind the machine introduction without building a scene: reading the machine
 * list from JSON, choosing the four bets a card offers, deciding whether a bet button can be
 * pressed, and letting the carousel move. The bets, the player's coins and the level tops go in as
 * a ladder and four values come out, which a button face turns into a shown amount and a lock. On
 * a three-reel machine such a value is a bet per line, on the others it covers all lines.
 */
#include "frame/lobby/introduce_rules.h"
#include "frame/lobby/slot_introduce_entity.h"

#include <gtest/gtest.h>

#include <map>

namespace frame {
namespace {

using introduce::betButtonFace;
using introduce::betButtonValues;
using introduce::Ladder;

TEST(SlotIntroduce, ReadsEveryFieldAndTheOptionalOnesOnlyWhenTheirFlagIsSet) {
    const auto entities = readSlotIntroduce(R"({"slots": [
        {"slotID": "ocean world", "paylineNumber": 25, "jackpot": 1, "bannerStyle": "1", "assetOnServer": false,
         "downloadAssetName": "ignored", "is3X3": false, "index": 1, "enableLevel": 1, "img": "ui/cover/a",
         "guide": ["g1", "g2"], "DefaultBet": [25, 50]},
        {"slotID": "Lucky Wild", "paylineNumber": 1, "jackpot": 2, "bannerStyle": "ignored", "assetOnServer": true,
         "downloadAssetName": "luckywild", "is3X3": true, "index": 20, "enableLevel": 5},
        "not an object",
        {"slotID": 7, "enableLevel": "high", "guide": ["ok", 3]}
    ]})");
    ASSERT_EQ(entities.size(), 4u) << "a bad entry keeps its place, so positions still match the buttons";
    const auto& ocean = entities[0];
    EXPECT_EQ(ocean.slotID, "ocean world");
    EXPECT_EQ(ocean.paylineNumber, 25);
    EXPECT_TRUE(ocean.haveJackpot);
    EXPECT_EQ(ocean.BannerStyle, "1");
    EXPECT_FALSE(ocean.assetOnServer);
    EXPECT_EQ(ocean.downloadAssetName, "") << "read only for a machine with a package";
    EXPECT_EQ(ocean.index, 1);
    EXPECT_EQ(ocean.imagePath, "ui/cover/a");
    EXPECT_EQ(ocean.guides, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(ocean.defaultBet, (std::vector<int>{25, 50}));

    const auto& wild = entities[1];
    EXPECT_FALSE(wild.haveJackpot) << "only 1 means a jackpot";
    EXPECT_EQ(wild.BannerStyle, "");
    EXPECT_TRUE(wild.assetOnServer);
    EXPECT_EQ(wild.downloadAssetName, "luckywild");
    EXPECT_TRUE(wild.is3X3);
    EXPECT_EQ(wild.enableLevel, 5);

    EXPECT_EQ(entities[2].slotID, "");
    EXPECT_EQ(entities[3].slotID, "") << "a key of the wrong type reads as absent";
    EXPECT_EQ(entities[3].enableLevel, 0);
    // Guides are filtered one by one: of "ok" and 3 only the string stays, while a wrong type in a
    // single field costs that field.
    EXPECT_EQ(entities[3].guides, (std::vector<std::string>{"ok"}));
}

TEST(SlotIntroduce, TextThatIsNoListGivesNoMachines) {
    // In turn: nothing, broken JSON, an array at the root, a list of the wrong type and a missing
    // slots key.
    for (const char* text : {"", "{", "[]", R"({"slots": 3})", R"({"machines": []})"})
        EXPECT_TRUE(readSlotIntroduce(text).empty()) << text;
}

// The level-1 ladder the profile builds (5, 6 and the level-1 top of 15), and the level keys and
// their top bets.
class BetButtons : public ::testing::Test {
protected:
    std::vector<std::int64_t> bets{5, 6, 15};
    // The keys are numbers but the tops are looked up by text, so key 2 leads to "2" and its top
    // of 20.
    std::vector<int> keys{1, 2, 3, 4};
    std::map<std::string, std::int64_t> tops{{"1", 15}, {"2", 20}, {"3", 25}, {"4", 50}};
    SlotIntroduceEntity classic = withLines(25, false);
    SlotIntroduceEntity threeReel = withLines(1, true);

    static SlotIntroduceEntity withLines(int lines, bool threeReel) {
        SlotIntroduceEntity entity;
        entity.paylineNumber = lines;
        entity.is3X3 = threeReel;
        return entity;
    }

    Ladder ladder(std::int64_t money) { return {bets, money, keys, &tops}; }
};

TEST_F(BetButtons, FollowTheCoinsAlongTheLadderAndShowLevelsNotYetReachedPastItsEnd) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> bets;
        std::int64_t money;
        std::array<std::int64_t, 4> perLine;
    };
    // With 100 coins the first step already meets the threshold, and the three bets run out, so
    // the fourth button takes the level-2 top of 20. In the second case 12,000 coins over 80 make
    // 150, which is 6 x 25: the second step meets it, so the buttons start one below, at 5. A
    // million gives 12,500, above 25 x 25, so the last four steps are used.
    const std::vector<Case> cases{
        {"few coins: the first four steps, the fourth a level-2 bet", {5, 6, 15}, 100, {5, 6, 15, 20}},
        {"an eightieth of the coins is the second step: one step below it first",
         {5, 6, 15, 20, 25},
         80 * 6 * 25,
         {5, 6, 15, 20}},
        {"more coins than the top bet asks: the top four steps",
         {5, 6, 15, 20, 25},
         1'000'000,
         {6, 15, 20, 25}},
    };
    for (const auto& c : cases) {
        bets = c.bets;
        const auto values = betButtonValues(classic, ladder(c.money));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(values[i], c.perLine[i] * 25) << c.what << ", button " << i;
    }
    bets = {5, 6, 15};
    keys = {1};
    // The fourth button lies past the three bets and key 1 is the only one left, so its top is
    // used: 15 x 25 = 375.
    EXPECT_EQ(betButtonValues(classic, ladder(0))[3], 15 * 25)
        << "a step past every level key takes the last one's";
}

TEST_F(BetButtons, AThreeReelMachineMeasuresCoinsOverThirtyLinesButHoldsBetsPerLine) {
    // 80 times 30 lines times 6: the threshold meets the second step.
    const auto values = betButtonValues(threeReel, ladder(80 * 30 * 6));
    // 14,400 coins over 80 make 180, equal to 6 x 30, so the buttons start one step below, at 5.
    // Measured over the machine's single line, 180 would lie above every bet.
    EXPECT_EQ(values, (std::array<std::int64_t, 4>{5, 6, 15, 20}));

    const auto face = betButtonFace(20, true, 1, 15);
    EXPECT_EQ(face.shownAmount, 600) << "the label shows the total over 30 lines";
    EXPECT_FALSE(face.interactable) << "20 per line is above the unlocked top of 15";
    EXPECT_TRUE(betButtonFace(15, true, 1, 15).interactable);
    EXPECT_EQ(betButtonFace(375, false, 25, 15).shownAmount, 375);
    EXPECT_TRUE(betButtonFace(375, false, 25, 15).interactable) << "375 over 25 lines is 15 per line";
    // 400 over 25 lines is 16 per line, one above the top of 15.
    EXPECT_FALSE(betButtonFace(400, false, 25, 15).interactable);
    EXPECT_TRUE(betButtonFace(400, false, 0, 15).interactable) << "no lines counts as no bet per line";
}

TEST(Carousel, MovesRightOnlyOntoMachinesTheLevelOpens) {
    std::vector<SlotIntroduceEntity> list(3);
    list[0].enableLevel = 1;
    list[1].enableLevel = 3;
    list[2].enableLevel = 4;
    // The next machine's level decides: level 2 falls short of its 3, and level 3 meets it.
    EXPECT_FALSE(introduce::canMoveNext(list, 0, 2));
    EXPECT_TRUE(introduce::canMoveNext(list, 0, 3)) << "a player exactly at the level moves on";
    EXPECT_FALSE(introduce::canMoveNext(list, 2, 99)) << "nothing past the last machine";
    EXPECT_FALSE(introduce::canMovePrevious(0));
    EXPECT_TRUE(introduce::canMovePrevious(1));
    EXPECT_TRUE(introduce::levelOpens(5, 5));
    EXPECT_FALSE(introduce::levelOpens(998, introduce::comingSoonLevel));
}

} // namespace
} // namespace frame
