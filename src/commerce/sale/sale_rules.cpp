/*
 * Works the sale out from plain numbers: a stamp and the clock's ticks give the window and its
 * countdown, two stored indexes give the offer. The callers read the clock and the preferences and
 * pass the values in.
 */
#include "commerce/sale/sale_rules.h"

#include <fmt/format.h>

namespace commerce {

// The order carries meaning: an offer names its packs by position, and the credited pack lies
// `step` places after the paid one.
const std::array<SalePack, 7> salePacks{{
    {30'000, "30,000", "$0.99", "com.merovanta.slot.machines.chips1"},
    {75'000, "75,000", "$1.99", "com.merovanta.slot.machines.chips2"},
    {225'000, "225,000", "$4.99", "com.merovanta.slot.machines.chips3"},
    {500'000, "500,000", "$9.99", "com.merovanta.slot.machines.chips4"},
    {1'100'000, "1,100,000", "$19.99", "com.merovanta.slot.machines.chips5"},
    {3'125'000, "3,125,000", "$49.99", "com.merovanta.slot.machines.chips6"},
    {7'500'000, "7,500,000", "$99.99", "com.merovanta.slot.machines.chips7"},
}};

SaleWindowCheck checkSaleWindow(std::int64_t stampTicks, std::int64_t nowTicks) {
    const std::int64_t d = nowTicks - stampTicks;
    const std::int64_t s = d / ticksPerSecond;
    if (s >= saleInterval) return {true, true};
    // Division truncates toward zero, so a clock half a second behind the stamp gives s = 0 and
    // still displays. Second 600 is the last one that displays; 601 does not.
    if (d > -ticksPerSecond) return {s <= saleWindow, false};
    return {false, true};
}

std::optional<std::string> saleCountdownText(std::int64_t stampTicks, std::int64_t nowTicks) {
    const std::int64_t e = (nowTicks - stampTicks) / ticksPerSecond;
    if (e > saleWindow) return std::nullopt;
    // 75 seconds after the opening, 525 remain, which reads "00:08:45".
    const std::int64_t r = saleWindow - e;
    return fmt::format("{:02}:{:02}:{:02}", r / 3600, r % 3600 / 60, r % 60);
}

std::string SaleOffer::ratioText() const {
    // The division comes first, so the result is a multiple of 100: 225,000 over 30,000 gives 7,
    // shown as "700 %".
    return fmt::format("{} %", credited().coins / paid().coins * 100);
}

SaleOffer saleOfferFor(int onsale, int youHuiLiDu) {
    // The lobby draws packs 0 to 4 and steps of 2 or 3; anything else was not written by it.
    const int last = int(salePacks.size()) - 1;
    // The sum matters for one pair only: 4 and 3 are each in range, but 7 is past the last index,
    // 6.
    if (onsale < 0 || onsale > 4 || youHuiLiDu < 2 || youHuiLiDu > 3 || onsale + youHuiLiDu > last) return {};
    return {onsale, youHuiLiDu};
}

} // namespace commerce
