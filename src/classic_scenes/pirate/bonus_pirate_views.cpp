/*
 * Times the two overlays of the pirate bonus and passes control back to the screen when they are
 * done. The welcome view shows its bubbles in turn, on a timer or faster when they are tapped, and
 * then allows picking. The result view shows the sum, then the payout, shrinks and calls Dismiss
 * on the screen. Both destroy their own node at the end, so their delayed callbacks test a
 * reference before using it.
 */
#include "classic_scenes/pirate/bonus_pirate_views.h"

#include "classic_scenes/pirate/bonus_pirate_ui.h"
#include "engine/timing/tween_node.h"
#include "frame/language_service.h"
#include "toolkit/animation/graphic_tweens.h"

#include <fmt/format.h>

namespace classic {

namespace {

constexpr float bubbleCloseSeconds = 0.5f;
constexpr float nextBubbleSeconds = 0.5f;

} // namespace

void BonusPirateWelcomeView::onStart() {
    run(showBubbles());
}

engine::Routine BonusPirateWelcomeView::showBubbles() {
    co_await engine::wait(firstSeconds);
    for (std::size_t k = 0; k < gos.size(); ++k) {
        // A tap on the bubble before may already have brought this one up through nextBubble.
        if (gos[k] && !gos[k]->activeSelf()) gos[k]->setActive(true);
        co_await engine::wait(bubbleSeconds);
    }
    openPicking();
}

// Reached from the timer or from closing the last bubble, whichever is first. Destroying the node
// keeps the other path out, as its callback finds no view.
void BonusPirateWelcomeView::openPicking() {
    if (adHereUI) adHereUI->canTouch = true;
    owner().destroy();
}

void BonusPirateWelcomeView::CloseCurrentView(int index) {
    // The flag is set at the first tap, so a second tap during the closing tween starts nothing.
    if (index < 0 || index >= int(rtsDismissFlag.size()) || rtsDismissFlag[std::size_t(index)]) return;
    rtsDismissFlag[std::size_t(index)] = 1;
    auto self = engine::Ref<BonusPirateWelcomeView>(this);
    auto rect = std::size_t(index) < rts.size() ? rts[std::size_t(index)] : engine::Ref<engine::Node>();
    auto closed = [self, index] {
        if (!self) return;
        // The number of flags decides which bubble is last: with two, closing bubble 0 brings up
        // the next after half a second and closing bubble 1 opens the picking.
        if (index < int(self->rtsDismissFlag.size()) - 1) {
            self->invoke("nextBubble", nextBubbleSeconds, [self, index] {
                const auto next = std::size_t(index + 1);
                if (self && next < self->gos.size() && self->gos[next]) self->gos[next]->setActive(true);
            });
        } else {
            self->openPicking();
        }
    };
    if (rect)
        engine::tween::scale(rect, 0.f, bubbleCloseSeconds).ease(engine::Ease::InBack).onComplete(closed);
    else
        closed();
}

void BonusPirateResultView::onStart() {
    rt = engine::Ref<engine::Node>(owner());
    run(present());
}

engine::Routine BonusPirateResultView::present() {
    co_await engine::wait(0.5f);
    if (!adHereUI) co_return;
    if (winText) winText->setEnabled(true);
    if (coinText) {
        // The multiplier is rounded for display while the payout uses the full value: 2.26 shows
        // as 2.3.
        coinText->setText(fmt::format("{} x {:.1f}", adHereUI->WinCount(), adHereUI->ResultMultiple()));
        coinText->setEnabled(true);
    }
    co_await engine::wait(1);
    // The screen is tested again because it may have gone during the wait.
    if (resultText && adHereUI) {
        const auto coins = frame::Language::LanguageService::Instance().GetStringByKey("coins", "coins");
        resultText->setText(fmt::format("{}<size=15> {}</size>", adHereUI->payout(), coins));
        resultText->setEnabled(true);
    }
    if (gc)
        engine::tween::sequence(gc->node())
            .append(toolkit::tweenAlpha(gc, 0.3f, 0.5f))
            .append(toolkit::tweenAlpha(gc, 1, 0.25f));
    if (resultRT)
        engine::tween::sequence(resultRT)
            .append(engine::tween::scale(resultRT, 1.3f, 0.5f))
            .append(engine::tween::scale(resultRT, 1.f, 0.25f).ease(engine::Ease::OutBack));
    co_await engine::wait(2.5f);
    if (markToDestroy) co_return;
    markToDestroy = true;
    auto self = engine::Ref<BonusPirateResultView>(this);
    engine::tween::scale(rt, 0.f, 0.4f).ease(engine::Ease::InBack).onComplete([self] {
        if (!self) return;
        // Dismiss comes before the destroy, while the reference to the screen can still be read
        // from this view.
        if (auto screen = self->adHereUI) screen->Dismiss();
        self->owner().destroy();
    });
}

} // namespace classic
