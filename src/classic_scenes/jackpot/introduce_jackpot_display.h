#pragma once

#include "classic_scenes/jackpot/ui_notification_banner.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace classic {

class JackPotManager;

// The jackpot bar of a lobby carousel card: the ticker of the machine the card shows, behind the
// card's other parts. The card switches it with `updateJackpot` whenever it shows another machine.
class IntroduceJackpotDisplay : public engine::Component {
public:
    static constexpr const char* barTemplatePrefix = "prefab/NewSlot/VerticalJackpotPool_";
    static constexpr float barScale = 1.3f;
    // A tab across the card's top edge: the card's body fills the whole card, so a bar behind it
    // would never be seen.
    static constexpr engine::Vec2 barPosition{0, 6};

    bool useNewSlotJackpotTexture = false;
    int selectTheme = 0;
    std::string SlotID;
    std::string bannerStyle;
    engine::Ref<UINotificationBanner> jackpotBar;
    engine::Ref<JackPotManager> manager;

    // Shows the bar of that machine (id "0" or a machine without a jackpot: none).
    void updateJackpot(const std::string& id, const std::string& style);
    void destroyBar();
    // Whether a total bet on the card would take part in the jackpot.
    bool canJoinForBet(std::int64_t bet) const;
    // Unbinds the bar from its manager.
    void OnDestory();

protected:
    void onDisable() override;
    void onDestroy() override { OnDestory(); }

private:
    void setup();
    engine::Routine delaySetup();
};

} // namespace classic
