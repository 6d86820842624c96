#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace classic {

class BonusUIScript;

// A pick button of the scene pick games: a cover over a stop picture or a value.
class GuessButton : public engine::Component {
public:
    using GuessButtonDelegate = engine::Event<>;
    // Raised after a stop pick and after any other pick; shared by every button.
    static inline GuessButtonDelegate SpecialTouch;
    static inline GuessButtonDelegate NormalTouch;

    engine::Ref<BonusUIScript> parentUI;
    bool isSpecial = false;
    // The cover: the button's own image unless set.
    engine::Ref<engine::Image> MaskImage;
    engine::Ref<engine::Node> HiddenImage;
    engine::Ref<engine::Node> HiddenText;

    int Reward() const { return reward_; }
    // Stores the value and fills the hidden side: the stop picture, "Double" or the number.
    void Reward(int value);

    // The pick (bound to the button).
    void clickBtn();
    // The value doubles, and its text with it.
    void doubleReward();

protected:
    void onStart() override;

private:
    void showValue();

    int reward_ = 0;
};

} // namespace classic
