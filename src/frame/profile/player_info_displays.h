#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace frame {

// Two older one-shot displays of the profile: the coins, the level and the experience as the fill
// of a mask, shown at once when asked, with no animation and no listening. Nothing places them.

// Its level text reads "LV" and the number.
class PlayerDataController : public engine::Component {
public:
    engine::Ref<engine::Image> levelMask;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> moneyDisplay;

    void updateLevelDisplay();
};

// Its level text reads "LV:" and the number.
class HomePagePlayerdataAccess : public engine::Component {
public:
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Image> levelMask;
    engine::Ref<engine::Text> LevelText;

    void updatePlayerInfo();
};

} // namespace frame
