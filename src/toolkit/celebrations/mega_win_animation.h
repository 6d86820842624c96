#pragma once

#include "toolkit/celebrations/popping_title.h"

namespace toolkit {

// The mega-win title: its letters drop in from 350 units above one after another, then every 3 s
// they pop up in a wave with a growing shadow and a flash, followed by a white twinkle. Hiding the
// node stops the repeats; showing it again starts over. Materials carry "_brightness" and
// "_maskTint".
class MegaWinAnimation : public PoppingTitle {
public:
    // Time of the drop-in, seconds.
    float tranformDuration = 0.6f;

    // Plays the title from the start, as showing it does.
    void triggerMegaWinAnimation();
    void resetToDefault();
    void TitleTransform();
    void ZoomOutInAnimation();
    void titleLightTwinkle();

protected:
    void onEnable() override { triggerMegaWinAnimation(); }
    void onDisable() override { cancelInvoke(); }
};

} // namespace toolkit
