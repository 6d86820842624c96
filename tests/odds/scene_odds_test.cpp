// Every machine played through its real scene for a long run at one bet on one reel set, with its
// features played out as a player plays them, and its return and hit rate held to the odds sheet's
// figures for that set and bet: each must lie within the run's 99.9 % interval.
//
// ODDS_RUN_SPINS and ODDS_RUN_SET change the length of a run and the set it plays (scripts/odds-run).
#include "classic/config/symbol_manager.h"
#include "classic/machine/slot_machine.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic/state/slot_state.h"
#include "devtools/par_sheet/par_sheet.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "frame/player_data.h"
#include "platform/temp_folder.h"
#include "progression/tasks/task_center.h"
#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/rtp_strategy_controller.h"
#include "reels3/slot_bet_info.h"
#include "reels3/symbol_entity_manager.h"
#include "reels3_themes_bonus/top_cash/amazing_cash_bonus.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The two-sided 99.9 % point of the normal distribution.
constexpr double z999 = 3.29;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The paid spins of a run: long enough that the hit rate is held to about three points, short enough
// that a machine plays in a few minutes at most.
int wantedSpins() {
    return fromEnvironment("ODDS_RUN_SPINS", 3000);
}
int wantedSet() {
    return fromEnvironment("ODDS_RUN_SET", 0);
}

// What a run measured: paid spins at one total bet, the coins they and their features paid, and the
// paid spins whose own lines won.
struct Measured {
    std::int64_t spins = 0;
    std::int64_t bet = 0;
    std::int64_t won = 0;
    std::int64_t hits = 0;
    // A paid spin at another bet than the first (the run must keep one bet).
    bool betChanged = false;

    void charge(std::int64_t totalBet) {
        if (spins++ == 0) bet = totalBet;
        betChanged = betChanged || totalBet != bet;
    }
    double returned() const { return spins ? double(won) / (double(spins) * double(bet)) : 0.0; }
    double hitRate() const { return spins ? double(hits) / double(spins) : 0.0; }
};

// What the sheet expects of one set at the run's bet.
struct Expected {
    double returned = 0;
    double hitRate = 0;
    double standardDeviation = 0;
    // Half the 95 % interval of a return the sheet measured by play; 0 where it is exact.
    double returnMargin = 0;
};

// The half widths of the run's 99.9 % intervals around the sheet's figures: the mean of `spins`
// wins of the sheet's spread and, for the return, the sheet's own margin where it played the figure.
struct Interval {
    double returned = 0;
    double hitRate = 0;
};

Interval intervalOf(const Expected& expected, std::int64_t spins) {
    const double n = double(spins);
    const double sheet = expected.returnMargin / 1.96;
    return {z999 * std::sqrt(expected.standardDeviation * expected.standardDeviation / n + sheet * sheet),
            z999 * std::sqrt(expected.hitRate * (1 - expected.hitRate) / n)};
}

// The machine's built-in file, read from the game's own resources.
nlohmann::json shippedFile(playtest::Driver& driver, const std::string& scene) {
    auto text = engine::resources(driver.world()).text("json/" + scene);
    if (!text) return nullptr;
    auto parsed = engine::parseJson(*text);
    return parsed ? std::move(*parsed) : nlohmann::json();
}

// Books of a three-reel machine: a paid spin charges the total bet, every settled spin and every
// bonus game pays, and a paid spin hits when its own lines pay (scatters and features aside).
class ThreeReelOddsBooks : public engine::Component {
public:
    Measured measured;

protected:
    void onStart() override {
        auto hub = reels3::GameEventHandler::Instance();
        hub->onGamePrepareSpin.addFor(*this, [this] { measured.charge(reels3::SlotBetInfo::TotalBet()); });
        hub->onSlotResultFixed.addFor(*this, [this](std::int64_t win) {
            measured.won += win;
            const auto& settle = reels3::GUISlotMachine::Instance()->Settle();
            if (settle.ShouldAddEx() && settle.result.rewardMoney > 0) ++measured.hits;
        });
        hub->onWinExtraMoney.addFor(*this, [this](std::int64_t win) { measured.won += win; });
    }
};

