/*
 * Works out which four bets a machine's card offers, how a bet button shows itself and when the
 * carousel may move on, as plain functions of their arguments with no state kept between calls.
 */
#include "frame/lobby/introduce_rules.h"

namespace frame::introduce {

std::array<std::int64_t, betButtonCount> betButtonValues(const SlotIntroduceEntity& entity,
                                                         const Ladder& ladder) {
    std::array<std::int64_t, betButtonCount> values{};
    const auto count = std::int64_t(ladder.bets.size());
    // An empty ladder gives four zeros; returning here also keeps back() below from reading an
    // empty span.
    if (count == 0) return values;
    const std::int64_t lines = entity.is3X3 ? threeReelLines : entity.paylineNumber;
    // With 240,000 coins the threshold is 3,000; on 30 lines and bets of 10, 50, 100, 200, 500 and
    // 1,000, the first to reach it is 100, so b is 2 and the buttons take steps 1 to 4: 50, 100,
    // 200 and 500.
    const std::int64_t threshold = ladder.money / coinsPerOfferedBet;

    std::int64_t b = 0;
    for (std::int64_t i = 0; i < count; ++i)
        if (ladder.bets[std::size_t(i)] * lines >= threshold) {
            b = i;
            break;
        }
    // When even the top bet falls short, b lands three from the end; with the step back below, the
    // buttons take the last four, steps 2 to 5 of six.
    if (lines * ladder.bets.back() < threshold) b = count - 3;

    for (int i = 0; i < betButtonCount; ++i) {
        std::int64_t p = b + i - (b > 0 ? 1 : 0);
        std::int64_t perLine = 0;
        if (p >= 0 && p < count) {
            perLine = ladder.bets[std::size_t(p)];
        } else if (p >= count && !ladder.levelKeys.empty() && ladder.maxBetByLevel) {
            // The bet of a level not yet reached; past the known levels, the last one's.
            std::int64_t key = std::min<std::int64_t>(p - 2, std::int64_t(ladder.levelKeys.size()) - 1);
            auto found = ladder.maxBetByLevel->find(std::to_string(ladder.levelKeys[std::size_t(key)]));
            if (found != ladder.maxBetByLevel->end()) perLine = found->second;
        }
        values[std::size_t(i)] = std::int64_t(entity.paylineNumber) * perLine;
    }
    return values;
}

BetButtonFace betButtonFace(std::int64_t bet, bool isSlot33, int paylines, std::int64_t maxBetNumber) {
    BetButtonFace face;
    face.shownAmount = isSlot33 ? bet * threeReelLines : bet;
    const std::int64_t perLine = paylines == 0 ? 0 : bet / paylines;
    face.interactable = perLine <= maxBetNumber;
    return face;
}

bool canMoveNext(std::span<const SlotIntroduceEntity> entities, int position, int playerLevel) {
    // Position -1 is allowed and makes the first machine the next one; the range tests run before
    // entities[next] is read.
    const auto next = std::size_t(position + 1);
    return position >= -1 && next < entities.size() && levelOpens(playerLevel, entities[next].enableLevel);
}

} // namespace frame::introduce
