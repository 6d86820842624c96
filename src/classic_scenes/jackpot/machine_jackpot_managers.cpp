/*
 * Gives each jackpot machine its rules for joining, for the draw range and for the amount won. The
 * scaled machines pay the player a share of the pool that follows the bet per line; the whole-pool
 * machines pay everything and let the bet change the draw range instead. The player's bet is read
 * from `BetController` at each call, so amounts and conditions follow a bet change at once.
 */
#include "classic_scenes/jackpot/machine_jackpot_managers.h"

#include "classic/bets/bet_controller.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace classic {

namespace {

// The bet per line at which the player's share equals the whole pool.
constexpr std::int64_t scaledPoolBetPerLine = 10'000'000;

bool allLinesPlayed() {
    return BetController::StaticPlayedLines == BetController::MaxPayLinesNumbers;
}

// pool x bet per line / 10,000,000, the product taken in 64 bits (saturating) and divided in single
// precision as the scaled pools always were.
std::int64_t scaledShare(std::int64_t amount, std::int64_t betPerLine) {
    std::int64_t product = 0;
    // A pool of 1,000,000 at 5,000 per line gives 5,000,000,000 / 10,000,000 = 500. A product too
    // large for 64 bits is held at the maximum, so the share levels off near 922 billion instead
    // of wrapping.
    if (__builtin_mul_overflow(amount, betPerLine, &product))
        product = std::numeric_limits<std::int64_t>::max();
    // A float holds about seven digits, so large shares are rounded; exact arithmetic here would
    // change the amounts shown and paid.
    float share = static_cast<float>(product) / static_cast<float>(scaledPoolBetPerLine);
    return static_cast<std::int64_t>(share);
}

} // namespace

bool ScaledJackpotManager::MatchJoinCondition() const {
    return allLinesPlayed() && BetController::StaticBetPerLine >= minimumBetPerLine_;
}

bool ScaledJackpotManager::MacthForThisBet(std::int64_t bet) const {
    // The lobby offers total bets, so the minimum is multiplied by the full line count: 10 per
    // line on 20 lines would need 200.
    return bet >= minimumBetPerLine_ * BetController::MaxPayLinesNumbers;
}

std::int64_t ScaledJackpotManager::NumberOfJackPotMoneyToWinner(const JackPot& pot, bool realUser) const {
    // A simulated winner has no bet per line to scale by and takes the whole pool.
    if (!realUser) return pot.TotalPotMoney();
    return scaledShare(pot.TotalPotMoney(), BetController::StaticBetPerLine);
}

std::int64_t ScaledJackpotManager::NumberOfIncomeMoneyToWinner(std::int64_t income, const JackPot&,
                                                               bool realUser) const {
    std::int64_t betPerLine =
        realUser ? BetController::StaticBetPerLine : frame::PlayerData::Instance()->maxBetNumber();
    return scaledShare(income, betPerLine);
}

OceanWorkJackpotManager::OceanWorkJackpotManager() : ScaledJackpotManager(10) {
    JackPotSceneName = "ocean world";
    FakePlayerBetMoney = 10'000'000;
}

int OceanWorkJackpotManager::UpdateJackPotHitChance(bool realUser) {
    // `GenarateN` returns 1 to 3, giving 1000, 500 or 333.
    return 1000 / GenarateN(realUser);
}

int OceanWorkJackpotManager::GenarateN(bool realUser) const {
    if (!realUser) return 1;
    auto player = frame::PlayerData::Instance();
    int hits = player->JackpotHitCnt();
    if (hits == 0) return 3;
    if (hits <= 2) return 2;
    int days = 0;
    auto text = player->LastHitJackpotTime();
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The text must be a number to its last character; otherwise `days` stays 0 and the result is
    // 1.
    if (error == std::errc{} && end == text.data() + text.size()) {
        std::int64_t now = platform::services().clock->now().ticks();
        auto seconds = static_cast<std::int32_t>((now - ticks) / platform::DateTime::ticksPerSecond);
        days = seconds / 86'400;
    }
    int launches = frame::GUIPersistenceData::GetInt("LAUNCH_CNT", 0);
    auto share = [days](double factor) { return static_cast<int>(days * factor); };
    // Thresholds are truncated. At 12 days they are 7 and 3 launches: 7 gives 3, 3 gives 2 and 2
    // gives 1. At 6 days, 3 launches give 2.
    if (days >= 10) {
        if (launches >= share(0.66)) return 3;
        return launches >= share(0.33) ? 2 : 1;
    }
    if (days < 5) return 1;
    return launches >= share(0.5) ? 2 : 1;
}

DragonLegendJackpotManager::DragonLegendJackpotManager() : ScaledJackpotManager(25) {
    JackPotSceneName = "dragon legend";
    FakePlayerBetMoney = 10'000'000;
}

WholePoolJackpotManager::WholePoolJackpotManager(std::string name) {
    JackPotSceneName = std::move(name);
    FakePlayerBetMoney = 100;
}

bool WholePoolJackpotManager::MatchJoinCondition() const {
    return allLinesPlayed() && BetController::StaticBetPerLine >= 10;
}

bool WholePoolJackpotManager::MacthForThisBet(std::int64_t bet) const {
    return bet >= 10 * std::int64_t{BetController::MaxPayLinesNumbers};
}

std::int64_t WholePoolJackpotManager::NumbersOfIncreaseJackpotFromUser(std::int64_t BetMoney) const {
    // The cap holds for simulated bets too, as they pass through the same count.
    return std::min(BetMoney, countedBetCap);
}

int WholePoolJackpotManager::UpdateJackPotHitChance(bool realUser) {
    if (!realUser) return 900;
    std::int64_t betPerLine = BetController::StaticBetPerLine;
    // The range shrinks as the bet grows: 9,000 at 10 per line, 120 at 750, then a flat 100.
    if (betPerLine > 750) return 100;
    // Keeps a bet of zero out of the division below.
    if (betPerLine <= 0) return 90'000;
    return static_cast<int>(90'000 / betPerLine);
}

std::int64_t WholePoolJackpotManager::NumberOfJackPotMoneyToWinner(const JackPot& pot, bool) const {
    return pot.TotalPotMoney();
}

std::int64_t WholePoolJackpotManager::NumberOfIncomeMoneyToWinner(std::int64_t income, const JackPot&,
                                                                  bool) const {
    // Unscaled, to match a payout that is the pool itself.
    return income;
}

} // namespace classic
