/*
 * Converts a machine's parsed JSON into typed tables and rejects documents whose symbols, paylines
 * or free-spin tables could not be indexed as the game needs. Field access is lenient, with
 * missing or mistyped values becoming 0, empty or null, and the checks that follow decide whether
 * the result is acceptable. The window is read before the paylines because they are checked
 * against its height. Reading accepts sets with missing strips, so checkChosenSet must be called
 * on the set to be played before its strips are used.
 */
#include "classic/config/symbol_tables_reader.h"

#include "engine/assets/json_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace classic {

namespace {

using nlohmann::json;

// The most paylines a machine can have: the line buttons and the bet selector stop at 20.
constexpr std::size_t maxPaylines = 20;
// The free-spin tables are indexed by scatter counts 0..5.
constexpr std::size_t freeSpinTableLength = payRowLength;

// The result refers into the object or to a shared null, so lookups can be chained without checks,
// but the object must outlive the reference.
const json& member(const json& object, std::string_view key) {
    static const json none;
    if (!object.is_object()) return none;
    auto found = object.find(key);
    return found == object.end() ? none : *found;
}

// An unconvertible value becomes 0; a symbol without an id therefore passes the position check
// only as the first one.
int intOf(const json& value) {
    return engine::intFrom(value).value_or(0);
}

float floatOf(const json& value) {
    return value.is_number() ? value.get<float>() : 0.f;
}

std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A bad entry becomes 0 instead of being dropped, so the others keep their positions; a value that
// is not an array gives an empty list.
std::vector<int> intArray(const json& value) {
    std::vector<int> out;
    if (!value.is_array()) return out;
    out.reserve(value.size());
    for (const auto& entry : value)
        out.push_back(intOf(entry));
    return out;
}

std::vector<float> floatArray(const json& value) {
    std::vector<float> out;
    if (!value.is_array()) return out;
    for (const auto& entry : value)
        out.push_back(floatOf(entry));
    return out;
}

// Two keys or fewer give the free-spin kind, three add the respin strips and four or more the
// wild-streak strips; the names of the keys are not looked at.
WheelKind kindForKeyCount(std::size_t keys) {
    if (keys > 3) return WheelKind::WildStreakReSpinWheel;
    if (keys == 3) return WheelKind::ReSpinWheel;
    return WheelKind::FreeSpinWheel;
}

engine::Result<std::vector<Symbol>> readSymbols(const json& entries) {
    std::vector<Symbol> symbols;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& entry = entries[k];
        Symbol symbol;
        symbol.id = intOf(member(entry, "id"));
        symbol.payMode = textOf(member(entry, "payMode"));
        symbol.type = textOf(member(entry, "type"));
        // Symbols are looked up by using the id as a list index, so the two must agree: a third
        // symbol with id 3 instead of 2 is refused.
        if (symbol.id != static_cast<int>(k))
            return engine::failure(fmt::format("symbol {} has the id {}", k, symbol.id));
        // A wild without a multiplier of its own multiplies by 1, never by 0.
        if (const auto& multiplier = member(entry, "wildMultiplier");
            symbol.isWild() && multiplier.is_number())
            symbol.wildMultiplier = std::max(intOf(multiplier), 1);
        // A wild pays with the first symbol's row, whatever its own says.
        const auto& row = member(symbol.isWild() ? entries[0] : entry, "paytable");
        const auto pays = intArray(row);
        // A shorter row is allowed and leaves the rest at 0: [0, 0, 0, 5] pays 5 for three and
        // nothing for four or five. A longer one would overrun the array in the copy below.
        if (pays.size() > payRowLength)
            return engine::failure(fmt::format("symbol {} has a pay row of {} entries", k, pays.size()));
        std::copy(pays.begin(), pays.end(), symbol.paytable.begin());
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

engine::Result<std::vector<std::array<int, reelCount>>> readPaylines(const json& entries, int windowHeight) {
    std::vector<std::array<int, reelCount>> paylines;
    if (entries.is_array())
        for (const auto& entry : entries) {
            const auto rows = intArray(entry);
            if (rows.size() != reelCount)
                return engine::failure(fmt::format("payline {} has {} rows", paylines.size(), rows.size()));
            std::array<int, reelCount> line{};
            for (int reel = 0; reel < reelCount; ++reel) {
                if (rows[reel] < 0 || rows[reel] >= windowHeight)
                    return engine::failure(
                        fmt::format("payline {} names row {}", paylines.size(), rows[reel]));
                line[reel] = rows[reel];
            }
            paylines.push_back(line);
        }
    // A paylines value that is missing or not an array also ends here, as zero paylines.
    if (paylines.empty() || paylines.size() > maxPaylines)
        return engine::failure(fmt::format("{} paylines", paylines.size()));
    return paylines;
}

// Needs all three optional tables set, since it dereferences them directly; readSymbolTables fills
// them just before the call.
engine::Result<void> checkFreeSpinTables(const SymbolTables& tables) {
    const auto& awards = *tables.freeSpinNum;
    if (awards.size() != freeSpinTableLength)
        return engine::failure(fmt::format("a free-spin table of {} entries", awards.size()));
    if (tables.freeSpinNumInFreeSpin->size() < awards.size() ||
        tables.freeSpinMultipilier->size() < awards.size())
        return engine::failure("free-spin tables shorter than the award table");
    // The cap must hold the biggest single award of either table: with awards up to 15 and 20, a
    // maximum of 18 is refused.
    int largest = 0;
    for (const auto* table : {&awards, &*tables.freeSpinNumInFreeSpin})
        for (int award : *table)
            largest = std::max(largest, award);
    if (tables.MaxFreeSpinNumbersOfTime < largest)
        return engine::failure(fmt::format("at most {} free spins, yet {} can be won",
                                           tables.MaxFreeSpinNumbersOfTime, largest));
    return {};
}

engine::Result<void> checkStrips(const ReelStrips& strips, const SymbolTables& tables,
                                 std::string_view name) {
    for (int reel = 0; reel < reelCount; ++reel) {
        const auto& strip = strips[reel];
        // A strip must at least fill the window, so 2 symbols fail at height 3. Strips that
        // SetWheel could not read are empty and are caught here too, because the height is at
        // least 1.
        if (static_cast<int>(strip.size()) < tables.windowHeight)
            return engine::failure(fmt::format("{} strip {} holds {} symbols", name, reel, strip.size()));
        for (int id : strip)
            if (!tables.hasSymbol(id))
                return engine::failure(fmt::format("{} strip {} holds symbol {}", name, reel, id));
    }
    return {};
}

} // namespace

// Only the outer array is checked for its size; an inner value that is not an array becomes an
// empty strip.
engine::Result<ReelStrips> GetSubWheel(const json& entry, std::string_view key) {
    const auto& wheels = member(member(entry, "wheels"), key);
    if (!wheels.is_array() || wheels.size() != reelCount)
        return engine::failure(fmt::format("\"{}\" is not five strips", key));
    ReelStrips strips;
    for (int reel = 0; reel < reelCount; ++reel)
        strips[reel] = intArray(wheels[reel]);
    return strips;
}

engine::Result<std::vector<SpinData>> SetWheel(const json& entries, std::string_view sceneName) {
    if (!entries.is_array() || entries.empty()) return engine::failure("no reel-strip sets");
    const bool pirate = sceneName == pirateSceneName;
    // The first set decides the kind for every set: if it has three keys, a later set with four is
    // still read as a respin set and its wild-streak strips are ignored.
    const auto& firstWheels = member(entries[0], "wheels");
    const auto kind = pirate ? WheelKind::PirateSpinWheel
                             : kindForKeyCount(firstWheels.is_object() ? firstWheels.size() : 0);
    std::vector<SpinData> sets;
    for (const auto& entry : entries) {
        SpinData set;
        set.kind = kind;
        set.probability = floatOf(member(entry, "probability"));
        // A set other than the one played may lack strips; the played one is checked when chosen.
        auto read = [&](ReelStrips& into, std::string_view key) {
            // A failed read leaves the strips empty and the set stays in the list, so the
            // positions used by chosenSetIndex do not shift.
            if (auto strips = GetSubWheel(entry, key)) into = std::move(*strips);
        };
        read(set.baseWheel, "base_wheel");
        if (set.hasFreeWheel()) read(set.freeWheel, "freespin_wheel");
        if (set.hasRespinWheel()) read(set.respinWheel, "respin_wheel");
        if (set.hasWildStreakWheel()) read(set.wildStreakWheel, "wildstreak_wheel");
        if (pirate) {
            const auto& bonus = member(member(entry, "wheels"), "treasure_bonus_of_pirate");
            auto& detail = set.bonusDetail;
            detail.candidate_multiplier_number = intOf(member(bonus, "candidate_multiplier_number"));
            detail.candidate_coin_number = intOf(member(bonus, "candidate_coin_number"));
            detail.select_item_number = intOf(member(bonus, "select_item_number"));
            detail.coinRange.max = floatOf(member(member(bonus, "coinRange"), "max"));
            detail.coinRange.min = floatOf(member(member(bonus, "coinRange"), "min"));
            detail.candidate_multipliers = floatArray(member(bonus, "candidate_multipliers"));
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

engine::Result<SymbolTables> readSymbolTables(const json& document, std::string_view sceneName) {
    const auto& symbolEntries = member(document, "symbols");
    if (!symbolEntries.is_array() || symbolEntries.empty()) return engine::failure("no symbols");

    SymbolTables tables;
    const auto& window = member(document, "window");
    tables.windowWidth = intOf(member(window, "width"));
    tables.windowHeight = intOf(member(window, "height"));
    // The reels, the paylines and the sticky-wild grid all assume five reels.
    if (tables.windowWidth != reelCount || tables.windowHeight < 1)
        return engine::failure(fmt::format("a window of {} x {}", tables.windowWidth, tables.windowHeight));

    auto symbols = readSymbols(symbolEntries);
    if (!symbols) return symbols.failure();
    tables.Symbols = std::move(*symbols);
    for (const auto& symbol : tables.Symbols)
        if (symbol.isScatter() &&
            std::ranges::find(tables.scatterSymbolsList, symbol.id) == tables.scatterSymbolsList.end())
            tables.scatterSymbolsList.push_back(symbol.id);
    if (tables.scatterSymbolsList.empty()) return engine::failure("no scatter symbol");

    auto paylines = readPaylines(member(document, "paylines"), tables.windowHeight);
    if (!paylines) return paylines.failure();
    tables.paylines = std::move(*paylines);

    tables.MaxFreeSpinNumbersOfTime = intOf(member(document, "maxFreeSpin"));
    // The pirate machine leaves these optionals empty, so readers must test them first. For other
    // machines a missing table becomes an empty list, which the size check refuses.
    if (sceneName != pirateSceneName) {
        tables.freeSpinNum = intArray(member(document, "freeSpinNum"));
        tables.freeSpinNumInFreeSpin = intArray(member(document, "freeSpinNumInFreeSpin"));
        tables.freeSpinMultipilier = intArray(member(document, "freeSpinMultipilier"));
        if (auto checked = checkFreeSpinTables(tables); !checked) return checked.failure();
    }

    auto sets = SetWheel(member(document, "allWheels"), sceneName);
    if (!sets) return sets.failure();
    tables.allWheels = std::move(*sets);
    return tables;
}

// Checks just the strips the set's kind carries and returns the first failure, so empty strips of
// other kinds do not reject it.
engine::Result<void> checkChosenSet(const SymbolTables& tables, const SpinData& set) {
    if (auto checked = checkStrips(set.baseWheel, tables, "base"); !checked) return checked;
    if (set.hasFreeWheel())
        if (auto checked = checkStrips(set.freeWheel, tables, "free-spin"); !checked) return checked;
    if (set.hasRespinWheel())
        if (auto checked = checkStrips(set.respinWheel, tables, "respin"); !checked) return checked;
    if (set.hasWildStreakWheel())
        if (auto checked = checkStrips(set.wildStreakWheel, tables, "wild-streak"); !checked) return checked;
    return {};
}

// With 5 sets, index 7 gives 4 and -1 gives 0. The inner max keeps the upper bound from dropping
// to -1 with no sets, as std::clamp needs its bounds in order.
int chosenSetIndex(int strategyIndex, int setCount) {
    return std::clamp(strategyIndex, 0, std::max(setCount - 1, 0));
}

} // namespace classic
