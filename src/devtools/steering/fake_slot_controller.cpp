/*
 * Builds staged grids and deals cards from small decks, all on static state and with the current
 * world's random generator. A and B are picked first, zero and one are derived from them, and
 * SetXArray and SetYArray build the views from the results. A new A or B therefore reaches the
 * views only when the later steps run again. The decks work apart from this, each with its own
 * position.
 */
#include "devtools/steering/fake_slot_controller.h"

#include "engine/scene/world.h"
#include "platform/services_bundle.h"
#include "toolkit/util/array_tool.h"

namespace devtools {

namespace {

engine::Random& random() {
    return engine::World::current().random();
}

// Relies on range leaving out its upper bound and on the list holding at least one symbol.
int drawFrom(const std::vector<int>& symbols) {
    return symbols[static_cast<std::size_t>(random().range(0, static_cast<int>(symbols.size())))];
}

std::array<int, 3> filledReel(int symbol) {
    return {symbol, symbol, symbol};
}

std::array<int, 3> drawnReel(const std::vector<int>& symbols) {
    return {drawFrom(symbols), drawFrom(symbols), drawFrom(symbols)};
}

// The symbols 0 to 7 without the one the full reels show.
std::vector<int> othersThan(int symbol) {
    std::vector<int> others;
    for (int id = 0; id < 8; ++id)
        if (id != symbol) others.push_back(id);
    return others;
}

// The index must be valid on entry, since the card is read before the position is tested. The card
// is copied before the reshuffle, so the last one still comes from the old order. Ten deals from
// position 0 bring the deck's own number of ones, four for XPossibilityCondition1, if nothing else
// shuffles it meanwhile.
int deal(FakeSlotController::Deck& deck, int& index, bool countsTowardY) {
    const int card = deck[static_cast<std::size_t>(index)];
    if (++index == static_cast<int>(deck.size())) {
        index = 0;
        FakeSlotController::RandomArray(deck);
    }
    if (countsTowardY && card == 1) ++FakeSlotController::xshowCnt;
    return card;
}

} // namespace

std::span<int> FakeSlotController::RandomArray(std::span<int> btns) {
    return toolkit::ArrayTool::RandomArray(btns, random());
}

// The reference points into XArray: a later SetXArray changes the grid behind it, and reset ends
// its life.
const SteeringView& FakeSlotController::NewViewForX() {
    if (!XArray) SetXArray();
    return (*XArray)[static_cast<std::size_t>(random().range(0, 5))];
}

const SteeringView& FakeSlotController::NewViewForY() {
    if (!YArray) SetYArray();
    return (*YArray)[static_cast<std::size_t>(random().range(0, 3))];
}

int FakeSlotController::PossibilityX1() {
    return deal(XPossibilityCondition1, x1Index, true);
}

int FakeSlotController::PossibilityX2() {
    return deal(XPossibilityCondition2, x2Index, true);
}

int FakeSlotController::PossibilityY() {
    return deal(YPossibilityCondition, yIndex, false);
}

void FakeSlotController::ReArragedElement() {
    RearrangedA();
    RearrangedB();
    Rearranged0();
    Rearranged1();
    SetXArray();
    SetYArray();
}

void FakeSlotController::ReArrangedAll() {
    RearrangedA();
    RearrangedB();
    Rearranged0();
    Rearranged1();
    RearrangeXP1();
    RearrangeXP2();
    RearrangeYP();
    SetXArray();
    SetYArray();
}

void FakeSlotController::SetXArray() {
    // Which reels of each view are broken by drawn symbols.
    static constexpr std::array<std::array<bool, 5>, 5> broken{{
        {false, false, true, false, false},
        {false, true, false, false, false},
        {false, true, true, false, false},
        {false, false, true, true, false},
        {true, false, false, false, false},
    }};
    // Every row of the table breaks one of the first three reels, so once zero leaves out A, a run
    // of A from the first reel spans at most two.
    std::array<SteeringView, 5> views{};
    for (std::size_t v = 0; v < views.size(); ++v)
        for (std::size_t reel = 0; reel < 5; ++reel)
            views[v][reel] = broken[v][reel] ? drawnReel(zero) : filledReel(A);
    XArray = views;
}

void FakeSlotController::SetYArray() {
    std::array<SteeringView, 3> views{};
    // The random fill has to come first, because the fixed cells below overwrite parts of it. With
    // B = 6 and W = 8, the top row of view 0 then starts 6, 8, 6.
    for (auto& view : views)
        for (auto& reel : view)
            reel = drawnReel(one);
    views[0][0] = filledReel(B);
    views[0][1][0] = W;
    views[0][2] = filledReel(B);
    views[1][0] = filledReel(B);
    views[1][1] = filledReel(B);
    views[1][2][0] = W;
    views[2][0] = filledReel(B);
    views[2][1][2] = W;
    views[2][2] = filledReel(B);
    YArray = views;
}

int FakeSlotController::Random0() {
    return drawFrom(zero);
}

int FakeSlotController::Random1() {
    return drawFrom(one);
}

void FakeSlotController::RearrangedA() {
    A = random().range(0, 8);
}

void FakeSlotController::RearrangedB() {
    // B avoids the current A, so A has to be drawn first. With A = 5 the choice is 4, 6 or 7.
    do
        B = random().range(4, 8);
    while (B == A);
}

void FakeSlotController::Rearranged0() {
    zero = othersThan(A);
}

void FakeSlotController::Rearranged1() {
    one = othersThan(B);
}

void FakeSlotController::RearrangeXP1() {
    RandomArray(XPossibilityCondition1);
}

void FakeSlotController::RearrangeXP2() {
    RandomArray(XPossibilityCondition2);
}

void FakeSlotController::RearrangeYP() {
    RandomArray(YPossibilityCondition);
}

void FakeSlotController::Save() {
    auto& prefs = platform::services().preferences;
    prefs.setInt("x1Index", x1Index);
    prefs.setInt("yIndex", yIndex);
    prefs.setInt("x2Index", x2Index);
}

void FakeSlotController::Restore() {
    const auto& prefs = platform::services().preferences;
    // A stored position outside the deck starts the deck afresh.
    auto position = [&](const char* key) {
        // A missing key gives 0 as well. Position 10 already counts as outside, since deal would
        // read past the deck there.
        const int index = prefs.getInt(key, 0);
        return index >= 0 && index < static_cast<int>(Deck{}.size()) ? index : 0;
    };
    x1Index = position("x1Index");
    yIndex = position("yIndex");
    x2Index = position("x2Index");
}

// The values repeat the header's initialisers, so a change to one needs the other. Dropping the
// views makes the next NewViewForX or NewViewForY build them again.
void FakeSlotController::reset() {
    XArray.reset();
    YArray.reset();
    A = 0;
    B = 0;
    W = 8;
    zero = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    one = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    xshowCnt = 0;
    xShowTarget = 8;
    XPossibilityCondition1 = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    YPossibilityCondition = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    XPossibilityCondition2 = {0, 0, 0, 0, 1, 0, 0, 1, 0, 0};
    yIndex = x1Index = x2Index = 0;
}

} // namespace devtools
