/*
 * Writes an unplayed bonus as JSON text, reads that text back, and turns what a cut round left
 * owed into coins. The reader checks every field against fixed limits before a value is narrowed
 * or used, so the settling code works only on bounded numbers. The settler reads the text, chooses
 * between a filled pick board, a whole pick bonus and the remaining free spins, and returns the
 * win. Registration ties that settler to its round names, and it has to run before a held text can
 * be played out through them.
 */
#include "classic/machine/round_debts.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/held_respins.h"
#include "classic/rules/pick_bonus.h"
#include "engine/assets/json_reader.h"
#include "engine/core/log.h"
#include "frame/owed_coins.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace classic {

// The held grid is written even when it has no rows, as an empty array, while the wild reels and
// the board appear only when they hold something. The reader takes an absent or empty entry as the
// default value, so a bonus without them comes back equal to the one written.
std::string heldBonusText(const HeldBonus& held) {
    nlohmann::json cells = nlohmann::json::array();
    for (int row = 0; row < held.bonus.held.rows(); ++row) {
        auto& line = cells.emplace_back(nlohmann::json::array());
        for (int reel = 0; reel < held.bonus.held.reels(); ++reel)
            line.push_back(held.bonus.held.at(row, reel));
    }
    // These keys are a contract with `readHeldBonus`: if one is renamed on one side only, a text
    // already stored reads as nothing and its bonus is not played.
    auto text = nlohmann::json{{"machine", held.machine},
                               {"set", held.set},
                               {"lines", held.lines},
                               {"betPerLine", held.betPerLine},
                               {"spins", held.bonus.repeatTimes},
                               {"played", held.bonus.played},
                               {"multiplier", held.bonus.multiplier},
                               {"pickLevel", held.pickLevel},
                               {"held", cells}};
    if (!held.bonus.wildReels.empty()) text["wildReels"] = held.bonus.wildReels;
    if (!held.board.kinds.empty()) {
        nlohmann::json chests = nlohmann::json::array();
        // Each chest becomes a pair of kind and reward. A float widens to double without loss, so
        // the reader narrows it back to the same float.
        for (std::size_t chest = 0; chest < held.board.kinds.size(); ++chest)
            chests.push_back({held.board.kinds[chest], double(held.board.rewards[chest])});
        text["board"] = {{"picks", held.board.picks}, {"chests", chests}, {"opened", held.board.opened}};
    }
    return text.dump();
}

namespace {

// Beyond any machine's file or bet ladder: a held state past them is damaged, and played out it could
// run the payout past what 64 bits hold.
constexpr struct {
    // At these limits lines times bet times multiplier is 20 * 1,000,000,000 * 100, or 2 * 10^12,
    // and 1,000 spins of that come to 2 * 10^15. The 64-bit ceiling is about 9.2 * 10^18.
    std::int64_t sets = 1'000, lines = 20, betPerLine = 1'000'000'000, spins = 1'000, multiplier = 100,
                 chests = 64;
} limits;

// A pick board as `heldBonusText` writes it: every chest a kind (0 coins, 1 a multiplier) and a reward
// within what a bet and a multiplier can reach, picks from 1 to the chests, and distinct chests opened,
// no more than the picks.
std::optional<PickBoard> readPickBoard(const nlohmann::json& d) {
    // Each key is looked up before it is indexed, because indexing a const JSON object with a
    // missing key is undefined.
    if (!d.is_object() || !d.contains("picks") || !d.contains("chests") || !d.contains("opened") ||
        !d["chests"].is_array() || !d["opened"].is_array())
        return std::nullopt;
    const auto& chests = d["chests"];
    const auto picks = engine::intFrom(d["picks"]);
    // The chest count is held to the limit before it is cast to int. With 12 chests and 3 picks,
    // three opened chests are accepted and a fourth rejects the board.
    if (chests.empty() || std::int64_t(chests.size()) > limits.chests || !picks || *picks < 1 ||
        *picks > int(chests.size()) || d["opened"].size() > std::size_t(*picks))
        return std::nullopt;
    PickBoard board{*picks, {}, {}, {}};
    for (const auto& chest : chests) {
        if (!chest.is_array() || chest.size() != 2 || !chest[1].is_number()) return std::nullopt;
        const auto kind = engine::intFrom(chest[0]);
        const auto reward = chest[1].get<double>();
        // A multiplier chest may hold up to 100 and a coin chest up to 2 * 10^12. An unknown kind
        // gets the coin ceiling here but is rejected on the next line.
        const double most = kind == 1 ? double(limits.multiplier)
                                      : double(limits.lines * limits.betPerLine * limits.multiplier);
        // The range test is negated as a whole so that a reward that is not a number fails as
        // well.
        if (!kind || (*kind != 0 && *kind != 1) || !(reward >= 0 && reward <= most)) return std::nullopt;
        board.kinds.push_back(*kind);
        board.rewards.push_back(float(reward));
    }
    for (const auto& entry : d["opened"]) {
        const auto chest = engine::intFrom(entry);
        // An index must name an existing chest and appear once; the order in which the chests were
        // opened is kept.
        if (!chest || *chest < 0 || *chest >= int(chests.size()) || std::ranges::count(board.opened, *chest))
            return std::nullopt;
        board.opened.push_back(*chest);
    }
    return board;
}

} // namespace

