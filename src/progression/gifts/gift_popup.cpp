#include "progression/gifts/gift_popup.h"

#include "engine/scene/world.h"
#include "progression/rewards/reward_animation_controller.h"
#include "toolkit/layout/canvas_script.h"

namespace progression {

void showRewardPopup(int amount, const std::string& where) {
    auto canvas = engine::World::current().find("Canvas");
    if (!canvas) return;
    auto script = canvas->get<toolkit::CanvasScript>();
    if (!script || !script->RewardAnimateLayer) return;
    if (auto popup = script->RewardScript.as<RewardAnimationController>()) {
        popup->GetNumber(amount);
        popup->Where = where;
    }
    // Enabling runs the popup's show sequence; a popup still up from an earlier reward starts over.
    script->RewardAnimateLayer->setActive(false);
    script->RewardAnimateLayer->setActive(true);
}

} // namespace progression
