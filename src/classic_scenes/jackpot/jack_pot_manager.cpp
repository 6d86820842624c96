/*
 * Builds a machine's pools from its configuration and stored totals, then passes bets through
 * them: a bet first feeds the pools, then the pools are drawn, and a hit is paid out. The player's
 * draw only raises an event and leaves the winning pool in `wonIndex` for a later settlement,
 * while a simulated win is paid within the same call. Two endless routines drive the display and
 * the simulated bets, sharing the same pools. The virtual methods supply the machine's rules, so
 * this code holds no bet limits or payout formula.
 */
#include "classic_scenes/jackpot/jack_pot_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "frame/gui_persistence_data.h"

#include <nlohmann/json.hpp>

namespace classic {

namespace {

// The member of "json/jkp" for a machine, or null when the file or the member is missing or bad.
nlohmann::json configurationFor(engine::World& world, const std::string& name) {
    auto text = engine::resources(world).text("json/jkp");
    if (!text) return nullptr;
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // `is_object` test like any other bad file.
    auto all = nlohmann::json::parse(*text, nullptr, false);
    if (!all.is_object() || !all.contains(name) || !all[name].is_object()) return nullptr;
    return all[name];
}

// Gives the fallback for a missing key or a value of the wrong kind, without throwing. `find` on
// something that is not an object also finds nothing, so a stray number in the pool list becomes a
// pool with every setting at its fallback.
template <class T>
T read(const nlohmann::json& object, const char* key, T fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else {
        return it->is_number() ? it->get<T>() : fallback;
    }
}

} // namespace

const std::vector<std::string>& JackPotManager::NameList() {
    static std::vector<std::string> names;
    static bool loaded = false;
    if (!loaded) {
        // Set before the read, so a failed load is not tried again and the list stays empty for
        // the rest of the run.
        loaded = true;
        engine::Log::info("init");
        if (auto text = engine::resources(engine::World::current()).text("json/name")) {
            auto all = nlohmann::json::parse(*text, nullptr, false);
            if (all.is_object() && all.contains("un") && all["un"].is_array())
                for (const auto& n : all["un"])
                    if (n.is_string()) names.push_back(n.get<std::string>());
        }
    }
    return names;
}

void JackPotManager::onAwake() {
    SetUpJackPots();
}

void JackPotManager::SetUpJackPots() {
    AllJackPots.clear();
    if (JackPotSceneName.empty()) {
        engine::Log::warning("Error:JackPotSceneName not set!");
        return;
    }
    auto config = configurationFor(world(), JackPotSceneName);
    if (config.is_null() || !config.contains("JackPots") || !config["JackPots"].is_array()) {
        engine::Log::warning("Error:No jackpot not set!");
        return;
    }
    RandomWinOn = read(config, "RandomWinOn", false);
    int index = 0;
    for (const auto& entry : config["JackPots"]) {
        auto pot = std::make_unique<JackPot>();
        pot->indexInManager = index;
        // This is also the preferences key, for example "ocean world0" for the first pool.
        // Reordering the pools in the configuration or renaming the machine would attach the
        // stored totals to different pools.
        pot->jackpotName = JackPotSceneName + std::to_string(index);
        pot->basePotMultiple = read(entry, "basePotMultiple", 0);
        pot->baseHitChance = read(entry, "baseHitChance", 0);
        pot->dynamicHitChance = read(entry, "dynamicHitChance", false);
        pot->DeductRatio = read(entry, "DeductRatio", 0.0f);
        pot->fixedPotMoney = read(entry, "fixedPotMoney", false);
        // The multiple is widened before the product: a multiple of 20 gives 4,000,000,000, which
        // does not fit in an int.
        std::int64_t base = pot->fixedPotMoney ? std::int64_t{read(entry, "basePotMoney", 0)}
                                               : std::int64_t{pot->basePotMultiple} * JackPot::MAX_BET;
        pot->basePotMoney = pot->BasePotMoneyDuplicate = base;
        // A stored total that does not read as a 64-bit number counts as absent.
        std::int64_t stored = frame::GUIPersistenceData::GetLong(pot->jackpotName, -1);
        // Needs `jackpotName`, since setting the total also stores it. A stored 0 counts as a real
        // total; only a negative value falls back to the base.
        pot->TotalPotMoney(stored >= 0 ? stored : base);
        pot->manager = engine::Ref<JackPotManager>(this);
        AllJackPots.push_back(std::move(pot));
        ++index;
    }
    MultipleJackpots = AllJackPots.size() > 1;
}

void JackPotManager::BetChanges() {
    if (MatchJoinCondition())
        CanJoinJackPotEvent.raise();
    else
        CanNotJoinJackPotEvent.raise();
}

// Clearing `win` here drops the result of the previous bet, so every draw must come after this
// call. The player's pending payout survives a simulated bet in between because it is held in
// `wonIndex`, not in the flag.
void JackPotManager::IncreaseJackpotFromUser(std::int64_t BetMoney, int NumbersOfPeople) {
    std::int64_t counted = NumbersOfIncreaseJackpotFromUser(BetMoney);
    for (auto& pot : AllJackPots) {
        pot->win = false;
        pot->IncreaseFromBet(counted, NumbersOfPeople);
    }
}

bool JackPotManager::CheckShouldJackpotHitResult(bool realUser) {
    // The first hit ends the draw, so one bet wins at most one pool. With two pools and
    // `RandomWinOn`, the order is 1, 0, 1, 0.
    for (int pass = 0; pass < (RandomWinOn ? 2 : 1); ++pass)
        for (int i = static_cast<int>(AllJackPots.size()) - 1; i >= 0; --i)
            if (AllJackPots[static_cast<std::size_t>(i)]->ShouldHitJackPot(realUser)) {
                // A simulated hit must leave `wonIndex` alone, or it would redirect a payout the
                // player has yet to receive.
                if (realUser) wonIndex = i;
                return true;
            }
    return false;
}

// For the player, call this only after a draw that hit, because `wonIndex` is not cleared by
// paying.
void JackPotManager::GiveRewardToWinner(bool realUser) {
    if (!realUser) {
        GiveRewardToFakeUser();
        return;
    }
    if (wonIndex < 0 || wonIndex >= static_cast<int>(AllJackPots.size())) return;
    auto& pot = *AllJackPots[static_cast<std::size_t>(wonIndex)];
    pot.DistribuleMoneyToWinner(NumberOfJackPotMoneyToWinner(pot, true), true);
}

void JackPotManager::GiveRewardToFakeUser() {
    for (int i = static_cast<int>(AllJackPots.size()) - 1; i >= 0; --i) {
        auto& pot = *AllJackPots[static_cast<std::size_t>(i)];
        if (!pot.win) continue;
        // Worked out before the payout, which changes the total it is based on.
        std::int64_t amount = NumberOfJackPotMoneyToWinner(pot, false);
        pot.DistribuleMoneyToWinner(amount, false);
        engine::Log::info("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!give out money to winner:{}", amount);
        OthersWinEvent.raise(amount, i, MultipleJackpots, JackPotSceneName);
        return;
    }
}

// The pools grow even when the bet does not qualify; in that case neither the win nor the no-win
// event is raised.
void JackPotManager::PlayerMakeBet(std::int64_t betMoney) {
    IncreaseJackpotFromUser(betMoney, 1);
    if (!MatchJoinCondition()) return;
    if (CheckShouldJackpotHitResult(true))
        PlayerWillWinsJackpotEvent.raise();
    else
        PlayerWillNotWinJackpotEvent.raise();
}

// Simulated bets skip the join condition, which looks at the real player's current bet.
void JackPotManager::OthersMakeBet(std::int64_t betMoney) {
    IncreaseJackpotFromUser(betMoney, FakeUserAmount);
    if (!CheckShouldJackpotHitResult(false)) return;
    OthersWinsJackpotEvent.raise();
    GiveRewardToWinner(false);
}

void JackPotManager::HandleJackpotAmountChange(int) {
    JackpotAmountChangeEvent.raise();
}

void JackPotManager::NotificationForOthersWinMoney(std::int64_t money, int index) {
    if (!OthersWinEvent.empty()) OthersWinEvent.raise(money, index, MultipleJackpots, JackPotSceneName);
}

std::int64_t JackPotManager::AmountForPlayer(int index) const {
    if (index < 0 || index >= static_cast<int>(AllJackPots.size())) return 0;
    return NumberOfJackPotMoneyToWinner(*AllJackPots[static_cast<std::size_t>(index)], true);
}

// `index` must be in range unless there are no pools; the callers wrap or reset it. The growth
// sent along is what one simulated round adds, and rounds and display ticks share a 2 s interval,
// so a ticker can count up by it until the next tick.
void JackPotManager::tick(bool inGame, int index) {
    if (AllJackPots.empty() || DisplayEvent.empty()) return;
    const auto& pot = *AllJackPots[static_cast<std::size_t>(index)];
    std::int64_t growth = pot.NumbersOfMoneyIncreaseFromBet(
        NumbersOfIncreaseJackpotFromUser(std::int64_t{FakePlayerBetMoney} * 20), FakeUserAmount);
    if (inGame) {
        // Remembered for the machine only, so that a bet change can refresh the amount on view
        // without waiting for the next tick.
        currentDisplayIndex = index;
        DisplayEvent.raise(NumberOfJackPotMoneyToWinner(pot, true), index, MultipleJackpots,
                           NumberOfIncomeMoneyToWinner(growth, pot, true));
    } else {
        DisplayEvent.raise(pot.TotalPotMoney(), index, MultipleJackpots, growth);
    }
}

engine::Routine JackPotManager::displayCycle(bool inGame) {
    // A reference to the member, not a copy: a ticker that joins later reads the pool now on show
    // from it.
    int& index = inGame ? gameDisplayIndex_ : lobbyDisplayIndex_;
    index = 0;
    for (;;) {
        // Checked on every round, so the cycle also recovers if the pools were rebuilt with fewer
        // entries during the wait.
        if (index >= static_cast<int>(AllJackPots.size())) index = 0;
        tick(inGame, index);
        co_await engine::waitRealtime(DisplayTimeInterval);
        ++index;
    }
}

void JackPotManager::DisplayJackpot() {
    if (lobbyCycleRunning_) {
        tick(false, lobbyDisplayIndex_ < static_cast<int>(AllJackPots.size()) ? lobbyDisplayIndex_ : 0);
        return;
    }
    lobbyCycleRunning_ = true;
    run(displayCycle(false));
}

void JackPotManager::DisplayJckpotInGame() {
    if (gameCycleRunning_) {
        tick(true, gameDisplayIndex_ < static_cast<int>(AllJackPots.size()) ? gameDisplayIndex_ : 0);
        return;
    }
    gameCycleRunning_ = true;
    run(displayCycle(true));
}

void JackPotManager::UpdateCurrentDisplayJackpotNumber() {
    if (UpdateCurrentJackpotEvent.empty() || AllJackPots.empty()) return;
    UpdateCurrentJackpotEvent.raise(AmountForPlayer(currentDisplayIndex));
}

engine::Routine JackPotManager::fakeUserPlaying() {
    for (;;) {
        // Waiting first puts the first simulated bet one interval after the start.
        co_await engine::waitRealtime(FakeUserPlayInterval);
        OthersMakeBet(std::int64_t{FakePlayerBetMoney} * 20);
    }
}

void JackPotManager::startFakeUserPlaying() {
    if (fakeUsersRunning_) return;
    fakeUsersRunning_ = true;
    run(fakeUserPlaying());
}

void JackPotManager::startFakeUserPlayingInGame() {
    startFakeUserPlaying();
}

} // namespace classic
