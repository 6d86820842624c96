#pragma once

#include "reels3/machine_config.h"
#include "reels3/machine_odds.h"

#include "engine/core/random.h"
#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// TopCash's rules: its bonus symbol, when the cash bonus starts, how an offer is drawn and what it
// is worth. The machine and the odds sheet both call these.
namespace reels3::top_cash {

inline constexpr const char* sceneName = "TopCash";
// The symbol whose tiles carry the overlay sprite (sheet entry 7).
inline constexpr int overlaySymbol = 6;
inline constexpr int overlaySprite = 7;
// The board lights up to four distinct candidates in its opening flicker.
inline constexpr int minOfferItems = 4;
inline constexpr int offersPerBonus = 4;
// Offer item kinds: a cash item adds its value, a multiplier item multiplies the sum.
inline constexpr int cashItem = 1;
inline constexpr int multiplierItem = 2;

// The offer keys of the file: the kind and value of each item, and per reel set the item weights,
// the possible item counts of an offer and their weights.
struct OfferTables {
    std::vector<int> itemsType;
    std::vector<int> itemsValue;
    std::vector<std::vector<int>> itemsProbability;
    std::vector<std::vector<int>> selectItemNumber;
    std::vector<std::vector<int>> selectItemNumberProbability;
};

// Reads and checks the offer keys: at least four items, each with a kind and a non-negative value;
// per set one non-negative weight per item with a positive total, and item counts of 0 or more, each
// with a non-negative weight, with a positive total.
engine::Result<OfferTables> readOfferTables(const nlohmann::json& root, int setCount);

// Type "bonus" with a "bonus" category.
bool symbolIsBonus(const SymbolEntity& symbol);
// Type "normal" with a "seven" category.
bool symbolIsSeven(const SymbolEntity& symbol);
// Type "wild" with a "wild" category.
bool symbolIsWild(const SymbolEntity& symbol);
// The cash bonus starts when the bonus symbol rests in the centre of the third reel.
bool startsCashBonus(const std::vector<SymbolEntity>& symbols, const std::vector<std::vector<int>>& window);

// An offer's item count: drawn by weight from the set's counts, and never more than the items that
// can be drawn (those of positive weight), so the distinct draw always ends.
int drawItemNumber(const OfferTables& tables, int set, engine::Random& random);
// N distinct items drawn by weight, in draw order (a repeated draw is drawn again).
std::vector<int> drawOfferItems(const std::vector<int>& weights, int number, engine::Random& random);
// The items of positive weight.
int drawableItems(const std::vector<int>& weights);
// One offer of set `set`: its item count, then its items; no items when the set has no item weights.
std::vector<int> drawOffer(const OfferTables& tables, int set, engine::Random& random);
// An offer's worth in total bets: the sum of its cash items times the product of its multipliers,
// in 64 bits (0 without a cash item).
std::int64_t offerValue(const OfferTables& tables, const std::vector<int>& items);
// The cash bonus in the coins' records: held as a feature from the moment it shows until its first
// offer is drawn; from then on the offer drawn last is owed, as taking it would pay, until the
// taken offer arrives in the coins.
inline constexpr const char* cashBonusRound = "TopCash.CashBonus";
// A bonus shown and not yet drawn: the total bet and the one set of offer tables it draws from.
std::string heldCashBonusText(std::int64_t totalBet, const OfferTables& tables);
// Plays a held bonus out: draws one offer as the bonus does and takes it; returns its worth times
// the total bet, or -1 for a text that does not read as a held bonus.
std::int64_t settleHeldCashBonus(std::string_view text, engine::Random& random);
// The celebration's level of the taken offer: 2 from 40 bets, 1 from 20, 0 from 10, else -1 (no board).
int cashBonusLevel(std::int64_t win, std::int64_t totalBet);

// The worth of one offer, in total bets, as a distribution: value and probability.
std::vector<std::pair<double, double>> offerDistribution(const OfferTables& tables, int set);
// The bonus's worth for a player who takes an offer exactly when it beats what trying again is
// worth: the most any way of playing can return, so the sheet never understates the machine.
double bestPlayWorth(const std::vector<std::pair<double, double>>& offers, int count = offersPerBonus);
// The cash bonus as the odds see it, for set `set` of a file.
engine::Result<FeatureOdds> cashBonusOdds(const nlohmann::json& file, const MachineConfig& config, int set);

} // namespace reels3::top_cash
