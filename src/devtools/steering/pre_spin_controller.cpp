/*
 * Draws three-row grids for five reels, scores them, and redraws or swaps them until the win suits
 * a target. The working grid lives in the static view; checkWinPreviously turns it into
 * PreviousResult, PreviousMoneyCanGet and priviousBonusFlag, which the acceptance tests read, so a
 * draw has to be scored before it is judged. takeCurrentMachine has to succeed first, because with
 * no lines loaded no win is added. SpinReelPreviously works from a stored spin count,
 * PreSlotUnderRTPControl from the running return, and SimulateRandomly from weighted win bands;
 * the last two may end with a staged grid of FakeSlotController.
 */
#include "devtools/steering/pre_spin_controller.h"

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/config/symbol_manager.h"
#include "classic/rules/slot_pay_table.h"
#include "classic/state/slot_state.h"
#include "classic/stats/rtp_controller.h"
#include "engine/scene/world.h"
#include "frame/gui_debug.h"
#include "frame/ui_switch_manager.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace devtools {

namespace {

constexpr int wild = 8;
constexpr const char* frequencyKey = "currentFrequence";

engine::Random& random() {
    return engine::World::current().random();
}

bool playsSecondMachine() {
    auto slotType = SlotType::getInstance();
    return slotType && slotType->type() == SlotType::PlayType::Two;
}

bool inBonus() {
    auto state = classic::SlotState::existing();
    return state && state->state == classic::SlotState::Bonus;
}

std::int64_t won() {
    return PreSpinController::PreviousMoneyCanGet;
}

const SteeringView& drawAndScore(const SteeringStrips& strips) {
    PreSpinController::SimulateForReel(strips);
    PreSpinController::checkWinPreviously();
    return *PreSpinController::view;
}

const SteeringView& drawFromPlayStrips() {
    PreSpinController::SimulateForOne();
    PreSpinController::checkWinPreviously();
    return *PreSpinController::view;
}

const SteeringView& drawFromRichStrips() {
    return drawAndScore(ReelImageController::HuuugeWinReels());
}

// Draws again until the grid passes or the redraw budget is spent; the counter runs on from where
// it stands, so a spent budget still allows one more draw.
void redrawUntil(const std::function<bool()>& passes, int budget) {
    do {
        if (passes()) return;
        drawFromPlayStrips();
        ++PreSpinController::MaxCheckRepeat;
    } while (PreSpinController::MaxCheckRepeat < budget);
}

} // namespace

// Each row weighs the twelve win bands of rangeMin and rangeMax against a draw up to 10000. Row 0
// gives the most weight to wins above the total bet and row 4 the least.
const PreSpinController::BandTable PreSpinController::NormalProbability{{
    {5300, 2300, 1150, 650, 220, 150, 140, 65, 20, 3, 1, 1},
    {5300, 2740, 1000, 550, 160, 120, 80, 34, 15, 1, 0, 0},
    {5500, 3100, 700, 450, 130, 70, 30, 15, 5, 0, 0, 0},
    {5700, 3400, 400, 330, 90, 50, 20, 10, 0, 0, 0, 0},
    {5750, 3800, 210, 150, 45, 30, 10, 5, 0, 0, 0, 0},
}};
const PreSpinController::BandTable PreSpinController::DragonLegendProbability{{
    {5300, 3000, 900, 500, 140, 70, 50, 30, 7, 1, 1, 1},
    {5300, 3400, 700, 400, 100, 50, 40, 10, 0, 0, 0, 0},
    {5500, 3500, 520, 200, 80, 50, 30, 10, 0, 0, 0, 0},
    {5700, 3750, 270, 150, 60, 40, 20, 10, 0, 0, 0, 0},
    {5700, 3910, 200, 100, 45, 30, 10, 5, 0, 0, 0, 0},
}};
const PreSpinController::BandTable PreSpinController::OceanWorldProbability{{
    {5300, 2500, 1060, 650, 220, 110, 100, 50, 7, 1, 1, 1},
    {5300, 3150, 800, 500, 140, 60, 40, 10, 0, 0, 0, 0},
    {5500, 3300, 600, 400, 110, 50, 30, 10, 0, 0, 0, 0},
    {5700, 3650, 300, 200, 80, 40, 20, 10, 0, 0, 0, 0},
    {5700, 3910, 200, 100, 45, 30, 10, 5, 0, 0, 0, 0},
}};
const PreSpinController::BandTable PreSpinController::GemsWorldProbability{{
    {5300, 2650, 1000, 630, 210, 100, 70, 30, 7, 1, 1, 1},
    {5300, 3050, 800, 550, 170, 70, 50, 10, 0, 0, 0, 0},
    {5500, 3150, 600, 490, 150, 60, 40, 10, 0, 0, 0, 0},
    {5700, 3400, 400, 300, 100, 60, 30, 10, 0, 0, 0, 0},
    {5700, 3700, 300, 150, 75, 50, 20, 5, 0, 0, 0, 0},
}};

