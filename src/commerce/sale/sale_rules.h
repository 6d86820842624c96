#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace commerce {

// The timed sale's rules: when a sale window is open, what it offers, and how its countdown reads.
// Points in time are local date ticks (100 ns since 1 January of year 1).

inline constexpr std::int64_t ticksPerSecond = 10'000'000;

// Seconds between the openings of two sale windows, and how long a window stays open.
inline constexpr int saleInterval = 10'800;
inline constexpr int saleWindow = 600;

struct SaleWindowCheck {
    bool display = false;
    // The window opens now (or the clock went back): the stamp becomes now.
    bool restamp = false;
};

// A window opens at the first check three hours or more after the last opening, and every check in
// the next ten minutes answers true. A clock set back by a second or more closes the window and
// starts the wait again from the new time.
SaleWindowCheck checkSaleWindow(std::int64_t stampTicks, std::int64_t nowTicks);

// "00:10:00" down to "00:00:00" during a window that opened at the stamp; nothing once it is over.
std::optional<std::string> saleCountdownText(std::int64_t stampTicks, std::int64_t nowTicks);

// The seven packs the sale chooses from, the same as the store's.
struct SalePack {
    std::int64_t coins;
    std::string_view coinsDisplay;
    std::string_view price;
    std::string_view productId;
};
extern const std::array<SalePack, 7> salePacks;

// The day's sale: the pack paid for and how many packs higher the coins credited are.
struct SaleOffer {
    int discountIndex = 0;
    int step = 2;

    const SalePack& paid() const { return salePacks[std::size_t(discountIndex)]; }
    const SalePack& credited() const { return salePacks[std::size_t(discountIndex + step)]; }
    // The credited coins over the paid pack's, as a whole-number percentage: "700 %".
    std::string ratioText() const;
};

// The stored choice ("onsale" 0 to 4, "YouHuiLiDu" 2 or 3), or the plain offer (pack 0, two steps
// up) when either is out of range or together they would go past the last pack.
SaleOffer saleOfferFor(int onsale, int youHuiLiDu);

} // namespace commerce
