/*
 * Shows the player's coins as grouped digits, once at start and again at each money update. The
 * subscription made at start is taken back on destruction, so the profile does not keep calling a
 * counter that is gone.
 */
#include "tables/common/table_coin_counter.h"

#include "frame/player_data.h"
#include "toolkit/numbers/number_text.h"

namespace tables {

void TableCoinCounter::onStart() {
    auto profile = frame::PlayerData::Instance();
    profile->updateMoneyUI.add(this, &TableCoinCounter::show);
    // Subscribing alone would leave the label unchanged until the next update, so the current
    // amount is shown at once.
    show(profile->Money());
}

void TableCoinCounter::onDestroy() {
    if (auto profile = frame::PlayerData::Instance())
        profile->updateMoneyUI.remove(this, &TableCoinCounter::show);
}

void TableCoinCounter::show(std::int64_t coins) {
    if (label) label->setText(toolkit::groupedDigits(coins));
}

} // namespace tables
