/*
 * Turns a machine's JSON into a MachineConfig and checks that the result can be played. The work
 * is split in two: readMachineConfig looks only at the presence and type of each value, and
 * checkMachineConfig then tests how the parts fit together, such as ids, lengths, strip shapes and
 * weights. Both stop at the first problem and return a failure whose text names the key, set or
 * reel at fault where it can. After a config has passed both, stopListFor can expand a reel's
 * weights into a list of stops to draw from.
 */
#include "reels3/machine_config.h"

#include "engine/assets/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace reels3 {

using engine::failure;
using nlohmann::json;

// Matches the whole word, case included.
bool SymbolEntity::hasCategory(std::string_view word) const {
    return std::find(category.begin(), category.end(), word) != category.end();
}

// Any index outside the sets falls back to set 0: with three sets, 2 stays 2, while 3 and -1 give
// 0.
int MachineConfig::setFor(int strategyIndex) const {
    return strategyIndex >= 0 && strategyIndex < setCount() ? strategyIndex : 0;
}

// The caller gets the complete list or a failure, not a partial list. An entry such as 2.0 is
// refused too, because the JSON library holds it as a floating-point number.
engine::Result<std::vector<int>> intArray(const json& array) {
    if (!array.is_array()) return failure("not an array");
    std::vector<int> out;
    out.reserve(array.size());
    for (const auto& entry : array) {
        const auto value = entry.is_number_integer() ? engine::intFrom(entry) : std::nullopt;
        if (!value) return failure("an entry that is not an integer in range");
        out.push_back(*value);
    }
    return out;
}

// Integers are accepted next to fractions, so a list may mix 5 and 2.5.
engine::Result<std::vector<float>> floatArray(const json& array) {
    if (!array.is_array()) return failure("not an array");
    std::vector<float> out;
    out.reserve(array.size());
    for (const auto& entry : array) {
        if (!entry.is_number()) return failure("an entry that is not a number");
        out.push_back(entry.get<float>());
    }
    return out;
}

// Rows may differ in length here; checkMachineConfig tests the lengths it depends on.
engine::Result<std::vector<std::vector<int>>> intArray2D(const json& array) {
    if (!array.is_array()) return failure("not an array");
    std::vector<std::vector<int>> out;
    for (const auto& entry : array) {
        auto row = intArray(entry);
        if (!row) return row.failure();
        out.push_back(std::move(*row));
    }
    return out;
}

// Flags are written as integers: 1 is true and every other integer is false, so [1, 0, 2] gives
// true, false, false. A JSON true or false is a failure, since intArray takes integers only.
engine::Result<std::vector<bool>> flagArray(const json& array) {
    auto values = intArray(array);
    if (!values) return values.failure();
    std::vector<bool> out;
    for (int v : *values)
        out.push_back(v == 1);
    return out;
}

namespace {

// The pointer leads into the caller's JSON and is valid only as long as that document is. Null
// stands both for a missing key and for a value that is not an object, so lookups can be chained
// without a type check first.
const json* member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The target is assigned only after the conversion has succeeded, so on failure it keeps its old
// value. The key is put in front of the converter's message, giving for example "paylines": not an
// array.
template <class T>
engine::Result<void> readInto(const json& root, std::string_view key, T& target,
                              engine::Result<T> (*convert)(const json&)) {
    const json* value = member(root, key);
    if (!value) return failure(fmt::format("no \"{}\"", key));
    auto converted = convert(*value);
    if (!converted) return failure(fmt::format("\"{}\": {}", key, converted.error()));
    target = std::move(*converted);
    return {};
}

// The id, type and category are required, though the category list may be empty. A wild's
// multiplier is optional: if it is missing, not an integer or out of int range, the symbol keeps
// its default and reading goes on.
engine::Result<SymbolEntity> readSymbol(const json& entry) {
    SymbolEntity symbol;
    const json* id = member(entry, "id");
    const json* type = member(entry, "type");
    const json* category = member(entry, "category");
    const auto idValue = id && id->is_number_integer() ? engine::intFrom(*id) : std::nullopt;
    if (!idValue) return failure("a symbol without an integer \"id\"");
    if (!type || !type->is_string()) return failure("a symbol without a \"type\"");
    if (!category || !category->is_array()) return failure("a symbol without a \"category\" list");
    symbol.id = *idValue;
    symbol.type = type->get<std::string>();
    for (const auto& word : *category) {
        if (!word.is_string()) return failure("a category that is not a word");
        symbol.category.push_back(word.get<std::string>());
    }
    // Only a wild carries a multiplier; the key on any other symbol is ignored.
    if (symbol.type == "wild")
        if (const json* multiplier = member(entry, "wildMultiplier");
            multiplier && multiplier->is_number_integer())
            if (const auto value = engine::intFrom(*multiplier)) symbol.wildMultiplier = *value;
    return symbol;
}

} // namespace