// RandomSlotForRTP picks one entry per cell, so a symbol's chance is its number of entries out of
// 50: the wild stands here three times, or 6 percent.
const std::array<int, 50> PreSpinController::symbolProbability{
    6, 7, 9, 7, 4, 4, 8, 1, 0, 0, 2, 7, 6, 7, 4, 1, 6, 5, 3, 5, 6, 5, 8, 2, 5,
    3, 4, 6, 7, 9, 7, 4, 4, 0, 2, 7, 6, 7, 4, 1, 6, 5, 3, 5, 6, 5, 8, 5, 3, 4};
const std::array<int, 50> PreSpinController::symbolProbabilitySlot2{
    6, 7, 9, 7, 4, 4, 8, 1, 0, 0, 2, 7, 6, 7, 4, 1, 6, 5, 3, 5, 6, 5, 8, 2, 5,
    3, 7, 6, 7, 4, 7, 4, 4, 0, 2, 7, 6, 7, 4, 1, 6, 5, 3, 5, 6, 5, 8, 5, 3, 4};
// One wild of symbolProbabilitySlot2 is a 6 here, which lowers the wild's chance per cell from 6
// to 4 percent.
const std::array<int, 50> PreSpinController::symbolProbabilitySlot2freeSpin{
    6, 7, 9, 7, 4, 4, 8, 1, 0, 0, 2, 7, 6, 7, 4, 1, 6, 5, 3, 5, 6, 5, 8, 2, 5,
    3, 7, 6, 7, 4, 7, 4, 4, 0, 2, 7, 6, 7, 4, 1, 6, 5, 3, 5, 6, 5, 6, 5, 3, 4};

// The lines are copied, so they have to be taken again when the machine changes. A false return
// leaves the earlier ones in place.
bool PreSpinController::takeCurrentMachine() {
    auto manager = classic::SymbolManager::Instance();
    if (!manager || manager->tables.paylines.empty()) return false;
    const auto& paylines = classic::SlotPayTable::payRules();
    lines.assign(paylines.begin(), paylines.end());
    auto switcher = frame::UISwitchManager::Instance();
    sceneType = switcher ? switcher->sceneType : 0;
    return true;
}

std::int64_t PreSpinController::totalBet() {
    return classic::BetController::StaticBetPerLine * classic::BetController::StaticPlayedLines;
}

// Only draws; the win and the bonus flag still belong to the previous grid until
// checkWinPreviously runs.
const SteeringView& PreSpinController::SimulateForOne() {
    return SimulateForReel(inBonus() ? ReelImageController::FreeReels() : ReelImageController::ReelStrips());
}

// The strips must not be empty, as their length is the divisor, and must outlive the call, as
// SLOTREELSTRIPS keeps their address.
const SteeringView& PreSpinController::SimulateForReel(const SteeringStrips& reel) {
    if (!view) view.emplace().fill({-1, -1, -1});
    SLOTREELSTRIPS = &reel;
    for (std::size_t r = 0; r < view->size(); ++r) {
        const auto& strip = reel[r];
        const int length = static_cast<int>(strip.size());
        const int stop = random().range(0, length);
        // The three rows are neighbours on the strip and wrap at its end: with 121 symbols, stop
        // 120 shows positions 120, 0 and 1.
        for (int row = 0; row < 3; ++row)
            (*view)[r][static_cast<std::size_t>(row)] =
                strip[static_cast<std::size_t>((stop + row) % length)];
    }
    return *view;
}

