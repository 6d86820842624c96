/*
 * Dresses the machine scene: loads the theme's sprite set, places the logo and the payline
 * indicator, and supplies the reel measurements through geometry().
 */
#include "reels3_themes_bonus/america_flag/america_flag_appearence.h"

#include "reels3/sprite_array_image_replacement.h"

namespace reels3::america_flag {

AmericaFlagAppearence::AmericaFlagAppearence() {
    NeedReplaceBtnUI = true;
}

void AmericaFlagAppearence::SetupViewAppearence() {
    // This fills the static set shared by all SpriteArrayImageReplacement components, so it
    // replaces whichever theme's set was there before.
    SpriteArrayImageReplacement::LoadTargetSprite(world(),
                                                  SpriteArrayImageReplacement::AmericaFlagUISpritePath);
    addMachineLogo(logoPath, {500, 86});
    if (auto indicator = addToMiddle(paylineNumberIndicator))
        indicator->setAnchoredPosition(indicatorPosition);
    // The payline numbers show over the reels' edges.
    if (auto parent = middle()) parent->setAsLastSibling();
    SetupDecoration();
}

const ReelGeometry& AmericaFlagAppearence::geometry() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The halo positions run from left to right.
    static const ReelGeometry g{
        .frameOffsets = {{48.68f, -4.75f}, {2.3f, -4.75f}, {-45.3f, -4.75f}},
        .frameSize = {293.22f, 415.88f},
        .haloPositions = {{-293.4f, -3.8f}, {3.2f, -3.8f}, {299.5f, -3.8f}},
        .haloSize = {336.12f, 488.9f},
        .bigHaloPosition = {2, -4},
        .bigHaloSize = {928.22f, 487.96f},
        .showsPayline = false,
    };
    return g;
}

} // namespace reels3::america_flag