// One bad field rejects the whole text; no partly filled bonus is returned.
std::optional<HeldBonus> readHeldBonus(std::string_view text) {
    auto document = engine::parseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    const auto& d = *document;
    // Accepts only JSON integers from 0 up, so 3.0 and -1 both give nothing. An unsigned value
    // past the signed 64-bit range turns negative in the conversion and is rejected too.
    auto count = [&](const char* key) -> std::optional<std::int64_t> {
        if (!d.contains(key) || !d[key].is_number_integer()) return std::nullopt;
        const auto value = d[key].get<std::int64_t>();
        return value >= 0 ? std::optional(value) : std::nullopt;
    };
    const auto set = count("set"), lines = count("lines"), bet = count("betPerLine"), spins = count("spins"),
               played = count("played"), multiplier = count("multiplier"), pickLevel = count("pickLevel");
    // The limits are tested while the values are still 64 bits wide, because several are cast to
    // int just below. A bonus with played equal to spins passes, with no spins left.
    if (!d.contains("machine") || !d["machine"].is_string() || !set || !lines || !bet || !spins || !played ||
        !multiplier || !pickLevel || *set > limits.sets || *lines > limits.lines ||
        *bet > limits.betPerLine || *spins > limits.spins || *played > *spins ||
        *multiplier > limits.multiplier || *pickLevel > 2)
        return std::nullopt;
    HeldBonus held{d["machine"].get<std::string>(),
                   int(*set),
                   int(*lines),
                   *bet,
                   FreeSpinBonus{int(*spins), int(*played), *multiplier, {}},
                   int(*pickLevel)};
    if (d.contains("held") && d["held"].is_array() && !d["held"].empty()) {
        const auto& rows = d["held"];
        // The first row sets the width for all. If it is not an array the width is 0, and the loop
        // below rejects the text at that row.
        const int reels = rows[0].is_array() ? int(rows[0].size()) : 0;
        SymbolGrid grid(int(rows.size()), reels);
        for (int row = 0; row < grid.rows(); ++row) {
            if (!rows[std::size_t(row)].is_array() || int(rows[std::size_t(row)].size()) != reels)
                return std::nullopt;
            for (int reel = 0; reel < reels; ++reel) {
                const auto value = engine::intFrom(rows[std::size_t(row)][std::size_t(reel)]);
                if (!value || *value < 0 || *value > limits.multiplier) return std::nullopt;
                grid.at(row, reel) = *value;
            }
        }
        held.bonus.held = std::move(grid);
    }
    if (d.contains("wildReels")) {
        // Distinct reels, and one left to spin.
        const auto& reels = d["wildReels"];
        if (!reels.is_array() || reels.size() >= std::size_t(reelCount)) return std::nullopt;
        for (const auto& entry : reels) {
            const auto reel = engine::intFrom(entry);
            if (!reel || *reel < 0 || *reel >= reelCount || std::ranges::count(held.bonus.wildReels, *reel))
                return std::nullopt;
            held.bonus.wildReels.push_back(int(*reel));
        }
    }
    if (d.contains("board")) {
        auto board = readPickBoard(d["board"]);
        if (!board) return std::nullopt;
        held.board = std::move(*board);
    }
    return held;
}

std::int64_t settleHeldBonus(std::string_view text, engine::Random& random) {
    const auto held = readHeldBonus(text);
    if (!held) {
        engine::Log::warning("the free spins left by a cut bonus do not read ({}); nothing played", text);
        return 0;
    }
    // A filled board is settled first because it needs no machine tables: its win comes from the
    // board alone, even where the tables would not load.
    if (!held->board.kinds.empty()) {
        const auto won = finishPickBonus(held->board, random);
        engine::Log::info("the pick bonus left on \"{}\" after {} of {} picks won {} coins", held->machine,
                          held->board.opened.size(), held->board.picks, won);
        return won;
    }
    auto machine = readMachineTables(held->machine, held->set);
    if (!machine) {
        engine::Log::warning("the free spins left on \"{}\" cannot be played: {}", held->machine,
                             machine.error());
        return 0;
    }
    // Both bonus rounds share this settler, so the kind of wheel decides which one is played. The
    // bet is multiplied in 64 bits, since 20 lines at 1,000,000,000 give 20,000,000,000, too large
    // for 32.
    if (machine->set.kind == WheelKind::PirateSpinWheel) {
        const auto won = playPickBonus(&machine->set.bonusDetail,
                                       std::int64_t{held->lines} * held->betPerLine, held->pickLevel, random);
        engine::Log::info("the pick bonus left on \"{}\" won {} coins", held->machine, won);
        return won;
    }
    const auto won = playRestOfFreeSpins(machine->tables, machine->set, held->bonus, held->lines,
                                         held->betPerLine, random);
    engine::Log::info("the {} free spins left on \"{}\" won {} coins",
                      held->bonus.repeatTimes - held->bonus.played, held->machine, won);
    return won;
}

// Only rounds with play left to finish are given a settler here. Free spins and the pick bonus use
// the same one because they share one text format.
void registerBonusSettlers() {
    frame::registerFeatureSettler(std::string(freeSpinsRound), settleHeldBonus);
    frame::registerFeatureSettler(std::string(pickBonusRound), settleHeldBonus);
    frame::registerFeatureSettler(std::string(respinChainRound), settleHeldRespins);
}

// Goes through the rounds in a fixed order and adds up what each one paid. A new kind of owed
// round has to be added to this list to be paid when its machine goes.
std::int64_t payRoundsLeftBehind(engine::Random& random) {
    std::int64_t paid = 0;
    for (auto round : {lineWinRound, jackpotRound, respinChainRound, freeSpinsRound, pickBonusRound})
        paid += frame::payUnfinishedRound(round, random);
    return paid;
}

} // namespace classic
