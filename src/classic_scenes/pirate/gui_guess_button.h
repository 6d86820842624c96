#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace classic {

class GUIBonusUIScript;

// One item of a pick-bonus screen: a cover over a hidden prize, a coin amount or a multiplier. A pick
// reveals it and tells every open screen through the two static events.
class GUIGuessButton : public engine::Component {
public:
    using GUIGuessButtonActionDelegate = engine::Event<float>;
    // Raised with the reward when a multiplier item or a coin item is revealed.
    static inline GUIGuessButtonActionDelegate SpecialTouchEvent;
    static inline GUIGuessButtonActionDelegate NormalTouchEvent;

    engine::Ref<engine::Image> MaskImage;
    // Dims an item the player did not pick when all are shown at the end.
    engine::Ref<engine::Image> MaskShadow;
    engine::Ref<engine::Text> HiddenText;
    engine::Ref<engine::Image> HiddenImage;
    engine::Ref<engine::Node> clickEffect;

    engine::Ref<GUIBonusUIScript> parentUI;
    bool isSpecial = false;
    bool clicked = false;

    float Reward() const { return reward_; }
    // Stores the reward and writes the hidden side: "1.5x" for a multiplier, the whole coins otherwise.
    void Reward(float reward);

    // A pick: by the player's tap (autoClick false, only while the screen takes picks) or by the
    // screen itself.
    void ButtonClick(bool autoClick);
    // Shows the hidden side without counting a pick (the end of the bonus).
    void revealUnpicked();

private:
    void reveal();

    float reward_ = 0;
};

} // namespace classic
