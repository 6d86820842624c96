#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "tables/baccarat/bjl_bet_button.h"

#include <array>
#include <cstdint>

namespace tables {

// The chip panel of the baccarat table: the room's five chip buttons, smallest first, and the
// all-in button. Buttons the player cannot afford hide; while any is hidden the all-in button shows,
// worth the player's coins.
class BJLBetPanelSetting : public engine::Component {
public:
    using ChipSet = std::array<std::int64_t, 5>;

    // The chip values of the room chosen in the room picker; the last is the table limit.
    static ChipSet& BetButtonInfo() {
        static ChipSet values{50, 100, 500, 1000, 10'000};
        return values;
    }

    std::array<engine::Ref<BJLBetButton>, 5> AllBetButtons;
    engine::Ref<engine::Node> allIn;
    engine::Ref<engine::Text> minText, maxText;

    void SetupButton();
    void UpdateButton();

    static constexpr float allInSeconds = 0.5f;

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace tables
