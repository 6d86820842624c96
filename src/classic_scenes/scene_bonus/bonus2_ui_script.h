#pragma once

#include "classic/bonus/bonus_action_behaviour.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace classic {

// A free-spin choice of a scene: 10, 7 or 5 free spins, each with its three line multipliers. Choosing
// shows the multipliers and starts the free spins at once; the screen goes when they finish.
class Bonus2UIScript : public engine::Component {
public:
    std::map<int, std::vector<int>> rateDic;
    int repeatTimes = 0;
    std::vector<int> rates;
    std::array<engine::Ref<engine::Text>, 3> ratesTexts;
    engine::Ref<engine::Node> Panel;
    engine::Ref<engine::Node> titleText;
    engine::Ref<engine::Node> rateTextPanel;
    std::shared_ptr<BonusActionBehaviour> actionBehaviour;

    // The choice of a count (bound to the choice buttons).
    void SelectRates(int times);
    void destroySelf();

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace classic
