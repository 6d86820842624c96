#pragma once

#include "tables/baccarat/bjl_bet_button.h"
#include "tables/common/chip_panel_setting.h"

namespace tables {

// The baccarat chip panel: five chip buttons and the all-in button.
class BJLBetPanelSetting final : public ChipPanelSetting<BJLBetPanelSetting, BJLBetButton, 5> {
public:
    // The chip values of the room chosen in the room picker; the last is the table limit.
    static ChipSet& BetButtonInfo() {
        static ChipSet values{50, 100, 500, 1000, 10'000};
        return values;
    }
};

} // namespace tables