// Books of a classic machine, kept from the player's coins: a paid spin debits the total bet, and
// every credit counts except a task's reward and the progressive jackpot, which the return leaves out.
// A paid spin hits when the first result after its debit (its own) wins.
class ClassicOddsBooks : public engine::Component {
public:
    Measured measured;
    std::int64_t tasks = 0;
    std::int64_t jackpots = 0;

protected:
    void onStart() override {
        auto profile = frame::PlayerData::Instance();
        coins_ = profile->Money();
        profile->updateMoneyUI.addFor(*this, [this](std::int64_t now) {
            const std::int64_t change = now - coins_;
            coins_ = now;
            if (change < 0) {
                measured.charge(-change);
                ownResult_ = true;
            } else if (!inJackpot_) {
                measured.won += change;
            }
        });
        progression::TaskCenter::getInstance()->coinsPaid.addFor(*this, [this](std::int64_t coins) {
            tasks += coins;
            measured.won -= coins;
        });
        classic::Slot3x5FGameEventHandler::Instance()->onSpinResultCreated.addFor(
            *this, [this](const classic::SlotResult& result) {
                if (ownResult_ && result.rewardMoney > 0) ++measured.hits;
                ownResult_ = false;
            });
    }
    void onUpdate() override {
        // The jackpot's payout is set up by the machine's jackpot part once it runs; it is wrapped so
        // that what it credits is kept apart.
        auto machine = node()->get<classic::slotMachine>();
        if (!machine || !machine->jackpot.PlayerWin || wrapped_ == machine.get()) return;
        wrapped_ = machine.get();
        machine->jackpot.PlayerWin = [this, pay = machine->jackpot.PlayerWin] {
            const std::int64_t before = frame::PlayerData::Instance()->Money();
            inJackpot_ = true;
            pay();
            inJackpot_ = false;
            jackpots += frame::PlayerData::Instance()->Money() - before;
        };
    }

private:
    std::int64_t coins_ = 0;
    bool ownResult_ = false;
    bool inJackpot_ = false;
    const classic::slotMachine* wrapped_ = nullptr;
};

struct Machine {
    const char* scene;
    bool classic;
    // How many times the run's spins this machine plays: one whose return comes mostly from rare
    // features worth hundreds of bets needs a longer run before its mean is near normal.
    int spinsFactor = 1;
};

std::ostream& operator<<(std::ostream& out, const Machine& machine) {
    return out << machine.scene;
}

class SceneOdds : public testing::TestWithParam<Machine> {
protected:
    platform::testing::TempFolder folder;
    std::optional<playtest::Driver> driver;

