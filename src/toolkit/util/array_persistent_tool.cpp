/*
 * Spreads an integer array over one preferences entry per element and reads it back by its stored
 * length. Encoding writes the length, the elements and then the marker, and flushes last. Decoding
 * goes by the length alone, while HasArray looks only at the marker. The overloads without a store
 * pass the platform's preferences to the ones that take it.
 */
#include "toolkit/util/array_persistent_tool.h"

#include "engine/core/log.h"
#include "platform/services_bundle.h"

namespace toolkit::ArrayPersistentTool {

void EncodeIntArray(std::span<const int> array, const std::string& key, platform::Preferences& store) {
    if (array.empty()) {
        engine::Log::write(engine::LogLevel::Debug, "error:array has no element");
        return;
    }
    store.setInt(key + "length", int(array.size()));
    // With key "a" and the array {7, 9} the entries are alength = 2, aelement0 = 7 and aelement1 =
    // 9. Elements left by a longer earlier array stay in the store, but they lie past the new
    // length, so decoding does not reach them.
    for (std::size_t i = 0; i < array.size(); ++i)
        store.setInt(key + "element" + std::to_string(i), array[i]);
    store.setInt(key + "save", 1);
    // A failed flush is logged by the store and stays pending for its next commit.
    (void)store.save();
}

void EncodeIntArray(std::span<const int> array, const std::string& key) {
    EncodeIntArray(array, key, platform::services().preferences);
}

std::optional<std::vector<int>> DecodeIntArray(const std::string& key, const platform::Preferences& store) {
    int length = store.getInt(key + "length", 0);
    if (length <= 0) {
        engine::Log::write(engine::LogLevel::Debug, "error: no such an array");
        return std::nullopt;
    }
    std::vector<int> out(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        out[std::size_t(i)] = store.getInt(key + "element" + std::to_string(i), 0);
    return out;
}

std::optional<std::vector<int>> DecodeIntArray(const std::string& key) {
    return DecodeIntArray(key, platform::services().preferences);
}

bool HasArray(const std::string& key, const platform::Preferences& store) {
    return store.getInt(key + "save", 0) == 1;
}

bool HasArray(const std::string& key) {
    return HasArray(key, platform::services().preferences);
}

} // namespace toolkit::ArrayPersistentTool
