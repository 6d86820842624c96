#pragma once

#include "platform/preferences.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace toolkit {

// Integer arrays in the preferences store, one key per element: key + "length", key + "element" + i
// and the marker key + "save".
namespace ArrayPersistentTool {

// Stores the array under keys derived from `key` and flushes the store at once, so the array is on
// disk even when the step that wrote it never ends. An empty array stores nothing (debug log line).
void EncodeIntArray(std::span<const int> array, const std::string& key, platform::Preferences& store);
void EncodeIntArray(std::span<const int> array, const std::string& key);

// The stored array; none (with a debug log line) when no length is stored. Missing elements read 0.
std::optional<std::vector<int>> DecodeIntArray(const std::string& key, const platform::Preferences& store);
std::optional<std::vector<int>> DecodeIntArray(const std::string& key);

// Whether an array was stored under the key.
bool HasArray(const std::string& key, const platform::Preferences& store);
bool HasArray(const std::string& key);

} // namespace ArrayPersistentTool
} // namespace toolkit
