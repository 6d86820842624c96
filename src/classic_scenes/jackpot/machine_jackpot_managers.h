#pragma once

#include "classic_scenes/jackpot/jack_pot_manager.h"

namespace classic {

// The jackpots of the four machines that have one. Ocean world and dragon legend keep pools counted
// at a bet per line of 10,000,000 and pay the player the share of the player's own bet per line;
// gems world and leprechaun pay the whole pool, and count at most 15,000 of a bet toward it.

// Pays a share of the pool scaled to the player's bet per line.
class ScaledJackpotManager : public JackPotManager {
public:
    std::int64_t NumberOfJackPotMoneyToWinner(const JackPot& pot, bool realUser) const override;
    std::int64_t NumberOfIncomeMoneyToWinner(std::int64_t income, const JackPot& pot,
                                             bool realUser) const override;

protected:
    // Joins with every payline played and at least this bet per line.
    explicit ScaledJackpotManager(std::int64_t minimumBetPerLine) : minimumBetPerLine_(minimumBetPerLine) {}
    bool MatchJoinCondition() const override;
    bool MacthForThisBet(std::int64_t bet) const override;

private:
    std::int64_t minimumBetPerLine_;
};

class OceanWorkJackpotManager : public ScaledJackpotManager {
public:
    OceanWorkJackpotManager();
    int UpdateJackPotHitChance(bool realUser) override;
    // 1 to 3: players who seldom won, or come back often after a long pause, draw more often.
    int GenarateN(bool realUser) const;
};

class DragonLegendJackpotManager : public ScaledJackpotManager {
public:
    DragonLegendJackpotManager();
};

// Pays the whole pool, which holds the prize itself.
class WholePoolJackpotManager : public JackPotManager {
public:
    static constexpr std::int64_t countedBetCap = 15'000;

    bool MatchJoinCondition() const override;
    bool MacthForThisBet(std::int64_t bet) const override;
    std::int64_t NumbersOfIncreaseJackpotFromUser(std::int64_t BetMoney) const override;
    int UpdateJackPotHitChance(bool realUser) override;
    std::int64_t NumberOfJackPotMoneyToWinner(const JackPot& pot, bool realUser) const override;
    std::int64_t NumberOfIncomeMoneyToWinner(std::int64_t income, const JackPot& pot,
                                             bool realUser) const override;

protected:
    explicit WholePoolJackpotManager(std::string name);
};

class GemsWorldJackpotManager : public WholePoolJackpotManager {
public:
    GemsWorldJackpotManager() : WholePoolJackpotManager("gems world") {}
};

class LeprechaunJackPotManager : public WholePoolJackpotManager {
public:
    LeprechaunJackPotManager() : WholePoolJackpotManager("leprechaun") {}
};

} // namespace classic
