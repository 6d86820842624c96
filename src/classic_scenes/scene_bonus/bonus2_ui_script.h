#pragma once

#include "classic/bonus/bonus_action_behaviour.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace classic {

class slotMachine;

// A free-spin choice of a scene: 10, 7 or 5 free spins, each with its three line multipliers. Choosing
// shows the multipliers, hands them to the wild count shared with the steering (`SlotTwoWilds`) and
// starts the free spins at once; after every settlement the wild indicators and the multiplier in
// force follow that count. The screen goes when the free spins finish.
class Bonus2UIScript : public engine::Component {
public:
    std::map<int, std::vector<int>> rateDic;
    int repeatTimes = 0;
    std::vector<int> rates;
    std::array<engine::Ref<engine::Text>, 3> ratesTexts;
    engine::Ref<engine::Node> Panel;
    engine::Ref<engine::Node> titleText;
    engine::Ref<engine::Node> rateTextPanel;
    // The wild indicators: none for no wild, the first two for one, all four for two or more.
    std::array<engine::Ref<engine::Node>, 4> nanguatou;
    std::shared_ptr<BonusActionBehaviour> actionBehaviour;

    // The choice of a count (bound to the choice buttons).
    void SelectRates(int times);
    // Shows the indicators for the shared wild count and turns the multiplier in force red.
    void setBetMultiple();
    void destroySelf();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Ref<slotMachine> machine_;
    std::optional<engine::Event<>::Id> wildCheck_;
};

} // namespace classic