// Success means only that the values have the right types. Run checkMachineConfig on the result
// before using its ids or lengths as indexes. Pass readOrdered only for a machine whose JSON has
// "s_payway_ordered", because the key is then required.
engine::Result<MachineConfig> readMachineConfig(const json& root, bool readOrdered) {
    if (!root.is_object()) return failure("not a JSON object");
    MachineConfig config;

    const json* symbols = member(root, "symbols");
    if (!symbols || !symbols->is_array()) return failure("no \"symbols\" list");
    for (const auto& entry : *symbols) {
        auto symbol = readSymbol(entry);
        if (!symbol) return symbol.failure();
        config.symbols.push_back(std::move(*symbol));
    }
    if (auto r = readInto(root, "paylines", config.paylines, &intArray2D); !r) return r.failure();
    if (auto r = readInto(root, "payways", config.payways, &intArray2D); !r) return r.failure();
    if (auto r = readInto(root, "paybacks", config.paybacks, &floatArray); !r) return r.failure();
    // When this is skipped, payway_ordered stays empty, which checkMachineConfig accepts as a
    // machine without ordered flags.
    if (readOrdered)
        if (auto r = readInto(root, "s_payway_ordered", config.payway_ordered, &flagArray); !r)
            return r.failure();

    const json* wheels = member(root, "allWheels");
    if (!wheels || !wheels->is_array()) return failure("no \"allWheels\" list");
    for (const auto& entry : *wheels) {
        const json* inner = member(entry, "wheels");
        const json* strips = inner ? member(*inner, "base_wheel") : nullptr;
        // Covers a missing "wheels" as well as a missing "base_wheel".
        if (!strips) return failure("a set of \"allWheels\" without \"wheels\".\"base_wheel\"");
        auto base = intArray2D(*strips);
        if (!base) return failure("\"base_wheel\": " + base.error());
        config.allWheels.push_back(WheelData{std::move(*base)});
    }
    if (auto r = readInto(root, "payways_multiply_wild_multiplier", config.payways_multiply_wild_multiplier,
                          &flagArray);
        !r)
        return r.failure();

    const json* maps = member(root, "allMaps");
    if (!maps || !maps->is_array()) return failure("no \"allMaps\" list");
    for (const auto& entry : *maps) {
        MapData map;
        // The probability is optional; without a number the default of MapData stays.
        if (const json* probability = member(entry, "probability"); probability && probability->is_number())
            map.probability = probability->get<float>();
        const json* inner = member(entry, "wheels");
        const json* weights = inner ? member(*inner, "base_map") : nullptr;
        if (!weights) return failure("a set of \"allMaps\" without \"wheels\".\"base_map\"");
        auto base = intArray2D(*weights);
        if (!base) return failure("\"base_map\": " + base.error());
        map.base_map = std::move(*base);
        config.allMaps.push_back(std::move(map));
    }

    const json* window = member(root, "window");
    const json* width = window ? member(*window, "width") : nullptr;
    const json* height = window ? member(*window, "height") : nullptr;
    const auto widthValue = width && width->is_number_integer() ? engine::intFrom(*width) : std::nullopt;
    const auto heightValue = height && height->is_number_integer() ? engine::intFrom(*height) : std::nullopt;
    if (!widthValue || !heightValue) return failure("no \"window\" with integer \"width\" and \"height\"");
    config.windowWidth = *widthValue;
    config.windowHeight = *heightValue;

    const auto ghost = std::find_if(config.symbols.begin(), config.symbols.end(),
                                    [](const SymbolEntity& s) { return s.hasCategory("ghost"); });
    // Index 0 is also what a config without a ghost gets, so the value alone does not prove that
    // there is one; checkMachineConfig looks at the category of the symbol it points to.
    config.ghostIdx = ghost == config.symbols.end() ? 0 : static_cast<int>(ghost - config.symbols.begin());
    return config;
}

