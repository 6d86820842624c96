/*
 * Plays out one pick bonus: the constructor deals the chest kinds and amounts, then TestForMoney
 * draws the picks and credits the win. An object serves one TestForMoney call, since the picked
 * chests stay recorded in pickupIndex.
 */
#include "devtools/steering/test_bonus_pirate.h"

#include "classic/config/symbol_manager.h"
#include "engine/scene/world.h"
#include "toolkit/util/array_tool.h"

#include <algorithm>

namespace devtools {

namespace {

engine::Random& random() {
    return engine::World::current().random();
}

} // namespace

TestBonusPirate::TestBonusPirate(int ScatterCnt, std::int64_t bet) : bet_(bet) {
    InitFromJson();
    // Three scatters give a factor of 1.0 and five give 2.0; it scales coin chests, not multiplier
    // chests.
    rewardMultipiler = static_cast<float>(ScatterCnt - 1) * 0.5f;
    for (std::size_t chest = 0; chest < baozang.size(); ++chest) {
        if (baozangIndex[chest] == 1 && !mulTipleArray.empty())
            baozang[chest] = mulTipleArray[static_cast<std::size_t>(
                random().range(0, static_cast<int>(mulTipleArray.size())))];
        else
            baozang[chest] =
                random().rangeFloat(minMul * static_cast<float>(bet_), maxMul * static_cast<float>(bet_)) *
                rewardMultipiler;
    }
}

void TestBonusPirate::InitFromJson() {
    auto manager = classic::SymbolManager::Instance();
    if (!manager || manager->selectedWheel.kind != classic::WheelKind::PirateSpinWheel) return;
    const auto& detail = manager->selectedWheel.bonusDetail;
    // The configuration check keeps the picks within the eight chests.
    stopTargets = std::clamp(detail.select_item_number, 0, 8);
    // Coins are 0 and multipliers 1. The resize cuts the list, or pads it with coins, to eight
    // entries: 6 coins and 4 multipliers keep only 2 multipliers.
    std::vector<int> kinds(static_cast<std::size_t>(std::max(detail.candidate_coin_number, 0)), 0);
    kinds.insert(kinds.end(), static_cast<std::size_t>(std::max(detail.candidate_multiplier_number, 0)), 1);
    kinds.resize(baozangIndex.size(), 0);
    toolkit::ArrayTool::RandomArray(kinds);
    std::ranges::copy(kinds, baozangIndex.begin());
    maxMul = detail.coinRange.max;
    minMul = detail.coinRange.min;
    mulTipleArray = detail.candidate_multipliers;
}

std::int64_t TestBonusPirate::TestForMoney(std::int64_t& playerMoney) {
    float product = 1;
    float sum = 0;
    for (int pick = 0; pick < stopTargets; ++pick) {
        int chest = 0;
        // A chest already picked is drawn again; this ends because at most eight picks are asked
        // of eight chests.
        do
            chest = random().range(0, 8);
        while (std::ranges::find(pickupIndex, chest) != pickupIndex.end());
        pickupIndex.push_back(chest);
        if (baozangIndex[static_cast<std::size_t>(chest)] == 1)
            product *= baozang[static_cast<std::size_t>(chest)];
        else
            sum += baozang[static_cast<std::size_t>(chest)];
    }
    // Multipliers 1.5 and 2 with coins 100 and 50 give 3 * 150 = 450; without a coin chest the
    // sum, and so the win, is 0.
    const auto result = static_cast<std::int64_t>(product * sum);
    playerMoney += result;
    return result;
}

} // namespace devtools
