#pragma once

#include "classic_scenes/jackpot/ui_notification_banner.h"
#include "engine/scene/component.h"

#include <string>

namespace classic {

class AllJackpotController;
class JackPotManager;

// The jackpot tab of a lobby machine button: a small ticker of the machine's pools over the
// button's top edge, set up 1.5 s after the lobby starts.
class SlotButtonManager : public engine::Component {
public:
    static constexpr float setupDelaySeconds = 1.5f;

    bool useNewSlotJackpotTexture = false;
    int selectTheme = 0;
    float targetPosition_x = 0;
    float targetPosition_y = 0;
    float barScale = 1;
    engine::Ref<AllJackpotController> ajc;
    std::string SlotID;
    std::string bannerStyle;
    engine::Ref<UINotificationBanner> jackpotBar;
    engine::Ref<JackPotManager> manager;

    void OnDestory();

protected:
    void onStart() override;
    void onDestroy() override { OnDestory(); }

private:
    engine::Routine setup();
};

// Gives a lobby machine button its jackpot tab.
void addMachineJackpotBar(engine::Ref<engine::Node> button, const std::string& slotID,
                          const std::string& bannerStyle);

} // namespace classic
