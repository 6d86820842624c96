#pragma once

#include "frame/lobby/slot_introduce_entity.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// The carousel's and the machine buttons' rules, apart from any scene.
namespace frame::introduce {

// The lines a three-reel machine's total bet is counted over.
inline constexpr int threeReelLines = 30;
// A player is offered the bets whose total is about an eightieth of the coins.
inline constexpr std::int64_t coinsPerOfferedBet = 80;
inline constexpr int betButtonCount = 4;
// The level that marks a machine not yet available.
inline constexpr int comingSoonLevel = 999;

// What the bet buttons of a card are worked out from: the player's ladder of bets per line
// (ascending, as the profile builds it), coins, the levels at which the ladder grows and the top bet
// each of them unlocks.
struct Ladder {
    std::span<const std::int64_t> bets;
    std::int64_t money = 0;
    std::span<const int> levelKeys;
    const std::map<std::string, std::int64_t>* maxBetByLevel = nullptr;
};

// The four values of a card's bet buttons: consecutive ladder steps around the bet whose total is an
// eightieth of the coins, times the machine's `paylineNumber`. Steps past the ladder's end show the
// top bet of a level not yet reached.
std::array<std::int64_t, betButtonCount> betButtonValues(const SlotIntroduceEntity& entity,
                                                         const Ladder& ladder);

// A bet button's face: the amount on its label and whether it may be pressed.
struct BetButtonFace {
    std::int64_t shownAmount = 0;
    bool interactable = false;
};

// A three-reel button holds a bet per line and shows its total; any button is open while its bet
// per line is within the ladder's top.
BetButtonFace betButtonFace(std::int64_t bet, bool isSlot33, int paylines, std::int64_t maxBetNumber);

// Whether the player's level opens a machine (its carousel card, its lobby button).
inline bool levelOpens(int playerLevel, int unlockLevel) {
    return playerLevel >= unlockLevel;
}

// Whether the carousel may move right from `position`: there is a next machine and the level opens it.
bool canMoveNext(std::span<const SlotIntroduceEntity> entities, int position, int playerLevel);
inline bool canMovePrevious(int position) {
    return position > 0;
}

} // namespace frame::introduce
