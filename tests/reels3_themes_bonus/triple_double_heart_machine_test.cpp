#include "frame/downloads/file_download_controller.h"
#include "platform/files.h"
#include "reels3_themes_bonus/theme_machine_test.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_bonus_fsm_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_payline_symbol_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_symbol_entity_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_theme.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace reels3::triple_double_heart {
namespace {

// A machine whose reels always stop on a scatter: a paid spin pays twice the bet and wins three
// free spins, which pay the scatters again, doubled, and never retrigger.
constexpr const char* alwaysFreeSpins = R"({
 "symbols": [
  {"id": 0, "type": "normal", "category": ["ghost"]},
  {"id": 1, "type": "wild", "category": ["heart", "wild"], "wildMultiplier": 3},
  {"id": 2, "type": "normal", "category": ["seven"]},
  {"id": 3, "type": "scatter", "category": ["scatter"]}
 ],
 "paylines": [[1, 1, 1]],
 "payways": [[2, 2, 2]],
 "paybacks": [10],
 "payways_multiply_wild_multiplier": [1],
 "scatter_payback": [0, 0, 0, 2],
 "freespin_table": [0, 0, 0, 0],
 "freespin_table_freespin": [0, 0, 0, 3],
 "freespin_win_multiplier": 2,
 "allWheels": [{"wheels": {"base_wheel": [[3, 0, 2, 0], [3, 0, 2, 0], [3, 0, 2, 0]]}}],
 "allMaps": [{"probability": 1, "wheels": {"base_map": [[1, 0, 0, 0], [1, 0, 0, 0], [1, 0, 0, 0]]}}],
 "window": {"width": 3, "height": 3}
})";

class TripleDoubleHeartMachineTest : public testsupport::ThemeMachineTest {
protected:
    void SetUp() override {
        ThemeMachineTest::SetUp();
        scene = sceneName;
        sceneType = 15;
        addTripleDoubleHeartRoles();
        registerTripleDoubleHeartTemplates(world);
    }

    TripleDoubleHeartBonusFSMManager& bar() { return *TripleDoubleHeartBonusFSMManager::Instance(); }

    // The number the bar's counter shows, read from its digit sprites.
    int counterShows() {
        auto& text = *bar().freeSpinCntText;
        int value = 0, scale = 1;
        for (const auto& digit : text.digitImages) {
            if (!digit->enabled()) break;
            for (int d = 0; d < 10; ++d)
                if (digit->sprite == text.digitImageSprites[static_cast<std::size_t>(d)]) value += d * scale;
            scale *= 10;
        }
        return value;
    }
};

// The forced feature: the bar slides in showing the three free spins, counts down as they play, the
// coins get every scatter pay (doubled during the free spins), the bar slides out, and the next paid
// spin is charged as usual. The start jingle keeps quiet with the sound off.
TEST_F(TripleDoubleHeartMachineTest, AForcedFreeSpinSeriesPaysItsScattersAndTheNextSpinIsPaid) {
    writeDownload(alwaysFreeSpins);
    startMachine();
    player->SoundOn(false);
    const std::int64_t bet = SlotBetInfo::TotalBet();
    ASSERT_TRUE(bar().freespinTips);
    EXPECT_EQ(bar().freespinTips->anchoredPosition(), (engine::Vec2{200, -181}));
    EXPECT_FALSE(bar().freespinTips->activeSelf()) << "put away outside free spins";

    machine->CurrentState()->Tap();
    for (int i = 0; i < 10 * 60 && machine->CurrentState() != &machine->Bonus(); ++i)
        steps(1);
    ASSERT_EQ(machine->CurrentState(), &machine->Bonus());
    // The bar is in before the first free spin starts, 1.2 s after the series' entry.
    seconds(0.6);
    EXPECT_EQ(machine->Bonus().Process(), 0);
    EXPECT_EQ(bar().freeSpinTarget, 3);
    EXPECT_EQ(counterShows(), 3);
    EXPECT_FLOAT_EQ(bar().freespinTips->anchoredPosition().y, 0);
    EXPECT_FALSE(bar().freeSpinSound() && bar().freeSpinSound()->isPlaying());

    // At each free spin the bar shows the free spins left after it.
    std::vector<int> counts;
    int lastProcess = 0;
    for (int i = 0; i < 40 * 60 && machine->CurrentState() != &machine->Normal(); ++i) {
        steps(1);
        const int process = machine->Bonus().Process();
        if (machine->CurrentState() != &machine->Normal() && process != lastProcess && process >= 1 &&
            process <= 3)
            counts.push_back(counterShows());
        lastProcess = process;
    }
    ASSERT_TRUE(settles());
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
    seconds(1);
    EXPECT_FLOAT_EQ(bar().freespinTips->anchoredPosition().y, -181);
    EXPECT_FALSE(bar().freespinTips->activeSelf());
    EXPECT_EQ(player->Money(), startCoins - bet + 2 * bet + 3 * 2 * 2 * bet);

    // The next spin is a paid one again and starts another series.
    machine->CurrentState()->Tap();
    EXPECT_EQ(player->Money(), startCoins + 12 * bet);
    for (int i = 0; i < 10 * 60 && machine->CurrentState() != &machine->Bonus(); ++i)
        steps(1);
    EXPECT_EQ(machine->CurrentState(), &machine->Bonus());

    // With the sound on, a series starts to its jingle.
    player->SoundOn(true);
    bar().StartBonus();
    ASSERT_TRUE(bar().freeSpinSound());
    EXPECT_TRUE(bar().freeSpinSound()->isPlaying());
}

