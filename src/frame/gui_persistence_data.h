#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// Typed access to the preferences store of the running game, with the three encodings the store
// lacks: 64-bit integers as decimal text, dates as en-US general text ("12/20/2026 4:57:48 AM") and
// booleans as the int 1 or 0 (only 1 reads as true). These stored forms are fixed.
//
// Every getter takes the fallback for an absent key and writes nothing. A stored text that does not
// read as a 64-bit number or a date (an empty date text too) also gives the fallback.
class GUIPersistenceData {
public:
    GUIPersistenceData() = delete;

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetDate(std::string_view key, const platform::DateTime& value);
    static platform::DateTime GetDate(std::string_view key, const platform::DateTime& defaultValue);
    static void SetBool(std::string_view key, bool v);
    static bool GetBool(std::string_view key, bool v);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Deletes each key in order.
    static void DeleteKeys(const std::vector<std::string>& keys);
    // Deletes every key of the store.
    static void Clear();
    // Writes the store to disk now (the engine also does it after every step that changed it).
    static void Save();
};

} // namespace frame