    // A game whose strategy plays `set` every day, launched at a level that opens every machine with
    // coins for the whole run, without the offers' popups, in the machine.
    void enter(const Machine& machine, int set) {
        std::ofstream(folder.path() / "rtp_strategy_online.json") << fmt::format(
            R"({{"strategies": [{{"days": [{0}], "probability": [{1}, {2}, {3}],
                 "report": {{"dimension": 1, "value": "odds_run"}}}}]}})",
            set, set == 0 ? 1 : 0, set == 1 ? 1 : 0, set == 2 ? 1 : 0);
        playtest::installGameHooks();
        playtest::Options options;
        options.seed = 17;
        options.dataFolder = folder.path();
        driver.emplace(options);
        testsupport::launchWithPurse(*driver, 40, "900000000000");
        testsupport::withoutOffers(*driver);
        ASSERT_EQ(testsupport::enterMachine(*driver, machine.scene),
                  machine.classic ? "slots_new_style\n" : "Slot33_2\n");
        ASSERT_EQ(reels3::RTPStrategyController::Instance()->wheelIndex(), set);
    }

    // The level stays where it is, so no level-up's bonus or view enters the run.
    static void holdTheLevel() {
        if (auto profile = frame::PlayerData::Instance(); profile && profile->Experience() > 0)
            profile->Experience(0);
    }

    // TopCash's offers, when the machine is TopCash: the sheet counts the cash bonus played for the
    // most it can return, so the run plays it that way.
    std::optional<std::vector<std::pair<double, double>>> cashOffers;

    // An offer on the board is taken when it is the last or beats what trying again is worth.
    void decideTheOffer() {
        auto bonus = driver->world().findComponent<reels3::top_cash::AmazingCashBonus>();
        if (!bonus || bonus->didTakeOffer || !bonus->takeOfferButton ||
            !bonus->takeOfferButton->interactable())
            return;
        const bool take =
            bonus->leftChances <= 0 ||
            double(bonus->CalculateWin()) >= reels3::top_cash::bestPlayWorth(*cashOffers, bonus->leftChances);
        try {
            driver->tap(take ? "gameview/TakeOffer" : "gameview/TryAgain");
        } catch (const playtest::Failure&) {
            // The board is still scrolling in: the next step tries again.
        }
    }

    // Runs until the machine waits again, helping along as a player does; false after `limit` seconds.
    bool playOutThreeReel(double limit) {
        for (int step = 0; step < int(limit * 60); ++step) {
            if (testsupport::idle()) return true;
            if (cashOffers) decideTheOffer();
            testsupport::helpAlong(*driver, step);
            driver->steps(1);
        }
        return testsupport::idle();
    }

    Measured playThreeReel(int spins) {
        if (std::string_view(GetParam().scene) == reels3::top_cash::sceneName) {
            const auto file = shippedFile(*driver, GetParam().scene);
            auto tables = reels3::top_cash::readOfferTables(
                file, int(file.value("allWheels", nlohmann::json::array()).size()));
            EXPECT_TRUE(tables) << tables.error();
            if (tables) cashOffers = reels3::top_cash::offerDistribution(*tables, wantedSet());
        }
        auto node = driver->world().find(reels3::GUISlotMachine::nodeName);
        auto books = node->add<ThreeReelOddsBooks>();
        auto coins = node->add<testsupport::ThreeReelBooks>();
        coins->checkTiles = false;
        driver->steps(1);
        EXPECT_EQ(driver->world().findComponent<reels3::SymbolEntityManager>()->selectedSetIndex,
                  wantedSet());
        while (books->measured.spins < spins) {
            holdTheLevel();
            testsupport::closeCovers(*driver);
            driver->tap("Buttom/Spin");
            // Stopped at once, as an impatient player does; the result is drawn at the start.
            driver->tap("Buttom/Spin");
            if (!playOutThreeReel(180)) {
                ADD_FAILURE() << "a round did not end, spin " << books->measured.spins;
                break;
            }
            driver->check();
        }
        EXPECT_EQ(frame::PlayerData::Instance()->Money(), coins->expected) << "the coins do not add up";
        return books->measured;
    }

    bool classicIdle() {
        return classic::SlotState::getInstance()->State() == classic::SlotState::Normal &&
               !driver->findOrNone("FreeSpinEnd窗口(Clone)");
    }

    Measured playClassic(int spins) {
        auto books = driver->world().find("slotMachine")->add<ClassicOddsBooks>();
        driver->steps(1);
        auto symbols = classic::SymbolManager::Instance();
        EXPECT_EQ(symbols->selectedWheel.baseWheel,
                  symbols->tables.allWheels.at(std::size_t(wantedSet())).baseWheel);
        while (books->measured.spins < spins) {
            holdTheLevel();
            driver->tap("BottomBar/Spin");
            driver->tap("BottomBar/Spin");
            driver->steps(6);
            int step = 0;
            for (; step < 60 * 180 && !classicIdle(); step += 6) {
                // Free spins start and end on a tap; the pick bonus plays itself when left alone.
                for (const char* control :
                     {"FreeSpinStart/Frame/Start", "FreeSpinEnd窗口(Clone)/Frame/Collect"})
                    if (step % 30 == 0 && driver->findOrNone(control)) {
                        try {
                            driver->tap(control);
                        } catch (const playtest::Failure&) {
                            // Still coming in: the next try reaches it.
                        }
                    }
                driver->steps(6);
            }
            if (!classicIdle()) {
                ADD_FAILURE() << "a round did not end, spin " << books->measured.spins;
                break;
            }
            driver->check();
        }
        std::cout << fmt::format("{}: tasks paid {}, jackpots {} (left out)\n", GetParam().scene,
                                 books->tasks, books->jackpots);
        return books->measured;
    }

    Expected expectedOf(const Machine& machine, int set, std::int64_t bet) {
        const auto file = shippedFile(*driver, machine.scene);
        if (machine.classic) {
            for (const auto& sheet : devtools::classicSheetMachines())
                if (sheet.sceneName == machine.scene) {
                    auto figures = devtools::classicSetFigures(sheet, file, set, 1'000'000, 4'000'000);
                    EXPECT_TRUE(figures) << figures.error();
                    if (!figures) return {};
                    return {figures->totalReturn(), figures->played.hitRate,
                            figures->played.standardDeviation, figures->returnMargin()};
                }
        } else {
            for (const auto& sheet : devtools::sheetMachines())
                if (sheet.sceneName == machine.scene) {
                    auto odds = devtools::machineSetOdds(sheet, file, set, bet);
                    EXPECT_TRUE(odds) << odds.error();
                    if (!odds) return {};
                    return {odds->baseReturn + odds->featureReturn, odds->hitRate, odds->standardDeviation,
                            0};
                }
        }
        ADD_FAILURE() << machine.scene << " is not on the sheet";
        return {};
    }
};