// Needs a drawn view. Win and wild count start from zero, so scoring a grid again does not add to
// the earlier win.
void PreSpinController::checkWinPreviously() {
    WildCnt = 0;
    PreviousMoneyCanGet = 0;
    PreviousResult = classic::SymbolGrid(3, 5);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            PreviousResult.at(row, reel) =
                (*view)[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
    if (playsSecondMachine() && inBonus()) {
        for (const auto& reel : *view)
            WildCnt += static_cast<int>(std::ranges::count(reel, wild));
        // One wild takes multiplier 0, two take 1, three or more take 2. No wild, or a list too
        // short for the entry, leaves the factor at 1. It is set before the lines are scored
        // because getMoneyPreviously reads it.
        rand = std::clamp(WildCnt - 1, 0, 2);
        EachLineMultiple = WildCnt < 1 || rand >= static_cast<int>(WildMultiple.size())
                               ? 1
                               : WildMultiple[static_cast<std::size_t>(rand)];
        frame::GUIDebug::Log("slot2:wild count:" + std::to_string(WildCnt));
        frame::GUIDebug::Log("EachLineMultiple:" + std::to_string(EachLineMultiple));
    } else {
        EachLineMultiple = 1;
    }
    const int played =
        std::min<int>(classic::BetController::StaticPlayedLines, static_cast<int>(lines.size()));
    for (int k = 0; k < played; ++k)
        getMoneyPreviously(lines[static_cast<std::size_t>(k)]);
    priviousBonusFlag = checkBonusPresiously();
}

// Counts matches from the left reel on, where the first symbol or a wild continues the run. For 5,
// 8, 5, 3, 5 the run stops at the 3, and the win is entry 3 of symbol 5's pay row times the bet
// per line. After a leading 8 only further wilds count.
void PreSpinController::getMoneyPreviously(const std::array<int, 5>& payline) {
    const int first = PreviousResult.at(payline[0], 0);
    const int second = PreviousResult.at(payline[1], 1);
    // Drops a run of one, so the pay row is read at entries 2 to 5 only.
    if (second != first && second != wild) return;
    int run = 0;
    bool heldWild = false;
    for (int reel = 0; reel < 5; ++reel) {
        const int symbol = PreviousResult.at(payline[static_cast<std::size_t>(reel)], reel);
        if (symbol != first && symbol != wild) break;
        heldWild = heldWild || symbol == wild;
        ++run;
    }
    std::int64_t win =
        std::int64_t{classic::SlotPayTable::rowOfSymbol(first)[static_cast<std::size_t>(run)]} *
        classic::BetController::StaticBetPerLine;
    if (playsSecondMachine() && inBonus() && heldWild) {
        frame::GUIDebug::Log("原价：" + std::to_string(win));
        frame::GUIDebug::Log("倍数：" + std::to_string(EachLineMultiple));
        win *= EachLineMultiple;
    }
    PreviousMoneyCanGet += win;
}

// Compares whole reels without regard to paylines or rows. Wilds in the first reel are skipped,
// and a wild in the second does not stand in for a symbol.
bool PreSpinController::checkFirstTwo(const SteeringView& result) {
    return std::ranges::any_of(result[0], [&](int symbol) {
        return symbol != wild && std::ranges::find(result[1], symbol) != result[1].end();
    });
}

bool PreSpinController::checkBonusPresiously() {
    return classic::BonusManager::CheckPreviousResultHaveBonus(PreviousResult, sceneType);
}

// Draws once and then up to budget more times, keeping the last grid even if it was not accepted,
// so a mode's win range is a preference, not a guarantee. The draw passed in must also score its
// grid.
const SteeringView& PreSpinController::steer(const std::function<const SteeringView&()>& draw,
                                             const std::function<bool(std::int64_t)>& accepted, int budget) {
    MaxCheckRepeat = 0;
    draw();
    while (MaxCheckRepeat < budget && !accepted(won())) {
        draw();
        ++MaxCheckRepeat;
    }
    return *view;
}

const SteeringView& PreSpinController::SimulateInEasyWay() {
    const auto t = totalBet();
    return steer(
        drawFromPlayStrips, [t](std::int64_t w) { return t <= w && w <= 2 * t; }, 12);
}

const SteeringView& PreSpinController::SimulateInHardWay() {
    return steer(
        drawFromPlayStrips, [](std::int64_t w) { return w == 0; }, 12);
}

const SteeringView& PreSpinController::SimulateInNormalWay() {
    const auto t = totalBet();
    return steer(
        drawFromPlayStrips, [t](std::int64_t w) { return w <= t; }, 12);
}

// Accepts wins up to half the total bet: at a total bet of 300, 150 passes and 151 is drawn again.
const SteeringView& PreSpinController::SimulateInMidHardWay() {
    const auto t = totalBet();
    return steer(
        drawFromPlayStrips, [t](std::int64_t w) { return 2 * w <= t; }, 12);
}

const SteeringView& PreSpinController::SimulateInBetterWay() {
    const auto t = totalBet();
    return steer(
        drawFromRichStrips, [t](std::int64_t w) { return 7 * t <= w && w <= 10 * t; }, 15);
}

const SteeringView& PreSpinController::SimulateInBestWay() {
    const auto t = totalBet();
    return steer(
        drawFromRichStrips, [t](std::int64_t w) { return 20 * t <= w && w <= 35 * t; }, 15);
}

void PreSpinController::SpinReelPreviously() {
    auto& prefs = platform::services().preferences;
    MaxCheckRepeat = 0;
    // The stored count replaces the static one on each spin, so clearing only the static has no
    // effect on the cycle.
    currentFrequence = prefs.getInt(frequencyKey, 0);
    drawFromPlayStrips();
    const auto t = totalBet();
    // The large win asked for is ten total bets but at most 1000: a total bet of 50 asks for 500,
    // one of 300 for 1000.
    const auto floor = std::min<std::int64_t>(10 * t, 1000);
    // The first win above the total bet is kept as drawn and sets the flag. The redraws in the
    // other two cases also turn down grids with a bonus.
    if (DidReturnBigWin)
        redrawUntil([t] { return won() <= t && !priviousBonusFlag; }, 12);
    else if (won() > t)
        DidReturnBigWin = true;
    else
        redrawUntil([] { return won() == 0 && !priviousBonusFlag; }, 12);
    prefs.setInt(frequencyKey, ++currentFrequence);
    if (currentFrequence >= BigWinFrequence) {
        // The counter is shared with the redraws above: if those used five of the twelve, seven
        // are left for reaching the large win.
        redrawUntil([floor] { return won() >= floor; }, 12);
        currentFrequence = 0;
        prefs.setInt(frequencyKey, currentFrequence);
        DidReturnBigWin = false;
    }
}

// Scores again after the swap, so that the win and bonus flag the callers read next describe the
// staged grid.
void PreSpinController::substitute(const SteeringView& staged, const char* debugLine) {
    frame::GUIDebug::Log(debugLine);
    view = staged;
    UseFakeResult = true;
    checkWinPreviously();
    FakeSlotController::ReArragedElement();
}

const SteeringView& PreSpinController::PreSlotUnderRTPControl() {
    using classic::RTPController;
    UseFakeResult = false;
    // A long run of spins without a win takes precedence over both the script and the running
    // return.
    if (RTPController::zeroSpinCount < RTPController::MaxZeroLimited) {
        if (RTPController::TOTALPLAY >= 0 && RTPController::TOTALPLAY < 50) {
            switch (RTPController::first50[static_cast<std::size_t>(RTPController::TOTALPLAY)]) {
            case 0:
                SimulateInHardWay();
                break;
            case 2:
                SimulateInBestWay();
                break;
            case 3:
                SimulateInBetterWay();
                break;
            default:
                SimulateInNormalWay();
                break;
            }
        } else {
            const int r = random().range(0, 1000);
            const float rtp = RTPController::RTP();
            if (rtp > 0.82f) {
                if (r <= 600)
                    SimulateInNormalWay();
                else
                    SimulateInHardWay();
            } else if (rtp < 0.62f && r <= 100) {
                SimulateInEasyWay();
            } else {
                SimulateInNormalWay();
            }
        }
    } else {
        SimulateInEasyWay();
    }
    // Has to run before the count is updated: it reads the old count and may replace the grid, so
    // the win tested next is that of the final grid.
    FakeResultCheck();
    RTPController::zeroSpinCount = won() > 0 ? 0 : RTPController::zeroSpinCount + 1;
    DidMatchFirstTwoLines = checkFirstTwo(*view);
    return *view;
}

const SteeringView& PreSpinController::SimulateRandomly(bool isFreeSpin, const std::string& sceneId) {
    using classic::RTPController;
    UseFakeResult = false;
    if (playsSecondMachine())
        Probability = isFreeSpin ? &symbolProbabilitySlot2freeSpin : &symbolProbabilitySlot2;
    else
        Probability = &symbolProbability;
    const int band = SectctRangeIndexAtProbabilityIndex(RTPController::probabilityIndex, sceneId);
    RandomSlotForRTP(rangeMin[static_cast<std::size_t>(band)], rangeMax[static_cast<std::size_t>(band)]);
    if (isFreeSpin) {
        // Free-spin wins are held back for the next base spin. With 600 held, no new win and a
        // total bet of 300, that spin adds 600 / 300 / 25 = 0.08 to the ratio.
        FreeSpinWin += won();
    } else {
        if (const auto t = totalBet(); t > 0)
            RTPController::RecentRTP25Ratio += (1.f / static_cast<float>(TimeToResetRTP)) *
                                               static_cast<float>(FreeSpinWin + won()) /
                                               static_cast<float>(t);
        FreeSpinWin = 0;
    }
    // By default this runs at plays 100, 125, 150 and so on. UpdateP reads the ratio, so the ratio
    // is cleared only after it, and the index is drawn from the new weights.
    if (RTPController::TOTALPLAY % TimeToResetRTP == 0 && RTPController::TOTALPLAY >= startingPoint) {
        UpdateP();
        RTPController::RecentRTP25Ratio = 0;
        RTPController::probabilityIndex = SectctProbabilityIndex();
    }
    // A bonus grid is not swapped, so the caller still finds the bonus it has to play out.
    if (!priviousBonusFlag) FakeResultCheck();
    RTPController::zeroSpinCount = won() < 1 ? RTPController::zeroSpinCount + 1 : 0;
    DidMatchFirstTwoLines = checkFirstTwo(*view);
    return *view;
}

// Fills each cell independently and scores the grid, for at most maxtryCnt grids; the last one
// stays in view when none fits the band.
void PreSpinController::RandomSlotForRTP(int low, int high) {
    if (!view) view.emplace().fill({-1, -1, -1});
    const auto& pool = Probability ? *Probability : symbolProbability;
    auto fill = [&] {
        for (auto& reel : *view)
            for (auto& cell : reel)
                cell = pool[static_cast<std::size_t>(random().range(0, static_cast<int>(pool.size())))];
        checkWinPreviously();
    };
    auto accepted = [&] {
        const auto t = totalBet();
        const float ratio = t > 0 ? static_cast<float>(won()) / static_cast<float>(t) : 0.f;
        // The lower bound is excluded so that neighbouring bands do not overlap: exactly three
        // bets belong to band 1 to 3, not 3 to 5. Band 0 to 0 needs both bounds included, or no
        // grid could match.
        return low == high ? low <= ratio && ratio <= high : low < ratio && ratio <= high;
    };
    fill();
    int tried = 1;
    while (!accepted() && tried < maxtryCnt) {
        fill();
        ++tried;
    }
    if (!accepted()) frame::GUIDebug::Log("超过最大尝试次数");
}

// Moves weight to rows 0 and 1 after a low recent return, otherwise to rows 2 to 4, then scales
// back to thousandths. A low return turns 400, 300, 100, 100, 100 into 450, 350, 100, 100, 100
// and, divided by 1100, into 409, 318, 90, 90, 90.
void PreSpinController::UpdateP() {
    if (classic::RTPController::RecentRTP25Ratio < rtpMaxMark) {
        P[0] += 50;
        P[1] += 50;
    } else {
        P[2] += 50;
        P[3] += 50;
        P[4] += 50;
    }
    const int sum = std::accumulate(P.begin(), P.end(), 0);
    for (auto& weight : P)
        weight = weight * 1000 / sum;
}

int PreSpinController::SectctProbabilityIndex() {
    const int r = random().range(0, 1000);
    int sum = 0;
    for (int i = 0; i < static_cast<int>(P.size()); ++i) {
        sum += P[static_cast<std::size_t>(i)];
        if (r <= sum) return i;
    }
    // Integer scaling can leave the weights short of 1000, such as 997 in the example at UpdateP;
    // a draw above their sum takes the last row.
    return 4;
}

// Walks the running sum until it reaches the draw. In row 0 of NormalProbability a draw of 8000
// passes 5300 and 7600 and stops at 8750, which is band 2: above one and up to three total bets.
int PreSpinController::SectctRangeIndexAtProbabilityIndex(int psb, const std::string& sceneId) {
    const int r = random().range(0, 10000);
    if (!ProbabilityDictionary.contains("Normal")) CreateDictionary();
    // A stored index outside the table reads the nearest row.
    const auto& row = ProbabilityForScene(sceneId)[static_cast<std::size_t>(std::clamp(psb, 0, 4))];
    int sum = 0;
    for (int band = 0; band < static_cast<int>(row.size()); ++band) {
        sum += row[static_cast<std::size_t>(band)];
        if (r <= sum) {
            ++rangeCount[static_cast<std::size_t>(band)];
            return band;
        }
    }
    // A draw above the row's sum gives band 0 and is not counted in rangeCount.
    return 0;
}

// The key Normal doubles as the mark that the map is filled, so it has to stay among the entries.
void PreSpinController::CreateDictionary() {
    ProbabilityDictionary.emplace("DragonWorld", &DragonLegendProbability);
    ProbabilityDictionary.emplace("OceanWorld", &OceanWorldProbability);
    ProbabilityDictionary.emplace("GemsWorld", &GemsWorldProbability);
    ProbabilityDictionary.emplace("Normal", &NormalProbability);
}

const PreSpinController::BandTable& PreSpinController::ProbabilityForScene(const std::string& scene) {
    if (!ProbabilityDictionary.contains("Normal")) CreateDictionary();
    auto found = ProbabilityDictionary.find(scene);
    return found != ProbabilityDictionary.end() ? *found->second : NormalProbability;
}

void PreSpinController::FakeResultCheck() {
    using classic::RTPController;
    if (RTPController::zeroSpinCount < RTPController::MaxZeroLimited) {
        if (won() > 0) {
            if (FakeSlotController::xshowCnt >= FakeSlotController::xShowTarget &&
                FakeSlotController::PossibilityY() == 1) {
                FakeSlotController::xshowCnt = 0;
                substitute(FakeSlotController::NewViewForY(), "触发Y,替换结果序列");
            }
        } else if (FakeSlotController::PossibilityX2() == 1) {
            substitute(FakeSlotController::NewViewForX(), "触发X,替换结果序列");
        }
    } else if (won() > 0) {
        // The dry run ended with this grid, so the count restarts under a new limit. The caller
        // then counts from the final win, so a staged grid that pays nothing leaves the count at
        // 1.
        RTPController::zeroSpinCount = 0;
        RTPController::MaxZeroLimited = random().range(4, 6);
        if (FakeSlotController::PossibilityY() == 1)
            substitute(FakeSlotController::NewViewForY(), "触发Y,替换结果序列");
    } else if (FakeSlotController::PossibilityX1() == 1) {
        substitute(FakeSlotController::NewViewForX(), "触发X,替换结果序列");
    }
}

// References returned by the draw methods point into view and are invalid after this. WildCnt and
// WildMultiple refer to the shared slot-2 values, which are cleared too. The stored spin count and
// tuning values such as BigWinFrequence and maxtryCnt stay as they are.
void PreSpinController::reset() {
    WildCnt = 0;
    WildMultiple.clear();
    rand = 0;
    EachLineMultiple = 0;
    view.reset();
    currentFrequence = 0;
    DidReturnBigWin = false;
    PreviousResult = classic::SymbolGrid(3, 5);
    PreviousMoneyCanGet = 0;
    MaxCheckRepeat = 0;
    priviousBonusFlag = true;
    UseFakeResult = false;
    DidMatchFirstTwoLines = false;
    SLOTREELSTRIPS = nullptr;
    ProbabilityDictionary.clear();
    Probability = nullptr;
    P = {400, 300, 100, 100, 100};
    rangeCount = {};
    FreeSpinWin = 0;
}

} // namespace devtools
