/*
 * Holds the value tables and the arithmetic of the pick games. A deal copies a table, may turn
 * stops into "Double" picks, and shuffles the copy; later picks add up through
 * `collectedAfterPick`, and `pickGamePayout` turns the sum into coins.
 */
#include "classic_scenes/scene_bonus/scene_bonus_rules.h"

#include "toolkit/util/array_tool.h"

#include <algorithm>

namespace classic {

namespace {

const std::vector<std::vector<int>>& tablesOf(PickGame game) {
    static const std::vector<std::vector<int>> bonus3{
        {0, 0, 0, 0, 0, 0, 20, 40, 50, 60, 80, 100, 120, 150, 300},
        {0, 0, 0, 0, 0, 0, 0, 20, 40, 80, 100, 120, 140, 160, 600},
        {0, 0, 0, 0, 0, 0, 0, 10, 20, 40, 50, 60, 70, 80, 300}};
    static const std::vector<std::vector<int>> bonus5{
        {0, 0, 0, 0, 0, 0, 20, 20, 40, 50, 60, 80, 100, 120, 150}};
    static const std::vector<std::vector<int>> bonus6{{0, 0, 20, 20, 20, 45, 50, 80, 100},
                                                      {0, 0, 20, 20, 40, 50, 80, 100, 150},
                                                      {0, 0, 20, 40, 40, 60, 80, 150, 200}};
    switch (game) {
    case PickGame::Bonus3:
        return bonus3;
    case PickGame::Bonus5:
        return bonus5;
    case PickGame::Bonus6:
        break;
    }
    return bonus6;
}

} // namespace

int stopTargetOf(PickGame game) {
    return game == PickGame::Bonus5 ? 1 : 2;
}

int fallbackOf(PickGame game) {
    switch (game) {
    case PickGame::Bonus3:
        return 40;
    case PickGame::Bonus5:
        return 10;
    case PickGame::Bonus6:
        break;
    }
    return 20;
}

std::vector<int> dealPickValues(PickGame game, int bonusLevel, engine::Random& random) {
    const auto& tables = tablesOf(game);
    // `auto` makes a copy, so the changes below leave the static tables intact.
    auto values =
        game == PickGame::Bonus3 ? tables[std::size_t(random.range(0, int(tables.size())))] : tables.front();
    if (game == PickGame::Bonus5) {
        // Level 0 or lower gives one, level 1 two, level 2 or higher three.
        const int doubles = std::clamp(bonusLevel, 0, 2) + 1;
        // Relies on the table starting with its zeros, and so must run before the shuffle; with
        // six zeros at least three stops remain.
        std::fill(values.begin(), values.begin() + doubles, doublePick);
    }
    toolkit::ArrayTool::RandomArray(values, random);
    return values;
}

int collectedAfterPick(int winCount, int reward, int lostCount) {
    // With 80 collected, a "Double" pick gives 160 after a stop and 130 before one.
    if (reward == doublePick) return lostCount > 0 ? winCount * 2 : winCount + 50;
    return winCount + reward;
}

std::int64_t pickGamePayout(PickGame game, int winCount, std::int64_t betPerLine) {
    return betPerLine * std::int64_t{winCount != 0 ? winCount : fallbackOf(game)};
}

std::vector<int> freeSpinRatesFor(int times) {
    switch (times) {
    case 10:
        return {2, 3, 4};
    case 7:
        return {3, 4, 6};
    case 5:
        return {4, 6, 10};
    default:
        return {};
    }
}

} // namespace classic