TEST_P(SceneOdds, ALongRunAgreesWithTheSheet) {
    const Machine machine = GetParam();
    const int set = wantedSet();
    enter(machine, set);
    if (HasFailure()) return;
    const int spins = wantedSpins() * machine.spinsFactor;
    const Measured measured = machine.classic ? playClassic(spins) : playThreeReel(spins);
    ASSERT_GT(measured.spins, 0);
    EXPECT_FALSE(measured.betChanged);
    const Expected expected = expectedOf(machine, set, measured.bet);
    const Interval interval = intervalOf(expected, measured.spins);
    // One line a machine, for scripts/odds-run to gather.
    std::cout << fmt::format(
        "odds-run | {} | {} | {} | {} | {:.2f} % | {:.2f} % | {:.2f} | {:.2f} % | {:.2f} % | "
        "{:.2f} |\n",
        machine.scene, set, measured.bet, measured.spins, measured.returned() * 100, expected.returned * 100,
        interval.returned * 100, measured.hitRate() * 100, expected.hitRate * 100, interval.hitRate * 100);
    EXPECT_NEAR(measured.returned(), expected.returned, interval.returned) << "return";
    EXPECT_NEAR(measured.hitRate(), expected.hitRate, interval.hitRate) << "hit rate";
}

INSTANTIATE_TEST_SUITE_P(AllMachines, SceneOdds,
                         testing::Values(Machine{"AmericaFlag", false}, Machine{"MerryChirsmas", false},
                                         Machine{"TopCash", false}, Machine{"HotSeven", false},
                                         Machine{"TripleDoubleHeart", false},
                                         Machine{"wildCannonFire", false}, Machine{"SlidingDiamond", false},
                                         Machine{"SuperComboRespin", false}, Machine{"BurningRewind", false},
                                         Machine{"LuckyWild", false}, Machine{"Sliding777Respin", false},
                                         Machine{"TripleDoublePaySliding", false},
                                         Machine{"ocean world", true}, Machine{"magic paradise", true},
                                         Machine{"pirate", true}, Machine{"gems world", true},
                                         Machine{"dragon legend", true}, Machine{"luxurious life", true},
                                         Machine{"PartyofFruits", true}, Machine{"leprechaun", true, 7},
                                         Machine{"luckyandwinnie", true}),
                         [](const testing::TestParamInfo<Machine>& info) {
                             std::string name;
                             for (char c : std::string(info.param.scene))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace
