/*
 * Turns the JSON machine list into entities with lenient readers, so that bad data costs a default
 * value and not an exception. readSlotIntroduce walks the array, and entityOf fills one entry
 * through field and listOf.
 */
#include "frame/lobby/slot_introduce_entity.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace frame {

namespace {

using Json = nlohmann::json;

// Made for bool, int and std::string; the type asked for picks the check at compile time. An
// absent key gives the fallback silently, a key of another type gives it with a warning.
template <class T>
T field(const Json& object, const char* key, T fallback = {}) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) return found->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // Read as a double and cut to int, so 5.0 and 5.9 both give 5.
        if (found->is_number()) return int(found->get<double>());
    } else {
        if (found->is_string()) return found->get<std::string>();
    }
    engine::Log::warning("slotIntroduce: \"{}\" has the wrong type", key);
    return fallback;
}

// Elements of another type are left out without a warning: ["a", 3, "b"] read as strings gives two
// entries.
template <class T>
std::vector<T> listOf(const Json& object, const char* key) {
    std::vector<T> out;
    auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return out;
    for (const auto& item : *found) {
        if constexpr (std::is_same_v<T, int>) {
            if (item.is_number()) out.push_back(int(item.get<double>()));
        } else {
            if (item.is_string()) out.push_back(item.get<std::string>());
        }
    }
    return out;
}

SlotIntroduceEntity entityOf(const Json& object) {
    SlotIntroduceEntity entity;
    entity.slotID = field<std::string>(object, "slotID");
    entity.paylineNumber = field<int>(object, "paylineNumber");
    // The key holds a number, and any value but 1 means no jackpot.
    entity.haveJackpot = field<int>(object, "jackpot") == 1;
    if (entity.haveJackpot) entity.BannerStyle = field<std::string>(object, "bannerStyle");
    entity.assetOnServer = field<bool>(object, "assetOnServer");
    entity.is3X3 = field<bool>(object, "is3X3");
    if (entity.assetOnServer) entity.downloadAssetName = field<std::string>(object, "downloadAssetName");
    entity.index = field<int>(object, "index");
    entity.enableLevel = field<int>(object, "enableLevel");
    entity.imagePath = field<std::string>(object, "img");
    entity.guides = listOf<std::string>(object, "guide");
    entity.defaultBet = listOf<int>(object, "DefaultBet");
    return entity;
}

} // namespace

std::vector<SlotIntroduceEntity> readSlotIntroduce(std::string_view json) {
    std::vector<SlotIntroduceEntity> entities;
    // The false turns parse exceptions off; broken text comes back as a discarded value instead.
    auto document = Json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("slots") ||
        !document["slots"].is_array()) {
        engine::Log::warning("slotIntroduce: no \"slots\" array to read");
        return entities;
    }
    for (const auto& item : document["slots"]) {
        if (!item.is_object()) {
            engine::Log::warning("slotIntroduce: an entry that is not an object");
            // An empty entry keeps the place: with a bad element at position 3, the next machine
            // is still at position 4, where its button's target points.
            entities.emplace_back();
            continue;
        }
        entities.push_back(entityOf(item));
    }
    return entities;
}

} // namespace frame
