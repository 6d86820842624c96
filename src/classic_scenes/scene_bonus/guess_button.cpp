/*
 * Lets a covered button be picked once and books the result on its screen. `Reward` fills the
 * hidden side; `clickBtn` lifts the cover, updates the screen's stop count or collected value, and
 * then raises the shared event.
 */
#include "classic_scenes/scene_bonus/guess_button.h"

#include "classic_scenes/scene_bonus/bonus_ui_script.h"
#include "classic_scenes/scene_bonus/scene_bonus_rules.h"

#include <string>

namespace classic {

void GuessButton::onStart() {
    if (HiddenImage) HiddenImage->setActive(false);
    if (HiddenText) HiddenText->setActive(false);
}

void GuessButton::Reward(int value) {
    reward_ = value;
    isSpecial = value == 0;
    if (!MaskImage) {
        MaskImage = owner().get<engine::Image>();
        if (MaskImage && parentUI) MaskImage->sprite = parentUI->MaskImageSprite;
    }
    if (isSpecial) {
        if (auto image = HiddenImage ? HiddenImage->get<engine::Image>() : engine::Ref<engine::Image>();
            image && parentUI)
            image->sprite = parentUI->HiddenImageSprite;
    } else {
        showValue();
    }
}

void GuessButton::showValue() {
    if (auto text = HiddenText ? HiddenText->get<engine::Text>() : engine::Ref<engine::Text>())
        text->setText(reward_ == doublePick ? std::string("Double") : std::to_string(reward_));
}

void GuessButton::clickBtn() {
    // The enabled cover doubles as the not-yet-picked flag; a button without a cover can't be
    // picked.
    if (!MaskImage || !MaskImage->enabled()) return;
    MaskImage->setEnabled(false);
    auto screen = parentUI;
    if (isSpecial) {
        if (HiddenImage) HiddenImage->setActive(true);
        // Counted before the event, so a `SpecialTouch` listener reads a count that includes this
        // stop.
        if (screen) screen->LostCount(screen->LostCount() + 1);
        SpecialTouch.raise();
        return;
    }
    if (HiddenText) HiddenText->setActive(true);
    if (screen) screen->WinCount(collectedAfterPick(screen->WinCount(), reward_, screen->LostCount()));
    NormalTouch.raise();
}

void GuessButton::doubleReward() {
    // A stop pick holds 0 and so stays at 0.
    reward_ *= 2;
    showValue();
}

} // namespace classic
