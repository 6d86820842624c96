#pragma once

#include "engine/core/result.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string_view>
#include <vector>

// What the bonus machines' files share: tables kept once per reel set and the weights of draws.
namespace reels3 {

// The key's integer tables, one per reel set; a failure when the key is missing, not integers or
// has another count.
engine::Result<std::vector<std::vector<int>>> tablePerSet(const nlohmann::json& root, const char* key,
                                                          int setCount);
// Weights of one draw: none negative, a positive total within the reels' bound.
engine::Result<void> checkDrawWeights(const std::vector<int>& weights, const char* what, int set);

// Reads the text a bonus game kept of itself while it waits for its draw: `read` takes the fields it
// needs from the object (`at(...).get<...>()`). False for a text that is not an object or lacks a
// field of the right kind.
bool readHeldText(std::string_view text, const std::function<void(const nlohmann::json&)>& read);

// The player's sound switch (off without a profile).
bool soundIsOn();

} // namespace reels3
