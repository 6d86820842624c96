#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace commerce {

// The ten consumable coin packs the game sells, in the order they are registered with the
// purchase service, with the coins each one credits when nothing else was asked for.
struct CoinProduct {
    std::string_view id;
    std::int64_t coins;
};

inline constexpr std::array<CoinProduct, 10> coinProducts{{
    {"com.merovanta.slot.machines.chips1", 30'000},
    {"com.merovanta.slot.machines.chips2", 75'000},
    {"com.merovanta.slot.machines.chips3", 225'000},
    {"com.merovanta.slot.machines.chips4", 500'000},
    {"com.merovanta.slot.machines.chips5", 1'100'000},
    {"com.merovanta.slot.machines.chips6", 3'125'000},
    {"com.merovanta.slot.machines.chips7", 7'500'000},
    {"com.merovanta.slot.machines.newchips1", 32'500},
    {"com.merovanta.slot.machines.newchips2", 117'000},
    {"com.merovanta.slot.machines.newchips3", 175'000},
}};

// The coins of a registered product; nothing for any other id.
std::optional<std::int64_t> coinsOfProduct(std::string_view productId);

} // namespace commerce
