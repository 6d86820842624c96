#pragma once

#include "classic/bonus/bonus_action_behaviour.h"
#include "engine/scene/node.h"

#include <string>

namespace classic {

// A bonus that is a screen of its own (the pick bonus): starting it puts the screen's template under
// "Canvas"; the screen runs by itself and removes itself when it is done.
class ShowUIBehaviour : public BonusActionBehaviour {
public:
    explicit ShowUIBehaviour(std::string destination) : DestinationUI(std::move(destination)) {}

    std::string DestinationUI;
    engine::Ref<engine::Node> DisplayedUI;

    // When the screen cannot be made, the machine goes back to `Normal` so it stays playable.
    void StartBonus() override;
    void FinishBonus() override;
};

} // namespace classic
