// The classic scene's bars on the screen shapes players have (a 4:3 tablet, a 16:9 and a 20:9 phone)
// and in another language: the bottom bar's controls side by side without touching, the tournament
// panels on screen, the reels between the bars, and the words of the bars, the tournament and the
// free spins' windows, the tips, the level-up sheet and the video offers in the player's language.
#include "classic/bets/bet_controller.h"
#include "classic/machine/slot_machine.h"
#include "classic/machine/slot_machine_jackpot.h"
#include "classic/scene/classic_panels.h"
#include "commerce/videos/reward_video_layouts.h"
#include "engine/assets/resources.h"
#include "engine/ui/text.h"
#include "frame/player_data.h"
#include "progression/levelup/level_up_bonus.h"
#include "progression/tournament/tournament.h"
#include "progression/tournament/tournament_views.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/screen_shapes.h"
#include "support/three_reel_play.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/celebrations/slot_big_win_huge_win_animation_controller.h"
#include "toolkit/timers/reward_time_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Span {
    float left, right;
};

Span spanOf(const engine::Node& node) {
    const auto corners = node.worldCorners();
    return {corners[0].x, corners[2].x};
}

class ClassicScreenFit : public ::testing::TestWithParam<engine::Vec2> {
protected:
    std::unique_ptr<playtest::Driver> driver;

    void enter(const std::string& machine, const std::string& language) {
        driver = testsupport::launchAtLobby(GetParam(), language);
        ASSERT_EQ(testsupport::enterMachine(*driver, machine), "slots_new_style\n");
    }
};

TEST_P(ClassicScreenFit, BarControlsKeepApartAndOnScreen) {
    enter("ocean world", "German");
    const auto screen = spanOf(*driver->find("Canvas"));
    // Each bar's controls from left to right.
    const std::vector<std::vector<std::string>> rows = {
        {"BottomBar/BetMinus", "BottomBar/TotalBet", "BottomBar/BetPlus", "BottomBar/Win", "BottomBar/MaxBet",
         "BottomBar/Spin"},
        {"TopBar/Back", "TopBar/GameTop/Coins", "TopBar/JackpotUIViewControllerNew(Clone)/Background",
         "TopBar/LevelProgress/Level"}};
    for (const auto& row : rows) {
        std::vector<std::pair<std::string, Span>> spans;
        for (const auto& name : row)
            spans.emplace_back(name, spanOf(*driver->find(name)));
        EXPECT_GE(spans.front().second.left, screen.left) << spans.front().first;
        EXPECT_LE(spans.back().second.right, screen.right) << spans.back().first;
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_LT(spans[i - 1].second.right, spans[i].second.left)
                << spans[i - 1].first << " runs into " << spans[i].first;
    }
}

TEST_P(ClassicScreenFit, TournamentPanelsStartOnScreen) {
    enter("magic paradise", "English");
    const auto screen = spanOf(*driver->find("Canvas"));
    auto tournament = driver->find("TournamentLayer/Tournament");
    ASSERT_TRUE(tournament);
    int shown = 0;
    for (const auto& panel : tournament->children()) {
        if (!panel->activeInHierarchy()) continue;
        ++shown;
        const auto span = spanOf(*panel);
        EXPECT_GE(span.left, screen.left - 1) << panel->name();
        EXPECT_GT(span.right, screen.left) << panel->name();
    }
    EXPECT_GT(shown, 0);
    // The side bar keeps its size, 120 units of the layer's 1920, on every shape: the reels make room.
    const float unit = driver->find("Canvas")->lossyScale().x;
    const auto bar = spanOf(*tournament->find("SideBar"));
    EXPECT_GT((bar.right - bar.left) / unit, 120 * 720.f / 1080.f * 0.95f);
}

// A label's words inside its box, at the size it was last drawn.
bool textFits(const engine::Text& text) {
    const auto box = text.owner().rect();
    const float shown = text.shownSize() / text.fontSize();
    const auto wanted = text.preferredSize(text.style.wrap ? box.width / shown : 0) * shown;
    return wanted.x <= box.width + 0.5f && wanted.y <= box.height + 0.5f;
}

