// SuperComboRespin's rules (respin weights, when a chain goes on, what it pays and is worth), the
// shipped file's odds, and the multiplier bar's answers to a chain.
#include "reels3_themes_respin/super_combo_respin/super_combo_progress.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_animation.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_layouts.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_rules.h"
#include "reels3_themes_respin/super_combo_respin/super_combo_respin_settle.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "frame/game_test.h"
#include "reels3/game_event_handler.h"

#include "reels3_themes_respin/shipped_file.h"

#include <gtest/gtest.h>

namespace reels3::super_combo_respin {
namespace {

// Red sevens pay 7, blue sevens 3; the respin weights (when given) only stop on blue sevens.
nlohmann::json machineFile(const char* respinWeights) {
    // Each strip carries one red and one blue seven of equal weight with ghosts of weight 0
    // between them, so a paid spin shows red or blue on each reel with a chance of one half.
    std::string text = R"({
 "symbols": [{"id": 0, "type": "normal", "category": ["ghost"]},
             {"id": 1, "type": "wild", "category": ["wild"], "wildMultiplier": 1},
             {"id": 2, "type": "normal", "category": ["seven", "red"]},
             {"id": 3, "type": "normal", "category": ["seven", "blue"]}],
 "paylines": [[1, 1, 1]], "payways": [[2, 2, 2], [3, 3, 3]], "paybacks": [7, 3],
 "payways_multiply_wild_multiplier": [0, 0],
 "allWheels": [{"wheels": {"base_wheel": [[2, 0, 3, 0], [2, 0, 3, 0], [2, 0, 3, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 1, 0], [1, 0, 1, 0], [1, 0, 1, 0]])";
    // The text so far ends inside the still open "wheels" object of the map, so the respin weights
    // join base_map there, and the next line closes the brackets for both forms of the file.
    if (respinWeights) text += std::string(R"(, "freespin_map": )") + respinWeights;
    text += R"(}}], "window": {"width": 3, "height": 3}})";
    return *engine::parseJson(text);
}

TEST(SuperComboRespinRules, RespinWeightsAreReadCheckedAndFallBackToTheNormalOnes) {
    const auto file = machineFile(R"([[0, 0, 1, 0], [0, 0, 1, 0], [0, 0, 1, 0]])");
    auto config = readMachineConfig(file);
    ASSERT_TRUE(config);
    auto maps = readFreeSpinMaps(file, *config);
    ASSERT_TRUE(maps) << maps.error();
    // The respin weights come back in the base_map field of a map set, so the code that draws from
    // normal weights can take them too.
    EXPECT_EQ(maps->at(0).base_map,
              (std::vector<std::vector<int>>{{0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}}));

    const auto without = machineFile(nullptr);
    auto fallback = readFreeSpinMaps(without, *readMachineConfig(without));
    ASSERT_TRUE(fallback) << fallback.error();
    // The expected weights come from the first file's config; both files share the same base_map,
    // so the comparison holds.
    EXPECT_EQ(fallback->at(0).base_map, config->allMaps[0].base_map);

    // A respin must always be able to draw a stop of the right strip.
    for (const char* broken :
         {R"([[0, 0, 0, 0], [0, 0, 1, 0], [0, 0, 1, 0]])", R"([[1, 0, -1, 0], [0, 0, 1, 0], [0, 0, 1, 0]])",
          R"([[1, 0, 1], [0, 0, 1, 0], [0, 0, 1, 0]])", R"([[0, 0, 1, 0], [0, 0, 1, 0]])",
          R"([[2000000, 0, 1, 0], [0, 0, 1, 0], [0, 0, 1, 0]])", R"("none")"}) {
        // The broken weights are, in order: a reel with no weight at all, a negative weight, three
        // weights for a strip of four, two reels instead of three, a weight of two million, and a
        // text instead of a table. Nothing else differs from the file accepted above, so the
        // refusal has to come from them.
        const auto bad = machineFile(broken);
        EXPECT_FALSE(readFreeSpinMaps(bad, *readMachineConfig(bad))) << broken;
    }
}

// Two separate limits meet here. A winning respin continues the chain below multiplier 5 and is
// paid multiplied from 2 up, so a win at 5 is multiplied but ends the chain, and a win at 1
// continues it without being multiplied. A respin without a win does neither.
TEST(SuperComboRespinRules, AChainGoesOnWhileRespinsWinBelowTheTopMultiplierAndPaysFromTwoUp) {
    struct Case {
        std::int64_t win;
        int multiplier;
        bool goesOn;
        bool multiplied;
    };
    for (const auto& c : std::vector<Case>{{0, 0, false, false},
                                           {1, 0, true, false},
                                           {540, 1, true, false},
                                           {540, 2, true, true},
                                           {540, 4, true, true},
                                           {540, 5, false, true},
                                           {0, 3, false, false}}) {
        EXPECT_EQ(chainGoesOn(c.win, c.multiplier), c.goesOn) << c.win << " at " << c.multiplier;
        EXPECT_EQ(paysMultiplied(c.win, c.multiplier), c.multiplied) << c.win << " at " << c.multiplier;
    }
}

// The first argument is the share of respins that win, the second a respin's mean win. Respin n is
// reached with the share to the power n - 1 and pays n times, up to n = 5. With share 1 and mean 2
// that is 2 x (1 + 2 + 3 + 4 + 5) = 30; with share 0 only the first respin counts.
TEST(SuperComboRespinRules, AChainIsWorthEachReachedRespinTimesItsMultiplier) {
    EXPECT_DOUBLE_EQ(chainWorth(0, 2), 2);
    EXPECT_DOUBLE_EQ(chainWorth(1, 2), 30);
    EXPECT_DOUBLE_EQ(chainWorth(0.5, 1), 1 + 2 * 0.5 + 3 * 0.25 + 4 * 0.125 + 5 * 0.0625);

    // Respins always stop on blue sevens (3 bets): a chain is worth 3 x 15 after any winning spin.
    const auto file = machineFile(R"([[0, 0, 1, 0], [0, 0, 1, 0], [0, 0, 1, 0]])");
    auto config = readMachineConfig(file);
    auto odds = chainOdds(*config, *readFreeSpinMaps(file, *config), 0, 3000);
    // Only the centre row lies on the payline: three red sevens pay and so start a chain, while
    // red, blue, red matches no payway.
    const std::vector<std::vector<int>> sevens{{0, 2, 0}, {0, 2, 0}, {0, 2, 0}};
    const std::vector<std::vector<int>> mixed{{0, 2, 0}, {0, 3, 0}, {0, 2, 0}};
    EXPECT_TRUE(odds.triggers(sevens));
    EXPECT_FALSE(odds.triggers(mixed));
    EXPECT_DOUBLE_EQ(odds.meanWin(sevens), 45);
    // Half the paid spins win (red or blue sevens on all three reels: 2 of 8).
    const auto set = enumerateSet(*config, 0, 3000, odds);
    // All red and all blue are 2 of the 8 equally likely windows, hence 0.25. Each of them brings
    // a chain worth 45 bets, so the chains add 11.25 bets per paid spin.
    EXPECT_DOUBLE_EQ(set.featureRate, 0.25);
    EXPECT_DOUBLE_EQ(set.featureReturn, 0.25 * 45);
}

// Each set on target with its chains, winning on 12 to 35 % of spins, a chain every 8 to 40.
TEST(SuperComboRespinRules, TheShippedSetsAreOnTargetWithTheirChains) {
    // Indexed by set number, so the order has to follow the sets in the shipped file.
    constexpr double targets[] = {0.95, 0.92, 0.98};
    const auto file = testsupport::shippedMachineFile(sceneName);
    auto config = readMachineConfig(file);
    ASSERT_TRUE(config) << config.error();
    ASSERT_TRUE(checkMachineConfig(*config));
    auto maps = readFreeSpinMaps(file, *config);
    ASSERT_TRUE(maps) << maps.error();
    ASSERT_EQ(config->setCount(), 3);
    ASSERT_EQ(config->paylines, (std::vector<std::vector<int>>{{1, 1, 1}}));
    for (int set = 0; set < 3; ++set) {
        // The chain's odds are worked out anew for each set and with the same bet as the
        // enumeration, since both feed one return figure.
        const auto odds = enumerateSet(*config, set, 3000, chainOdds(*config, *maps, set, 3000));
        EXPECT_NEAR(odds.baseReturn + odds.featureReturn, targets[set], 0.005) << set;
        EXPECT_GE(odds.hitRate, 0.12) << set;
        EXPECT_LE(odds.hitRate, 0.35) << set;
        EXPECT_GE(odds.featureRate, 1.0 / 40) << set;
        // The small margin lets a rate of exactly one in eight pass when summing the shares rounds
        // it slightly upwards.
        EXPECT_LE(odds.featureRate, 1.0 / 8 + 1e-9) << set;
    }
}

// Builds the multiplier bar on a bare canvas and drives it through the two singletons the game
// would use. The component types are registered and both singletons fetched before the bar is
// built, and one step runs before the test's own code.
class SuperComboProgressTest : public testsupport::GameTest {
protected:
    engine::Ref<SuperComboProgress> bar;
    engine::Ref<SuperComboRespinSettleFSMManager> settle;

    void SetUp() override {
        GameTest::SetUp();
        registerSuperComboRespin(world);
        auto canvas = world.createRoot("Canvas");
        canvas->addChild("slotMachineObject")->addChild("LineContainerAnimationPanel");
        settle = SuperComboRespinSettleFSMManager::Instance();
        SuperComboRespinAnimation::Instance();
        bar = buildWinProgress(canvas)->get<SuperComboProgress>();
        steps(1);
    }

    bool lit(int icon) const { return bar->allMulsIcon[std::size_t(icon)].backgroundImage->enabled(); }
    // A payout effect counts as shown only when the particles and the duplicate image are both
    // active, so half an effect reads as not paying.
    bool paying(int icon) const {
        return bar->allMulsIcon[std::size_t(icon)].mulIconEffectParticleObject->activeSelf() &&
               bar->allMulsIcon[std::size_t(icon)].mainImageDuplicateObject->activeSelf();
    }
    // Icon k stands for multiplier k + 1, so a chain at 3 should give three times true followed by
    // two times false.
    std::vector<bool> litIcons() const {
        std::vector<bool> out;
        for (int k = 0; k < 5; ++k)
            out.push_back(lit(k));
        return out;
    }
};

TEST_F(SuperComboProgressTest, AChainLightsOneIconPerMultiplierAndItsEndResetsTheBar) {
    ASSERT_EQ(bar->allMulsIcon.size(), 5u);
    // Multiplier 1 by itself lights nothing; the first icon waits for the bonus animation started
    // below.
    settle->rewardMultiplier(1);
    EXPECT_EQ(litIcons(), std::vector<bool>(5, false));
    // The chain's start sweeps three times and lights the first icon 2.8 s later.
    GameEventHandler::Instance()->EnterBonusAnimation();
    // The two waits straddle the moment: 2.7 s is still before it, 2.9 s is past it.
    seconds(2.7);
    EXPECT_FALSE(lit(0));
    seconds(0.2);
    EXPECT_EQ(litIcons(), (std::vector<bool>{true, false, false, false, false}));
    settle->rewardMultiplier(2);
    steps(2);
    EXPECT_EQ(litIcons(), (std::vector<bool>{true, true, false, false, false}));
    // The arrow belongs to the icon already lit and is switched on once the next icon joins it.
    EXPECT_TRUE(bar->allMulsIcon[0].arrowAnimation->enabled());
    settle->rewardMultiplier(3);
    // A full second lets the new icon's flash run out, so the brightness read below is the resting
    // value.
    seconds(1);
    EXPECT_EQ(litIcons(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FLOAT_EQ(bar->allMulsIcon[2].mainImageMaterial->getFloat("_Brightness"), 1);
    // No step follows this call, so the icons and their brightness have to be reset at once and
    // not by a later frame.
    settle->rewardMultiplier(0);
    EXPECT_EQ(litIcons(), std::vector<bool>(5, false));
    for (const auto& icon : bar->allMulsIcon)
        EXPECT_FLOAT_EQ(icon.mainImageMaterial->getFloat("_Brightness"), icon.defaultBrightnessValue);
}

TEST_F(SuperComboProgressTest, ALitIconFlashesDownUpAndDownOnceAndRestsAtOne) {
    const auto& icon = bar->allMulsIcon[1];
    settle->rewardMultiplier(2);
    // A return to the peak counts only after the brightness has dropped below 1.05, and the flag
    // is cleared on counting. Several frames near the peak therefore count once, and a start at
    // the peak does not count.
    int returnsToPeak = 0;
    bool wasLow = false;
    for (int frame = 0; frame < 90; ++frame) {
        steps(1);
        const float value = icon.mainImageMaterial->getFloat("_Brightness");
        if (value < 1.05f) wasLow = true;
        if (wasLow && value > icon.beyondMaxBrightnessValue - 0.05f) {
            ++returnsToPeak;
            wasLow = false;
        }
    }
    EXPECT_EQ(returnsToPeak, 1);
    EXPECT_FLOAT_EQ(icon.mainImageMaterial->getFloat("_Brightness"), 1);
}

TEST_F(SuperComboProgressTest, AMultipliedPayoutShowsTheEffectOfItsOwnIconOnly) {
    // The event is raised without a chain before it, so the effect depends on the payout's
    // multiplier alone: 4 belongs to icon 3.
    SuperComboRespinAnimation::Instance()->rewardMultiplierSettlement.raise(4);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(paying(k), k == 3) << k;
    // A payout at 1 is the popup's, not the bar's.
    SuperComboRespinAnimation::Instance()->rewardMultiplierSettlement.raise(1);
    EXPECT_FALSE(paying(0));
}

} // namespace
} // namespace reels3::super_combo_respin
