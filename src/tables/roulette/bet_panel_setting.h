#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>

namespace tables {

class BetButton;

// The roulette chip panel: the room's six chip buttons, smallest first, and the all-in button.
// Buttons the player cannot afford hide; while any is hidden and the player has a coin, the all-in
// button shows.
class BetPanelSetting : public engine::Component {
public:
    using ChipSet = std::array<std::int64_t, 6>;

    // The chip values of the room chosen in the room picker; the last is the table limit.
    static ChipSet& BetButtonInfo() {
        static ChipSet values{10, 50, 100, 500, 1000, 5000};
        return values;
    }

    std::array<engine::Ref<BetButton>, 6> AllBetButtons;
    engine::Ref<engine::Node> allIn;
    engine::Ref<engine::Text> minText, maxText;

    void SetupButton();
    void UpdateButton();

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace tables