// The shown parts of a panel, named by their paths under it, lie inside it and clear of each other,
// and the words of each fit their box.
void expectApartInside(const engine::Node& panel, const std::vector<std::string>& parts,
                       const std::string& state) {
    const auto outer = panel.worldCorners();
    std::vector<std::pair<std::string, std::array<engine::Vec3, 4>>> shown;
    for (const auto& path : parts) {
        auto part = panel.find(path);
        ASSERT_TRUE(part) << path;
        if (!part->activeInHierarchy()) continue;
        const auto c = part->worldCorners();
        EXPECT_TRUE(c[0].x >= outer[0].x - 0.5f && c[2].x <= outer[2].x + 0.5f &&
                    c[0].y >= outer[0].y - 0.5f && c[2].y <= outer[2].y + 0.5f)
            << state << ": " << panel.name() << "/" << path << " leaves its panel";
        if (auto text = part->get<engine::Text>()) {
            EXPECT_TRUE(textFits(*text))
                << state << ": " << path << " \"" << text->text() << "\" runs out of its box";
        }
        for (const auto& [other, o] : shown) {
            const bool apart = c[2].x <= o[0].x + 0.5f || o[2].x <= c[0].x + 0.5f ||
                               c[2].y <= o[0].y + 0.5f || o[2].y <= c[0].y + 0.5f;
            EXPECT_TRUE(apart) << state << ": " << panel.name() << "/" << path << " lies over " << other;
        }
        shown.emplace_back(path, c);
    }
}

