#pragma once

#include "engine/core/ref.h"

#include "engine/core/random.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace classic {

class JackPotManager;

// One progressive pool of a machine's jackpot. Its total is stored in the preferences under
// `jackpotName` as 64-bit decimal text every time it changes, so the lobby and the machine show the
// same amount and a restart keeps it.
class JackPot {
public:
    // The bet per line the refill amounts of the scaled pools are counted in.
    static constexpr std::int64_t MAX_BET = 200'000'000;

    bool win = false; // the latest draw of this pool hit
    int indexInManager = 0;
    std::string jackpotName;
    engine::Ref<JackPotManager> manager;
    std::int64_t BasePotMoneyDuplicate = 0;
    std::int64_t basePotMoney = 0;
    int basePotMultiple = 0;
    bool fixedPotMoney = false;
    int baseHitChance = 0;
    bool dynamicHitChance = false;
    float DeductRatio = 0;

    std::int64_t TotalPotMoney() const { return totalPotMoney_; }
    // Stores the total, writes it to the preferences and tells the manager.
    void TotalPotMoney(std::int64_t value);

    // Adds the pool's share of a bet placed by that many players.
    void IncreaseFromBet(std::int64_t increase, int numbersOfPeople);
    // The share, computed in single precision and truncated toward zero, as the pools always have.
    std::int64_t NumbersOfMoneyIncreaseFromBet(std::int64_t increase, int numbersOfPeople) const;
    void RefillBaseMoney();
    // Takes the reward out of the pool (refilling it first when it holds less, and again when it
    // is left empty) and, for the real player, adds it to the coins.
    void DistribuleMoneyToWinner(std::int64_t rewardMoney, bool realUser);
    // Draws once: `realUser` has one entrant, the simulated players five.
    bool ShouldHitJackPot(bool realUser);

private:
    std::int64_t totalPotMoney_ = 0;
};

// A payout the player has won from `pot` and not yet taken, as a text the next launch can settle:
// the amount, and the pool it comes out of.
std::string heldPayoutText(const JackPot& pot, std::int64_t amount);
// Takes a held payout out of its stored pool as the settlement would have (`DistribuleMoneyToWinner`)
// and returns the amount for the launch to pay; -1 for a text that does not read.
std::int64_t settleHeldPayout(std::string_view text, engine::Random& random);

} // namespace classic
