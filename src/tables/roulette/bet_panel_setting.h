#pragma once

#include "tables/common/chip_panel_setting.h"
#include "tables/roulette/bet_button.h"

namespace tables {

// The roulette chip panel: six chip buttons and the all-in button.
class BetPanelSetting final : public ChipPanelSetting<BetPanelSetting, BetButton, 6> {
public:
    // The chip values of the room chosen in the room picker; the first decides the high-stakes
    // task, the last is the table limit.
    static ChipSet& BetButtonInfo() {
        static ChipSet values{10, 50, 100, 500, 1000, 5000};
        return values;
    }
};

} // namespace tables