// The side bar, the standings and the top five, with the player unranked, placed and first, in the
// longest words: no part lies over another or leaves its panel.
TEST_P(ClassicScreenFit, TournamentPartsKeepApartRankedOrNot) {
    enter("dragon legend", "French");
    driver->skip(61);
    driver->wait(2);
    auto tournament = driver->world().findComponent<progression::Tournament>();
    ASSERT_TRUE(tournament && tournament->tournamentOnProcess);
    auto root = driver->find("TournamentLayer/Tournament");
    const std::vector<std::string> barParts = {"LeftTime", "Place", "Track/PlayerMark",
                                               "Track/PayoutMarker/Paid", "ShowDetail"};
    const std::vector<std::string> rowParts = {"Rank", "You", "Win", "NotRanked"};
    // Drawn first, so each label has its words and the size it shows.
    const auto draw = [&](const std::string& name) {
        driver->steps(2);
        driver->shot(std::filesystem::path(::testing::TempDir()) /
                     fmt::format("tournament_{}_{}.png", GetParam().x, name));
    };
    const auto check = [&](const std::string& state) {
        draw(state + "_bar");
        expectApartInside(*root->find("SideBar"), barParts, state);
        tournament->showHideObject(0);
        draw(state + "_list");
        for (int row = 1; row <= 4; ++row)
            expectApartInside(*root->find("List/Row" + std::to_string(row)), rowParts, state);
        tournament->showHideObject(1);
        draw(state + "_top");
        for (int row = 1; row <= 5; ++row)
            expectApartInside(*root->find("Top/Top" + std::to_string(row)), {"Rank", "Name", "Win", "Prize"},
                              state);
        tournament->showHideObject(1);
    };
    check("unranked");
    EXPECT_EQ(root->find("SideBar/Place")->get<engine::Text>()->text(), "Gagnez\npour\nun rang");
    tournament->UpdatePlayerGetFromPlayerData(2'000);
    driver->wait(11);
    ASSERT_GT(tournament->UserRank(), 1);
    check("placed");
    tournament->UpdatePlayerGetFromPlayerData(1'000'000'000'000);
    driver->wait(11);
    ASSERT_EQ(tournament->UserRank(), 1);
    check("first");
    EXPECT_EQ(root->find("SideBar/Place")->get<engine::Text>()->text(), "1er");
}

// On a first visit the machine shows the last tournament's result (last place) where the side bar
// stands: the view shrinks to the room beside the reels, and no part of the bar shows around it. The
// bar comes back once the next tournament starts.
TEST_P(ClassicScreenFit, TheFirstVisitsResultLeavesNoSideBarHalfHidden) {
    enter("dragon legend", "French");
    driver->steps(2);
    driver->shot(std::filesystem::path(::testing::TempDir()) /
                 fmt::format("tournament_{}_first_visit.png", GetParam().x));
    const std::string root = "TournamentLayer/Tournament/";
    auto result = driver->find(root + "Result");
    expectApartInside(*result, {"Title", "Win", "NoWin", "Rank", "Next", "NextTime", "OpenMailBox"},
                      "result");
    const auto r = result->worldCorners();
    for (const char* part :
         {"LeftTime", "Place", "Track/PlayerMark", "Track/PayoutMarker/Paid", "ShowDetail"}) {
        auto shown = driver->findOrNone(root + "SideBar/" + part);
        if (!shown) continue;
        const auto c = shown->worldCorners();
        const bool apart = c[2].x <= r[0].x + 0.5f || r[2].x <= c[0].x + 0.5f || c[2].y <= r[0].y + 0.5f ||
                           r[2].y <= c[0].y + 0.5f;
        EXPECT_TRUE(apart) << "the result lies over the side bar's " << part;
    }
    driver->skip(61);
    driver->wait(2);
    EXPECT_FALSE(driver->findOrNone(root + "Result"));
    EXPECT_TRUE(driver->findOrNone(root + "SideBar/LeftTime"));
}

// The detail and its pages open over the result view the machine shows between tournaments.
TEST_P(ClassicScreenFit, TheTournamentDetailOpensOverTheResultView) {
    enter("ocean world", "English");
    ASSERT_TRUE(driver->find("TournamentLayer/Tournament/Result")->activeInHierarchy());
    driver->world().findComponent<progression::Tournament>()->ShowDetail();
    driver->wait(1);
    driver->tap("TournamentLayer/Tournament/Detail/Page1");
    driver->wait(1);
    EXPECT_TRUE(driver->find("TournamentLayer/Tournament/List")->activeInHierarchy());
}

// Ocean world's reels are the widest: the info button keeps right of their frame where the screen
// has room, and otherwise stands at the screen's edge.
TEST_P(ClassicScreenFit, InfoButtonClearsTheReelFrame) {
    enter("ocean world", "English");
    const auto screen = spanOf(*driver->find("Canvas"));
    const auto frame = spanOf(*driver->find("SlotArea/Frame"));
    const auto info = spanOf(*driver->find("Canvas/Paytable"));
    EXPECT_LE(info.right, screen.right + 0.5f);
    if (info.right < screen.right - 0.5f) {
        EXPECT_GE(info.left, frame.right);
    }
}

// The reels' frame keeps between the bars, shrinking on a 20:9 phone, and the panels where the won
// lines and lit symbols are drawn lie exactly over the reels.
TEST_P(ClassicScreenFit, ReelsKeepBetweenTheBarsUnderTheirPaylinePanels) {
    enter("luckyandwinnie", "English");
    driver->steps(2);
    const auto frame = driver->find("SlotArea/Frame")->worldCorners();
    EXPECT_LE(frame[2].y, driver->find("TopBar")->worldCorners()[0].y + 1);
    EXPECT_GE(frame[0].y, driver->find("BottomBar")->worldCorners()[2].y - 1);
    const auto reels = driver->find("SlotArea/Reels")->worldCorners();
    const auto panel = driver->find("SloViewObject/paylinePanel")->worldCorners();
    for (std::size_t k : {0u, 2u}) {
        EXPECT_NEAR(panel[k].x, reels[k].x, 1) << k;
        EXPECT_NEAR(panel[k].y, reels[k].y, 1) << k;
    }
}

// A won jackpot's title flashes "HUGE" and "WIN" either side of "JACKPOT" and lets them go: while a
// side word shows it stands clear of the middle word and on screen, and once the count runs only
// "JACKPOT" is left.
TEST_P(ClassicScreenFit, TheJackpotTitlesSideWordsFlashBesideItsMiddleWord) {
    enter("magic paradise", "English");
    auto jackpot = driver->find("Canvas")->world().findComponent<classic::SlotMachineJackpot>();
    ASSERT_TRUE(jackpot && jackpot->animateScore && jackpot->animateScore->BigWinController);
    auto title = jackpot->animateScore->BigWinController;
    toolkit::RewardTimeController::setRewardLevel(5);
    jackpot->animateScore->setScore(4'567'890);
    jackpot->jackpotWin->setActive(true);
    const auto screen = driver->find("Canvas")->worldCorners();
    int flashed = 0;
    for (int step = 0; step < 60; ++step) {
        driver->steps(1);
        if (step == 20)
            driver->shot(std::filesystem::path(::testing::TempDir()) /
                         fmt::format("jackpot_title_{}.png", GetParam().x));
        const auto middle = title->middleRect->worldCorners();
        for (const auto& [image, what] :
             {std::pair{title->leftImage, "HUGE"}, std::pair{title->rightImage, "WIN"}}) {
            if (image->color().a < 0.02f) continue;
            ++flashed;
            const auto side = image->node()->worldCorners();
            EXPECT_TRUE(side[2].x <= middle[0].x + 0.5f || side[0].x >= middle[2].x - 0.5f)
                << what << " over JACKPOT at frame " << step;
            EXPECT_TRUE(side[0].x >= screen[0].x && side[2].x <= screen[2].x)
                << what << " off screen at frame " << step;
        }
    }
    EXPECT_GT(flashed, 0) << "the side words never showed";
    driver->wait(0.5);
    driver->shot(std::filesystem::path(::testing::TempDir()) /
                 fmt::format("jackpot_count_{}.png", GetParam().x));
    EXPECT_LT(title->leftImage->color().a, 0.02f);
    EXPECT_LT(title->rightImage->color().a, 0.02f);
}

// The bar's win and free-spin total are grouped in thousands like every coin amount of the game, the
// total bet keeps its plain digits until it turns to whole millions, and the longest a player can
// meet still fits its box: the total bet just under a million and a win of twelve digits.
TEST_P(ClassicScreenFit, BarAmountsGroupTheirDigitsAndFitTheirBoxes) {
    enter("magic paradise", "English");
    auto bets = driver->world().find("betManager")->get<classic::BetController>();
    auto machine = driver->world().find("slotMachine")->get<classic::slotMachine>();
    ASSERT_TRUE(bets && machine && machine->winScoreText && machine->bonusCoinText && bets->TotalText);
    machine->FreeSpinInfoObject->setActive(true);
    struct Case {
        std::int64_t betPerLine, win;
        const char *total, *shown;
    };
    for (const Case& c : {Case{6, 950, "120", "950"}, Case{250, 123'456, "5000", "123,456"},
                          Case{49'995, 987'654'321'098, "999900", "987,654,321,098"}}) {
        bets->Bet_Number_List = {c.betPerLine};
        bets->Bet_num_index(0);
        machine->scoreGetThisRound = c.win;
        machine->ShowMoneyTextDirectly();
        machine->UpdateBonusGetCoin(0, c.win, 0);
        machine->StopJumpBonusMoneyTextSetToEndValue();
        driver->wait(0.1);
        driver->shot(std::filesystem::path(::testing::TempDir()) /
                     fmt::format("bar_amounts_{}_{}.png", GetParam().x, c.win));
        for (const auto& [label, text] :
             {std::pair{bets->TotalText, c.total}, std::pair{machine->winScoreText, c.shown},
              std::pair{machine->bonusCoinText, c.shown}}) {
            EXPECT_EQ(label->text(), text) << label->owner().path();
            EXPECT_TRUE(textFits(*label))
                << label->owner().path() << " \"" << text << "\" runs out of its box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClassicScreenFit, ::testing::ValuesIn(testsupport::screenShapes));

TEST(ClassicLanguage, BarsAndTournamentSpeakThePlayersLanguage) {
    playtest::installGameHooks();
    playtest::Options options;
    options.seed = 3;
    options.language = "German";
    playtest::Driver driver(options);
    driver.setInt("level", 40);
    driver.launch();
    testsupport::passLobbyEntry(driver);
    ASSERT_EQ(testsupport::enterMachine(driver, "leprechaun"), "slots_new_style\n");
    // Shown or not: some of these wait for their feature.
    auto canvas = driver.world().find("Canvas");
    auto textOf = [&canvas](std::string_view path) {
        auto node = canvas->find(path);
        auto text = node ? node->get<engine::Text>() : engine::Ref<engine::Text>{};
        return text ? text->text() : std::string("<none>");
    };
    EXPECT_EQ(textOf("BottomBar/TotalBet/Caption"), "GESAMTEINSATZ");
    EXPECT_EQ(textOf("BottomBar/Win/Caption"), "GEWINN");
    EXPECT_EQ(textOf("BottomBar/MaxBet/Caption"), "MAX. EINSATZ");
    EXPECT_EQ(textOf("BottomBar/Spin/Caption"), "DREHEN");
    EXPECT_EQ(textOf("BottomBar/SpecialIndicator/WildStreak"), "WILD-SERIE");
    EXPECT_EQ(textOf("FreeSpinInfo/Caption"), "FREISPIEL-GEWINN");
    EXPECT_EQ(textOf("SlotBottomTips/MidTips"), "Vorbei - Jetzt spielen");
    // The standings take their words as they are first shown.
    canvas->find("TournamentLayer/Tournament/List")->setActive(true);
    driver.wait(0.1);
    EXPECT_EQ(textOf("TournamentLayer/Tournament/List/Title"), "RANGLISTE");
    EXPECT_EQ(textOf("TournamentLayer/Tournament/Result/Title"), "TURNIER");
    EXPECT_EQ(textOf("TournamentLayer/Tournament/Result/Next"), "NÄCHSTES IN");
    EXPECT_EQ(textOf("TournamentLayer/Tournament/SideBar/Place"), "Gewinn\nfür\nRang");

    // The top five name the player and prefix each score and prize in the player's language.
    auto top = canvas->find("TournamentLayer/Tournament/Top")->get<progression::TournamentTOP>();
    top->updateTopItems({500, 400, 300, 200}, 1000, {5000, 4000, 3000, 2000, 1000}, {});
    EXPECT_EQ(textOf("TournamentLayer/Tournament/Top/Top1/Name"), "DU");
    EXPECT_EQ(textOf("TournamentLayer/Tournament/Top/Top1/Win").rfind("Gewinn:1", 0), 0u)
        << textOf("TournamentLayer/Tournament/Top/Top1/Win");
    EXPECT_EQ(textOf("TournamentLayer/Tournament/Top/Top1/Prize").rfind("Preis:5", 0), 0u)
        << textOf("TournamentLayer/Tournament/Top/Top1/Prize");

    // The free spins' start and end windows and the win boards: no word left in English.
    const std::set<std::string> english = {"CONGRATULATIONS",     "YOU WON",           "FREE SPINS",
                                           "FREE SPINS COMPLETE", "FREE SPINS PLAYED", "COLLECT",
                                           "NICE WIN!",           "GREAT WIN!"};
    auto& res = engine::resources(driver.world());
    std::vector<engine::Ref<engine::Node>> windows = {canvas->find("FreeSpinStart"),
                                                      res.instantiate(classic::freeSpinEndTemplate, canvas)};
    for (int level = 1; level <= 4; ++level)
        windows.push_back(res.instantiate(fmt::format("prefab/game/L{}Animation", level), canvas));
    std::set<std::string> words;
    for (const auto& window : windows) {
        ASSERT_TRUE(window);
        for (const auto& text : window->getAllInChildren<engine::Text>(true)) {
            words.insert(text->text());
            EXPECT_FALSE(english.contains(text->text())) << window->name() << ": " << text->text();
        }
    }
    for (const char* german : {"GLÜCKWUNSCH", "FREISPIELE BEENDET", "SCHÖNER GEWINN!", "EINSAMMELN"})
        EXPECT_TRUE(words.contains(german)) << german;
    for (std::size_t k = 1; k < windows.size(); ++k)
        engine::destroy(windows[k]);

    // The machine's tips, the level-up sheet and the video offers too.
    std::vector<std::string> tips;
    for (const auto& text : canvas->find("SlotTopTips")->getAllInChildren<engine::Text>(true))
        if (!text->text().empty()) tips.push_back(text->text());
    EXPECT_EQ(tips, (std::vector<std::string>{"3 WILDS AUF WALZE 5 STARTEN DIE WILD-SERIE",
                                              "SCATTER LANDEN AUF DEN WALZEN 1, 3 UND 5",
                                              "EIN HÖHERER EINSATZ GEWINNT EINEN GRÖSSEREN JACKPOT-ANTEIL"}));
    const auto levelUp = progression::levelUpTexts(*frame::PlayerData::Instance());
    EXPECT_TRUE(levelUp.benefitCoins.ends_with(" Münzen")) << levelUp.benefitCoins;
    EXPECT_EQ(levelUp.maxBet.rfind("Max. Einsatz ", 0), 0u) << levelUp.maxBet;
    EXPECT_EQ(levelUp.megaBonus.rfind("Mega-Bonus ", 0), 0u) << levelUp.megaBonus;
    auto chest = commerce::buildLaunchChest(canvas);
    std::set<std::string> offer;
    for (const auto& text : chest->getAllInChildren<engine::Text>(true))
        offer.insert(text->text());
    for (const char* german : {"GRATIS-MÜNZEN", "ANSEHEN", "NEIN, DANKE"})
        EXPECT_TRUE(offer.contains(german)) << german;
    engine::destroy(chest);
}

} // namespace
