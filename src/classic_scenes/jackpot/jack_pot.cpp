/*
 * Keeps one jackpot pool: its growth from bets, its hit draw and its payouts. Changes go through
 * the `TotalPotMoney` setter, which stores the total under the pool's name and tells the manager.
 * A payout can also be written as text and settled later from the stored total.
 */
#include "classic_scenes/jackpot/jack_pot.h"

#include "classic_scenes/jackpot/jack_pot_manager.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace classic {

void JackPot::TotalPotMoney(std::int64_t value) {
    totalPotMoney_ = value;
    frame::GUIPersistenceData::SetLong(jackpotName, value);
    if (manager) manager->HandleJackpotAmountChange(indexInManager);
}

// The fraction is cut off: a ratio of 0.01, a bet of 250 and 3 people give 7.5, so 7 is added.
std::int64_t JackPot::NumbersOfMoneyIncreaseFromBet(std::int64_t increase, int numbersOfPeople) const {
    float share = DeductRatio * static_cast<float>(increase) * static_cast<float>(numbersOfPeople);
    // Written as a negation so that a NaN share also ends here.
    if (!(share > 0)) return 0;
    // The limit rounds up to 2^63 as a float, a value the cast below could not represent.
    if (share >= static_cast<float>(std::numeric_limits<std::int64_t>::max())) return 0;
    return static_cast<std::int64_t>(share);
}

void JackPot::IncreaseFromBet(std::int64_t increase, int numbersOfPeople) {
    TotalPotMoney(totalPotMoney_ + NumbersOfMoneyIncreaseFromBet(increase, numbersOfPeople));
}

void JackPot::RefillBaseMoney() {
    TotalPotMoney(totalPotMoney_ + BasePotMoneyDuplicate);
}

void JackPot::DistribuleMoneyToWinner(std::int64_t rewardMoney, bool realUser) {
    // A pool of 300 with a base of 1000 paying 500 is refilled to 1300 first and keeps 800.
    if (totalPotMoney_ < rewardMoney) TotalPotMoney(totalPotMoney_ + BasePotMoneyDuplicate);
    TotalPotMoney(totalPotMoney_ - rewardMoney);
    if (realUser) {
        frame::PlayerData::Instance()->credit(rewardMoney, frame::CoinReason::Jackpot);
        engine::Log::info("give out money to playrealer:{}", rewardMoney);
    }
    // A pool emptied by the payout restarts from its base amount.
    if (totalPotMoney_ < 1) TotalPotMoney(totalPotMoney_ + BasePotMoneyDuplicate);
}

bool JackPot::ShouldHitJackPot(bool realUser) {
    win = false;
    int range = dynamicHitChance && manager ? manager->UpdateJackPotHitChance(realUser) : baseHitChance;
    int entrants = realUser ? 1 : JackPotManager::FakeUserAmount;
    // A range of nothing would hit on every draw; such a pool is treated as closed instead.
    if (range < 1) return false;
    // The chance is entrants out of range: a real player with a range of 1000 hits on the draw of
    // 0 alone.
    win = engine::World::current().random().range(0, range) < entrants;
    return win;
}

// The name goes last because it may contain spaces; `settleHeldPayout` reads the fields in this
// order.
std::string heldPayoutText(const JackPot& pot, std::int64_t amount) {
    return fmt::format("{} {} {}", amount, pot.BasePotMoneyDuplicate, pot.jackpotName);
}

std::int64_t settleHeldPayout(std::string_view text, engine::Random&) {
    std::istringstream in{std::string(text)};
    std::int64_t amount = -1;
    JackPot pot;
    in >> amount >> pot.BasePotMoneyDuplicate;
    // Skips the single space before the name, which then runs to the end of the line.
    in.ignore(1);
    std::getline(in, pot.jackpotName);
    // Malformed text returns -1 before any stored total is touched.
    if (in.fail() || amount < 0 || pot.BasePotMoneyDuplicate < 0 || pot.jackpotName.empty()) return -1;
    pot.TotalPotMoney(frame::GUIPersistenceData::GetLong(pot.jackpotName, pot.BasePotMoneyDuplicate));
    // The launch's settlement pays the coins; the pool gives them up as it would have to the player.
    pot.DistribuleMoneyToWinner(amount, false);
    return amount;
}

} // namespace classic