// The won payline shown: its picture alone over the reels, its symbols bright and the others of the
// window dimmed; the next spin clears both. A payline without a picture shows none.
TEST_F(TripleDoubleHeartMachineTest, TheShownPaylineHasItsPictureAndItsSymbolsStandOut) {
    world.find("Canvas")->addChild("slotMachineObject")->addChild("LineContainer");
    startMachine();
    auto presenter =
        SlotPaylineSymbolFactory::ManagerForScene(sceneName).as<TripleDoubleHeartPaylineSymbolManager>();
    ASSERT_TRUE(presenter);
    steps(1);
    ASSERT_EQ(presenter->paylineImages.size(), 5u);
    presenter->HandlePaylineDisplay(2);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(presenter->paylineImages[std::size_t(k)]->enabled(), k == 2) << k;
    presenter->HandlePaylineDisplay(5);
    for (const auto& image : presenter->paylineImages)
        EXPECT_FALSE(image->enabled());
    auto& onLine = *machine->AllLines[0]->tiles[1];
    auto& offLine = *machine->AllLines[1]->tiles[1];
    presenter->HandleSymbolNotAtPayline(offLine);
    presenter->HandleSymbolAtPayline(onLine);
    EXPECT_EQ(offLine.baseImage->color(), TripleDoubleHeartPaylineSymbolManager::dimmed);
    EXPECT_EQ(onLine.baseImage->color(), engine::colors::white);
    ResultTiles tiles{};
    tiles[1][1] = engine::Ref<SlotTile>(&offLine);
    presenter->ResetTiles(tiles);
    presenter->ResetPayline();
    EXPECT_EQ(offLine.baseImage->color(), engine::colors::white);
}

// A download that parses but cannot be played is deleted (so that it is fetched again) and the
// built-in file is played.
TEST_F(TripleDoubleHeartMachineTest, ADownloadWithoutItsFreeSpinKeysFallsBackToTheBuiltInFile) {
    struct Case {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"no free-spin table", R"("freespin_table": [0, 0, 0, 0],)", ""},
        {"a heart that is not a wild", R"("type": "wild", "category": ["heart", "wild"])",
         R"("type": "normal", "category": ["heart", "wild"])"},
        {"six paylines", R"("paylines": [[1, 1, 1]])",
         R"("paylines": [[1,1,1],[0,0,0],[2,2,2],[0,1,2],[2,1,0],[1,0,1]])"},
        {"no multiplier", R"("freespin_win_multiplier": 2,)", ""},
    };
    const auto builtIn = SymbolEntityManager::builtInJsonForScene(sceneName);
    ASSERT_TRUE(builtIn.is_object());
    for (const auto& c : cases) {
        std::string text = alwaysFreeSpins;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        writeDownload(text);
        auto table = TripleDoubleHeartSymbolEntityManager::Instance();
        table->fetchSymbolDataForScene(sceneName);
        EXPECT_EQ(table->symbols.size(), builtIn["symbols"].size()) << c.what;
        EXPECT_EQ(table->freespin_table_freespin, builtIn["freespin_table_freespin"].get<std::vector<int>>())
            << c.what;
        EXPECT_FALSE(platform::readFile(frame::FileDownloadController::savedLocation(scene + "_online")))
            << c.what;
    }
}

// Seeded spins of the shipped machine mixed with quick stops and bet changes: every round ends, free
// spins included, and the coins move only by bets and credited wins.
TEST_F(TripleDoubleHeartMachineTest, ManySpinsOfTheShippedMachineEndAndAddUp) {
    startMachine();
    std::int64_t charged = 0;
    int series = 0;
    for (int spin = 0; spin < 2000; ++spin) {
        if (spin % 9 == 4) SlotBetInfo::betPerLine = spin % 2 ? 5 : 10;
        const std::int64_t before = player->Money();
        machine->CurrentState()->Tap();
        charged += before - player->Money();
        if (spin % 4 == 2) {
            steps(2);
            machine->CurrentState()->Tap();
        }
        bool inSeries = false;
        for (int i = 0; i < 120 * 60 && !idle(); ++i) {
            steps(1);
            const bool bonus = machine->CurrentState() == &machine->Bonus();
            series += bonus && !inSeries;
            inSeries = inSeries || bonus;
        }
        ASSERT_TRUE(idle()) << spin;
        EXPECT_EQ(player->Money(), startCoins - charged + credited) << spin;
    }
    EXPECT_EQ(machine->totalBetThisSlot, charged);
    EXPECT_GE(series, 5) << "free spins come every 60 to 200 spins";
}

} // namespace
} // namespace reels3::triple_double_heart