namespace {

// The reel shows one symbol in the centre or two straddling it, so symbol slots and ghost slots take
// turns; with stacked runs a ghost slot may instead hold the middle of a run of three.
engine::Result<void> checkStripShape(const std::vector<int>& strip, int ghost, StripShape shape) {
    // The caller has already made sure that the length is even and at least 4. The even length
    // matters because the strip is a ring: only then do odd and even positions keep alternating
    // across the seam.
    const std::size_t n = strip.size();
    // Wraps past the end, so the last position is compared with the first.
    const auto at = [&](std::size_t j) { return strip[j % n]; };
    if (shape == StripShape::Alternating) {
        // Each neighbouring pair must hold exactly one ghost. With ghost 0, the strip 0 1 0 2
        // passes, while 0 1 2 0 fails at the pair 1 2.
        for (std::size_t j = 0; j < n; ++j)
            if ((at(j) == ghost) == (at(j + 1) == ghost))
                return failure("symbols and ghosts do not alternate");
        return {};
    }
    const auto firstGhost = std::find(strip.begin(), strip.end(), ghost);
    if (firstGhost == strip.end()) return failure("no ghost");
    // The first ghost decides whether ghost slots are the even or the odd positions; the remaining
    // positions must all hold symbols.
    const std::size_t parity = static_cast<std::size_t>(firstGhost - strip.begin()) % 2;
    std::vector<std::size_t> runs;
    for (std::size_t j = 0; j < n; ++j) {
        if (j % 2 != parity) {
            if (at(j) == ghost) return failure("symbols and ghosts do not alternate");
        } else if (at(j) != ghost) {
            // A symbol in a ghost slot is allowed only as the middle of three equal symbols.
            // Adding n before subtracting 1 keeps the unsigned index from going below zero at
            // position 0.
            if (at(j + n - 1) != at(j) || at(j + 1) != at(j))
                return failure("symbols and ghosts do not alternate");
            runs.push_back(j);
        }
    }
    // Run middles closer than six positions leave no plain symbol between the runs.
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // The last run is measured to the first one a full turn later. With ghost 0, the strip 0 1
        // 0 2 2 2 has a single run middle at 4, and its distance to itself is 4 + 6 - 4 = 6, which
        // passes.
        const std::size_t next = k + 1 < runs.size() ? runs[k + 1] : runs[0] + n;
        // Middles at 2 and 6 give runs at 1-3 and 5-7 with just a ghost between them. Middles at 2
        // and 8 leave a ghost, a plain symbol and a ghost at 4 to 6.
        if (next - runs[k] < 6) return failure("two runs without a plain symbol between them");
    }
    return {};
}

} // namespace

