/*
 * Switches the panel between taking part and not taking part, and shows the matching note for a
 * moment. Each switch cancels the timer and fades of the one before, restores both notes to full
 * opacity, and starts a new dismissal.
 */
#include "classic_scenes/jackpot/jackpot_ui_view_controller.h"

#include "engine/timing/tween.h"
#include "engine/ui/text.h"
#include "toolkit/animation/graphic_tweens.h"

namespace classic {

namespace {

engine::Tween fadeTo(const engine::Ref<engine::Graphic>& graphic, float alpha, float seconds) {
    return toolkit::tweenAlpha(graphic, alpha, seconds);
}

} // namespace

void JackpotUIViewController::stopFades() {
    for (auto& t : fades_)
        t.kill();
    fades_.clear();
}

void JackpotUIViewController::UpdateUIForSituation(bool enable) {
    if (background) background->sprite = enable ? enableSprite : disableSprite;
    // Kept so that `checkJackpot` can replay the current state along with its note.
    lastSituation = enable;
    // Without this, a note shown at 0 s, replaced, and shown again at 1 s would be faded by its
    // first timer at 1.5 s, after only half a second.
    stopAllRoutines();
    stopFades();
    // A dialog cut short mid-fade starts fully visible next time.
    for (const auto& dialog : {EnableDialog, DisableDialog}) {
        if (!dialog) continue;
        for (auto& g : dialog->getAllInChildren<engine::Graphic>(true))
            g->setAlpha(1);
    }
    if (DisableDialog) DisableDialog->setActive(!enable);
    if (EnableDialog) EnableDialog->setActive(enable);
    if (ScoreShadow) ScoreShadow->setActive(!enable);
    run(dismiss(enable ? EnableDialog : DisableDialog));
}

engine::Routine JackpotUIViewController::dismiss(engine::Ref<engine::Node> dialog) {
    co_await engine::wait(dialogStaySeconds);
    // The note may have been destroyed or hidden during the wait.
    if (!dialog || !dialog->activeSelf()) co_return;
    auto image = dialog->get<engine::Image>();
    for (auto& text : dialog->getAllInChildren<engine::Text>(true))
        fades_.push_back(fadeTo(engine::Ref<engine::Graphic>(text), 0, dialogFadeSeconds));
    // Without an image there is no fade whose end could hide the note, so it is hidden at once.
    if (!image) {
        dialog->setActive(false);
        co_return;
    }
    fades_.push_back(
        fadeTo(engine::Ref<engine::Graphic>(image), 0, dialogFadeSeconds).onComplete([this, dialog, image] {
            if (dialog) dialog->setActive(false);
            fades_.push_back(fadeTo(engine::Ref<engine::Graphic>(image), 1, 0.1f));
            for (auto& text : dialog->getAllInChildren<engine::Text>(true))
                fades_.push_back(fadeTo(engine::Ref<engine::Graphic>(text), 1, 0.02f));
        }));
}

} // namespace classic
