/*
 * Turns a pick into a shown prize and an event: the item marks itself clicked, reveals its hidden
 * side, raises the static event for its kind with the reward, and after a player's tap also tells
 * the screen.
 */
#include "classic_scenes/pirate/gui_guess_button.h"

#include "classic/rules/pick_bonus.h"
#include "classic_scenes/pirate/gui_bonus_ui_script.h"
#include "toolkit/numbers/number_text.h"

#include <fmt/format.h>

namespace classic {

// `isSpecial` and `parentUI` must be set first: they choose the text form and the sprite, and
// setting them later changes neither.
void GUIGuessButton::Reward(float reward) {
    reward_ = reward;
    if (HiddenText)
        HiddenText->setText(isSpecial ? fmt::format("{:.1f}x", reward)
                                      : toolkit::groupedDigits(chestCoins(reward)));
    if (HiddenImage && parentUI)
        HiddenImage->sprite = isSpecial ? parentUI->SpecialHiddenImageSprite : parentUI->HiddenImageSprite;
}

void GUIGuessButton::reveal() {
    if (HiddenText) HiddenText->setEnabled(true);
    if (HiddenImage) HiddenImage->node()->setActive(true);
    if (clickEffect) clickEffect->setActive(true);
}

void GUIGuessButton::ButtonClick(bool autoClick) {
    if (clicked) return;
    if (!autoClick && !(parentUI && parentUI->canTouch)) return;
    // Set before the event goes out, so a listener that clicks this item again gets no second
    // reward.
    clicked = true;
    reveal();
    // The screen may end inside the event: keep this item's values first.
    const float reward = reward_;
    auto screen = parentUI;
    if (isSpecial)
        SpecialTouchEvent.raise(reward);
    else
        NormalTouchEvent.raise(reward);
    if (!autoClick && screen) screen->TouchByUser();
}

void GUIGuessButton::revealUnpicked() {
    reveal();
    if (MaskShadow) {
        MaskShadow->node()->setActive(true);
        MaskShadow->setEnabled(true);
    }
}

} // namespace classic