// The order of the checks matters: later ones index with values that earlier ones have proved to
// be in range. The config is not changed.
engine::Result<void> checkMachineConfig(const MachineConfig& config, StripShape shape) {
    const int symbolCount = static_cast<int>(config.symbols.size());
    // Must come before the ghost check, which indexes the symbols with ghostIdx, and that is 0
    // even for an empty list.
    if (symbolCount == 0) return failure("no symbols");
    // With each id equal to its position, the ids in payways and strips can index the symbols
    // directly, and ghostIdx can be compared with strip entries.
    for (int i = 0; i < symbolCount; ++i)
        if (config.symbols[static_cast<std::size_t>(i)].id != i)
            return failure(
                fmt::format("symbol {} has id {}", i, config.symbols[static_cast<std::size_t>(i)].id));
    const bool hasGhost = config.symbols[static_cast<std::size_t>(config.ghostIdx)].hasCategory("ghost");
    if (!hasGhost) return failure("no ghost symbol");
    if (config.windowWidth != reelCount || config.windowHeight != rowCount)
        return failure(fmt::format("a {}x{} window", config.windowWidth, config.windowHeight));

    const auto isSymbol = [&](int id) { return id >= 0 && id < symbolCount; };
    if (config.paylines.empty()) return failure("no paylines");
    for (const auto& line : config.paylines)
        if (line.size() != reelCount ||
            std::any_of(line.begin(), line.end(), [](int row) { return row < 0 || row >= rowCount; }))
            return failure("a payline that is not one row per reel");
    // The three lists are parallel, with entry i of each describing payway i, so their lengths
    // must agree.
    const std::size_t payways = config.payways.size();
    if (config.paybacks.size() != payways || config.payways_multiply_wild_multiplier.size() != payways)
        return failure("payways, paybacks and their multiply flags differ in length");
    if (!config.payway_ordered.empty() && config.payway_ordered.size() != payways)
        return failure("the ordered flags differ in length from the payways");
    for (const auto& payway : config.payways)
        if (payway.empty() || payway.size() > reelCount ||
            !std::all_of(payway.begin(), payway.end(), isSymbol))
            return failure("a payway that is not one to three symbol ids");
    // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
    // refused together with negative pays.
    for (float pay : config.paybacks)
        if (!(pay >= 0) || std::isinf(pay)) return failure("a negative or endless pay");

    if (config.allWheels.empty()) return failure("no reel sets");
    // Set i of the weights belongs to set i of the strips; equal counts let the loop below index
    // both with one number.
    if (config.allMaps.size() != config.allWheels.size())
        return failure("strip and weight sets differ in count");
    for (std::size_t set = 0; set < config.allWheels.size(); ++set) {
        const auto& strips = config.allWheels[set].base_wheel;
        const auto& weights = config.allMaps[set].base_map;
        if (strips.size() != reelCount || weights.size() != reelCount)
            return failure(fmt::format("set {} does not have three reels", set));
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            const auto& strip = strips[reel];
            // Checked before checkStripShape, which relies on the even length.
            if (strip.size() < 4 || strip.size() % 2 != 0)
                return failure(fmt::format("set {} reel {}: a strip of odd or short length", set, reel));
            if (!std::all_of(strip.begin(), strip.end(), isSymbol))
                return failure(fmt::format("set {} reel {}: an unknown symbol id", set, reel));
            if (auto shaped = checkStripShape(strip, config.ghostIdx, shape); !shaped)
                return failure(fmt::format("set {} reel {}: {}", set, reel, shaped.error()));
            // Each strip position has its own weight, so position j of one list matches position j
            // of the other.
            if (weights[reel].size() != strip.size())
                return failure(fmt::format("set {} reel {}: weights and strip differ in length", set, reel));
            // Summed in a wider type than int, so that large weights do not overflow before the
            // limit is tested.
            long long total = 0;
            for (int w : weights[reel]) {
                if (w < 0) return failure(fmt::format("set {} reel {}: a negative weight", set, reel));
                total += w;
            }
            // A total of zero would leave stopListFor with an empty list. The upper limit also
            // bounds the size of that list, which has one entry per unit of weight.
            if (total <= 0 || total > maxReelWeight)
                return failure(fmt::format("set {} reel {}: weights totalling {}", set, reel, total));
        }
    }
    return {};
}

// Repeats each position as many times as its weight, so a uniform draw from the list picks a stop
// in proportion to it. Weights 2, 0, 3 give 0 0 2 2 2: position 1 cannot come up, and position 2
// has three chances in five.
std::vector<int> stopListFor(const std::vector<int>& weights) {
    std::vector<int> list;
    // A negative weight counts as zero; cast to an unsigned count as it is, it would ask for an
    // enormous number of entries.
    for (std::size_t j = 0; j < weights.size(); ++j)
        list.insert(list.end(), static_cast<std::size_t>(std::max(weights[j], 0)), static_cast<int>(j));
    return list;
}

} // namespace reels3
