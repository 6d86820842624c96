#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The rooms of the table games: each room is a fixed chip set, smallest chip first; the smallest is
// what a player needs to enter, the largest is the room's table limit.
namespace tables::rooms {

inline constexpr std::string_view rouletteGame = "roulette";
// The picker's name for baccarat, which differs from the scene's.
inline constexpr std::string_view baccaratGame = "bacarrat";
inline constexpr std::string_view baccaratScene = "baccarat";

using RouletteChips = std::array<std::int64_t, 6>;
using BaccaratChips = std::array<std::int64_t, 5>;

const std::array<RouletteChips, 5>& rouletteRooms();
const std::array<BaccaratChips, 4>& baccaratRooms();

// The chip set of a room of a game, empty for a room that does not exist.
std::optional<std::span<const std::int64_t>> roomChips(std::string_view game, int room);
// Whether a player with these coins may enter the room: its smallest chip must be affordable.
bool canEnter(std::span<const std::int64_t> chips, std::int64_t coins);

} // namespace tables::rooms
