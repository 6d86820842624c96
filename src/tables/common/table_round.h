#pragma once

#include <cstdint>
#include <string_view>

namespace tables {

// The end of a round, the same at every table.

// The daily-task conditions a table reports when a round is paid: `win` once when the return is at
// least the stake (a returned tie counts), `totalWin` with the return, also when it is 0.
struct RoundTasks {
    std::string_view win;
    std::string_view totalWin;
};

// The tables' rounds in the coins' records: a round's return is owed from the draw that decides it
// (the pocket at the spin, the hand at the deal) until `payRound` credits it, so a cut in between
// pays it at the next launch.
inline constexpr const char* rouletteRound = "Roulette";
inline constexpr const char* baccaratRound = "Baccarat";

// A round's return as a task amount. Task amounts are 32 bits wide; a return of up to 3.6 billion
// saturates instead of wrapping to a negative count.
std::int32_t taskAmount(std::int64_t win);

// Pays a finished round: the return goes to the player's coins and the round's record of it goes,
// in the same step; the tasks are told (a winning round also gives the rating prompt its chance,
// `RtUtil::popupDialog`), and the stake counts as a play (`PlayerData::AddEXForCasino`: the spin
// counter shared with the machines and the table experience, which may raise a level-up). Answers
// whether the shared spin counter now asks for an interstitial (every fifth play).
bool payRound(std::string_view round, std::int64_t stake, std::int64_t win, const RoundTasks& tasks);
inline constexpr int playsPerInterstitial = 5;

// Shows an interstitial when one is ready, `playing` set before it opens, so that a close raised at
// once (`AdmobController::ItAdClosed`, which the table answers by clearing it) is not lost. A missed
// chance clears `playing` and counts toward the profile's `notAdCount`.
void tryShowInterstitial(bool& playing);

} // namespace tables
