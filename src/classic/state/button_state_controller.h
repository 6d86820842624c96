#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace classic {

// Greys out a machine button while the play state is not `Normal`: the button stops taking taps and,
// unless it has a disabled picture of its own, its caption turns grey. Goes on the bet, paytable and
// back buttons, never on spin, which has looks of its own for each state.
class ButtonStateController : public engine::Component {
public:
    // The button has its own disabled picture, so its caption colour is left alone.
    bool hasDisableSprite = false;

    void buttonEnable();
    void buttonDisable();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> caption;
};

} // namespace classic
