#pragma once

#include "classic_scenes/jackpot/jack_pot.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace classic {

// A machine's progressive jackpot: its pools, the player's draw and payout, the simulated players
// who feed and win the same pools, and the display cycle the tickers follow.
//
// Every spin of the player feeds every pool (`PlayerMakeBet`); when the bet meets the machine's join
// condition the spin also draws, highest pool first, and announces whether the player wins. The
// settlement then pays with `GiveRewardToWinner(true)`. The per-machine subclasses decide the join
// condition, the counted bet, the draw range and what a winner receives.
//
// The display cycle and the simulated players each run at most once per manager, however many
// tickers follow it: a ticker that joins a running cycle gets a tick at once instead of a new cycle.
class JackPotManager : public engine::Component {
public:
    using Display = engine::Event<std::int64_t, int, bool, std::int64_t>;
    using DisplayOther = engine::Event<std::int64_t, int, bool, std::string>;
    using UpdateCurrent = engine::Event<std::int64_t>;
    using JackPotDelegate = engine::Event<>;

    static constexpr int FakeUserAmount = 5;
    static constexpr float FakeUserPlayInterval = 2.0f;
    static constexpr float DisplayTimeInterval = 2.0f;

    int FakePlayerBetMoney = 10'000'000;
    std::string JackPotSceneName;
    std::vector<std::unique_ptr<JackPot>> AllJackPots;
    bool MultipleJackpots = false;
    bool RandomWinOn = false;
    int wonIndex = 0;
    int currentDisplayIndex = 0;

    Display DisplayEvent;
    DisplayOther OthersWinEvent;
    UpdateCurrent UpdateCurrentJackpotEvent;
    JackPotDelegate CanJoinJackPotEvent;
    JackPotDelegate CanNotJoinJackPotEvent;
    JackPotDelegate PlayerWillWinsJackpotEvent;
    JackPotDelegate PlayerWillNotWinJackpotEvent;
    JackPotDelegate OthersWinsJackpotEvent;
    JackPotDelegate JackpotAmountChangeEvent;

    // The display names of simulated winners ("json/name", member "un"), read once.
    static const std::vector<std::string>& NameList();

    // Builds the pools from "json/jkp" and the stored totals.
    virtual void SetUpJackPots();
    void BetChanges();
    virtual bool MatchJoinCondition() const { return false; }
    // Whether a total bet offered in the lobby would join the draw.
    virtual bool MacthForThisBet(std::int64_t) const { return false; }
    void IncreaseJackpotFromUser(std::int64_t BetMoney, int NumbersOfPeople);
    // The bet as counted toward the pools.
    virtual std::int64_t NumbersOfIncreaseJackpotFromUser(std::int64_t BetMoney) const { return BetMoney; }
    bool CheckShouldJackpotHitResult(bool realUser);
    void GiveRewardToWinner(bool realUser);
    void GiveRewardToFakeUser();
    virtual int UpdateJackPotHitChance(bool) { return 3000; }
    virtual std::int64_t NumberOfJackPotMoneyToWinner(const JackPot&, bool) const { return 0; }
    virtual std::int64_t NumberOfIncomeMoneyToWinner(std::int64_t, const JackPot&, bool) const { return 0; }
    void PlayerMakeBet(std::int64_t betMoney);
    void OthersMakeBet(std::int64_t betMoney);
    void HandleJackpotAmountChange(int indexOfJackpot);
    void NotificationForOthersWinMoney(std::int64_t money, int index);

    // The lobby's cycle: each tick shows a pool's total.
    void DisplayJackpot();
    // The machine's cycle: each tick shows what the player would win at the current bet.
    void DisplayJckpotInGame();
    void UpdateCurrentDisplayJackpotNumber();
    // The simulated players: one bet every 2 s of real time, started once per manager.
    void startFakeUserPlaying();
    void startFakeUserPlayingInGame();

    // What a winner of the pool would be paid now (the player at the current bet).
    std::int64_t AmountForPlayer(int index) const;

protected:
    // The pools exist from the moment the scene is built, before anything that shows them starts.
    void onAwake() override;

private:
    engine::Routine displayCycle(bool inGame);
    engine::Routine fakeUserPlaying();
    void tick(bool inGame, int index);

    bool lobbyCycleRunning_ = false;
    bool gameCycleRunning_ = false;
    bool fakeUsersRunning_ = false;
    int lobbyDisplayIndex_ = 0;
    int gameDisplayIndex_ = 0;
};

} // namespace classic
