/*
 * Runs the win celebration on timers. startVictoryBoard opens the template if needed, finds the
 * board through the reference kept by onAwake, hands it the win, the level and a continuation, and
 * schedules StartAnimation. That shows the board and leads to DoFinishAction, by a plain timer or
 * after the coin number's slide. EndAnimation only hides and silences, so closing the board early
 * leaves the continuation waiting for its own timer.
 */
#include "reels3/victor_animation_controller.h"

#include "reels3/game_event_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"

#include <algorithm>

namespace reels3 {
namespace {
engine::Ref<VictorAnimationController>& current() {
    static engine::Ref<VictorAnimationController> cached;
    return cached;
}
} // namespace

engine::Ref<VictorAnimationController> VictorAnimationController::Instance() {
    return current();
}

void VictorAnimationController::onAwake() {
    current() = engine::Ref<VictorAnimationController>(this);
}

void VictorAnimationController::onStart() {
    // Indexed by level + 1, because level -1 has an entry too: it plays source 0, and level 2
    // plays sources 1, 3 and 5.
    levelMusicList = {{0}, {1, 2}, {1, 3, 4}, {1, 3, 5}};
    // The resting place has to be read before the first slide, which moves this same node to
    // slideFromX.
    if (winCoinsNumberRT) restingX_ = winCoinsNumberRT->anchoredPosition().x;
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &VictorAnimationController::EndAnimation);
}

void VictorAnimationController::onDestroy() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &VictorAnimationController::EndAnimation);
    // Cleared only if it still points here, so a board that awoke later keeps its place.
    if (current().get() == this) current() = {};
}

void VictorAnimationController::victoryType(int level) {
    // Level 5 becomes 2 and level -4 becomes -1.
    vl_ = std::clamp(level, -1, topLevel);
}

void VictorAnimationController::addFinishAction(std::function<void()> action) {
    if (!action) return;
    if (!AnimationDidFinishEvent) {
        AnimationDidFinishEvent = std::move(action);
        return;
    }
    // The old chain is wrapped in a new function, so actions added as a, b, c run in that order
    // from one call.
    AnimationDidFinishEvent = [first = std::move(AnimationDidFinishEvent), second = std::move(action)] {
        first();
        second();
    };
}

void VictorAnimationController::StartAnimation() {
    canBreakAnimation = false;
    // Taps are ignored until this fires, 1.5 s after the start.
    invoke("setCanBreakAnimation", breakableAfter, [this] { canBreakAnimation = true; });
    const bool sound = frame::PlayerData::Instance()->SoundOn();
    if (sound && std::size_t(vl_ + 1) < levelMusicList.size())
        for (int index : levelMusicList[std::size_t(vl_ + 1)])
            if (index >= 0 && index < int(music.size()) && music[std::size_t(index)])
                music[std::size_t(index)]->play();
    // Without a board nothing is shown; the wait is just longer when a sound was started.
    // Returning here keeps the longer finish timer below from being set as well.
    if (vl_ < 0) {
        invoke("DoFinishAction", sound ? 1.5f : 0.5f, &VictorAnimationController::DoFinishAction);
        return;
    }
    if (MainObject) MainObject->setActive(true);
    if (coinsObject) coinsObject->setActive(true);
    for (std::size_t i = 0; i < victoryTitleObjects.size(); ++i)
        if (victoryTitleObjects[i]) victoryTitleObjects[i]->setActive(int(i) == vl_);
    if (winCoinsNumberRT) {
        winCoinsNumberRT->setAnchoredPosition({slideFromX, winCoinsNumberRT->anchoredPosition().y});
        engine::tween::anchorPosX(winCoinsNumberRT, restingX_, slideSeconds).ease(ease).onComplete([this] {
            invoke("DoFinishAction", finishAfterSlide, &VictorAnimationController::DoFinishAction);
        });
    } else {
        // With no number node to slide, the timer covers the same time: 1 + 1.2 = 2.2 s.
        invoke("DoFinishAction", slideSeconds + finishAfterSlide, &VictorAnimationController::DoFinishAction);
    }
    if (winCoinsNumberText) {
        // The callback holds its own copy of the reference rather than `this`, and tests it again
        // because the text may be gone when the count ends.
        auto number = winCoinsNumberText;
        number->ShowNumberWithAnimation(
            winMoney_,
            [number] {
                if (!number) return;
                auto rt = number->node();
                auto nudge = engine::tween::sequence(rt);
                nudge.append(engine::tween::anchorPosX(rt, 0.01f, 0.02f));
                nudge.append(engine::tween::anchorPosX(rt, 0, 0.02f));
            },
            true, 30, 5);
    }
}

void VictorAnimationController::breakAnimation() {
    if (canBreakAnimation && vl_ >= 0) EndAnimation();
}

void VictorAnimationController::EndAnimation() {
    for (auto& title : victoryTitleObjects)
        if (title) title->setActive(false);
    if (MainObject) MainObject->setActive(false);
    for (auto& source : music)
        if (source) source->stop();
}

void VictorAnimationController::DoFinishAction() {
    // The event is emptied before the call, so the chain runs once and an action that queues a new
    // continuation does not have it wiped.
    if (auto action = std::exchange(AnimationDidFinishEvent, nullptr)) action();
}

void startVictoryBoard(std::int64_t win, int level, std::function<void()> done, float delay) {
    using frame::GUIView;
    // A board that is already open is used again, so repeated wins do not stack up views.
    if (!GUIView::ContainView(VictorAnimationController::templatePath))
        GUIView::AddSubview(VictorAnimationController::templatePath,
                            GUIView::Display("Canvas", VictorAnimationController::templatePath, 0, false,
                                             engine::Ease::Linear, false, true));
    auto board = VictorAnimationController::Instance();
    if (!board) {
        // Without a board the celebration is skipped, so the flow never waits on nothing.
        if (done) done();
        return;
    }
    // Over whatever else shows on the canvas, such as a closing bonus game.
    board->owner().setAsLastSibling();
    board->WinMoney(win);
    board->victoryType(level);
    // If an earlier continuation is still waiting, `done` is chained behind it instead of
    // replacing it.
    board->addFinishAction(std::move(done));
    board->invoke("StartAnimation", delay, &VictorAnimationController::StartAnimation);
}

} // namespace reels3
