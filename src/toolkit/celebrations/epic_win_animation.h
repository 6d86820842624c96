#pragma once

#include "toolkit/celebrations/popping_title.h"

namespace toolkit {

// The epic-win title: every 3 s its letters pop in from nothing one after another, each with a
// growing shadow and a flash, and once the last has faded in the whole title swells to 1.3. Hiding
// the node stops the repeats. Materials carry "_Brightness".
class EpicWinAnimation : public PoppingTitle {
public:
    // The title's own node, which swells; its own unless set.
    engine::Ref<engine::Node> self;

    // Plays the title from the start, as showing it does.
    void TriggerAnimation();
    // One run of the title.
    void AnimateTitle();
    void scaleImageTogether();

protected:
    void onEnable() override;
    void onDisable() override { cancelInvoke(); }
};

} // namespace toolkit
