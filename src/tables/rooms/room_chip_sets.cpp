/*
 * Holds the fixed chip sets of both games and answers which set a room has and whether a player
 * can afford it. A room is its index in the game's table, so the order of the rows is part of the
 * contract.
 */
#include "tables/rooms/room_chip_sets.h"

namespace tables::rooms {

const std::array<RouletteChips, 5>& rouletteRooms() {
    static const std::array<RouletteChips, 5> rooms{{
        {10, 50, 100, 500, 1000, 5000},
        {1000, 5000, 10'000, 20'000, 50'000, 100'000},
        {10'000, 50'000, 100'000, 200'000, 500'000, 1'000'000},
        {100'000, 500'000, 1'000'000, 2'000'000, 5'000'000, 10'000'000},
        {1'000'000, 5'000'000, 10'000'000, 20'000'000, 50'000'000, 100'000'000},
    }};
    return rooms;
}

const std::array<BaccaratChips, 4>& baccaratRooms() {
    static const std::array<BaccaratChips, 4> rooms{{
        {50, 100, 500, 1000, 10'000},
        {1000, 10'000, 20'000, 50'000, 100'000},
        {10'000, 100'000, 200'000, 500'000, 1'000'000},
        {100'000, 200'000, 500'000, 1'000'000, 10'000'000},
    }};
    return rooms;
}

std::optional<std::span<const std::int64_t>> roomChips(std::string_view game, int room) {
    if (room < 0) return std::nullopt;
    // The span points into a function-local static array, so it stays valid after the return and
    // needs no owner.
    if (game == rouletteGame && room < int(rouletteRooms().size())) return rouletteRooms()[std::size_t(room)];
    if (game == baccaratGame && room < int(baccaratRooms().size())) return baccaratRooms()[std::size_t(room)];
    return std::nullopt;
}

// Tests for an empty set first, since `front()` on an empty span is undefined. Coins equal to the
// smallest chip are enough.
bool canEnter(std::span<const std::int64_t> chips, std::int64_t coins) {
    return !chips.empty() && coins >= chips.front();
}

} // namespace tables::rooms
