#pragma once

#include "engine/core/random.h"
#include "frame/coin_reason.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace frame {

// Coins that a round has decided and not yet handed over, kept in the preferences so that closing
// the window or killing the game cannot lose them.
//
// A round records its debt in the step that decides it (`owe`, or `add` for a running total such as
// free spins), so the debt lands in the same commit as the draw. When the round's own pacing reaches
// the moment the coins arrive, `pay` moves the debt into the coins and clears the record, again in
// one step. A round cut short before that leaves its record behind, and the next launch pays it
// before the lobby shows (`payUnfinishedRounds`): straight into the coins, exactly once.
//
// A round whose feature is won but not yet drawn (free spins still to play, a wheel not yet spun)
// also keeps the feature's state (`holdFeature`). At the next launch a settler that the machine
// registered (`registerFeatureSettler`) plays the feature out by the machine's rules and its total
// is paid too. A feature whose round has no settler is left in place for its machine to resume.
//
// Records live under "owed.<round>" (the coins as decimal text) and "owed.<round>.feature" (the
// feature's state, a text the round chooses). A round name is a stable word such as
// "HotSeven.LuckyWheel"; one record a round, so a round that owes again replaces its record.
class OwedCoins {
public:
    explicit OwedCoins(std::string_view round);

    const std::string& round() const { return round_; }

    // Records `amount` as what the round owes, replacing what it owed before. Negative amounts are
    // refused with a warning. Lowering what it owed logs the coins given up at the debug level, as
    // `forfeit` does.
    void owe(std::int64_t amount);
    // Adds `amount` to what the round owes.
    void add(std::int64_t amount);
    // What the round owes now: 0 when nothing is recorded or the record does not read back.
    std::int64_t amount() const;
    // Moves what the round owes into the coins and clears its record (the feature's state stays).
    // Returns what it paid: 0, and no credit, when nothing was owed.
    std::int64_t pay(CoinReason reason);
    // Hands over the coins the round decided, `amount`, when its pacing reaches the moment they
    // arrive: clears the record and credits them in one step. A round that won nothing still credits
    // its 0, so the coin events run as for any other round.
    void handOver(std::int64_t amount, CoinReason reason);
    // For a record that several debts of the round add to (each by `add`): takes `share`, what one of
    // them added, out of the record, clearing it when nothing is left, and credits `amount` for that
    // debt, in one step. The others stay owed.
    void handOverShare(std::int64_t share, std::int64_t amount, CoinReason reason);
    // Clears the record without paying: for what the player forfeits on purpose.
    void forfeit();

    // Keeps the state of a feature won and not yet played out; `releaseFeature` ends it.
    void holdFeature(std::string_view state);
    // The state kept by `holdFeature`, or the empty text.
    std::string heldFeature() const;
    bool holdsFeature() const;
    void releaseFeature();

private:
    std::string round_;
    std::string key_;
    std::string featureKey_;
};

// Plays out a held feature by the machine's rules and returns what it wins; gets the state that
// `holdFeature` kept and the world's generator.
using FeatureSettler = std::function<std::int64_t(std::string_view state, engine::Random& random)>;

// Registers the settler of a round's held feature, replacing any earlier one for that round.
void registerFeatureSettler(std::string round, FeatureSettler settler);

// Pays every round that an earlier run left unfinished, exactly once: the coins each owes, and the
// total of each held feature that has a settler, all in the current step. A record that does not
// read as a count of zero or more is never paid: it is logged once and removed. Returns the coins
// paid.
std::int64_t payUnfinishedRounds(engine::Random& random);

// Pays what one round left unfinished in the same way, at once: the coins it owes, and the total of
// its held feature when it has a settler. For a machine whose round the player left mid-way, so that
// its next round cannot replace the record.
std::int64_t payUnfinishedRound(std::string_view round, engine::Random& random);

} // namespace frame
