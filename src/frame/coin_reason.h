#pragma once

#include <string_view>

namespace frame {

// Why coins enter or leave the profile. Every credit and debit names one; the log shows it at the
// debug level, and a refused movement names it in its warning.
enum class CoinReason {
    Bet,             // a paid spin, deal or table round
    Win,             // a spin's or a table round's own win
    BonusWin,        // a bonus game, free spins, a respin or a pick
    Jackpot,         // a jackpot pool
    Gamble,          // the double-up's stake, and what it gives back
    Gift,            // timed gifts, the daily bonus and its wheel, the sign-in
    LevelUp,         // the level-up bonus
    Task,            // daily tasks
    Mail,            // a mail taken from the mailbox
    Purchase,        // a coin pack or an offer bought
    Video,           // a watched video's reward
    Offer,           // offer walls and the out-of-coins offer
    UnfinishedRound, // what a round cut short by a quit or a kill had decided
    Developer,       // the developer tools
};

constexpr std::string_view coinReasonName(CoinReason reason) {
    switch (reason) {
    case CoinReason::Bet:
        return "bet";
    case CoinReason::Win:
        return "win";
    case CoinReason::BonusWin:
        return "bonus win";
    case CoinReason::Jackpot:
        return "jackpot";
    case CoinReason::Gamble:
        return "gamble";
    case CoinReason::Gift:
        return "gift";
    case CoinReason::LevelUp:
        return "level-up bonus";
    case CoinReason::Task:
        return "task";
    case CoinReason::Mail:
        return "mail";
    case CoinReason::Purchase:
        return "purchase";
    case CoinReason::Video:
        return "video reward";
    case CoinReason::Offer:
        return "offer";
    case CoinReason::UnfinishedRound:
        return "unfinished round";
    case CoinReason::Developer:
        return "developer tools";
    }
    return "unknown";
}

} // namespace frame
