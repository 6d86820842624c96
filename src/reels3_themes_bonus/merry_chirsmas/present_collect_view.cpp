/*
 * Keeps a gift count per bet index in the persistent data, shows it as a bar and flies gifts into
 * it. For a flight, UpdateFinishAction and UpdateTotalMoveObject come first, then one
 * MoveGameobject per gift; each ends in land(), and the last landing either runs the continuation
 * or hands it to the animation controller and starts the bonus. `currentGiftBox_` is the count on
 * show, while the stored one may already include gifts still to land or have the bonus's share
 * taken off.
 */
#include "reels3_themes_bonus/merry_chirsmas/present_collect_view.h"

#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_rules.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_symbol_entity_manager.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_bottom_bar_controller.h"
#include "reels3_themes_bonus/bonus_tables.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "toolkit/animation/graphic_tweens.h"

namespace reels3::merry_chirsmas {

engine::Ref<presentCollectView> presentCollectView::Instance() {
    return mIns;
}

std::string presentCollectView::keyFor(int betIndex) {
    return storedCountKey + std::to_string(betIndex);
}

int presentCollectView::storedCount(int betIndex) {
    return frame::GUIPersistenceData::GetInt(keyFor(betIndex), 0);
}

int presentCollectView::currentBetIndex() {
    auto bar = GUIBottomBarController::Instance();
    return bar ? bar->curBetIdx() : 0;
}

void presentCollectView::onStart() {
    mIns = engine::Ref<presentCollectView>(this);
    if (auto hub = GameEventHandler::Instance())
        hub->onBetIndexChange.add(this, &presentCollectView::changeCurrentGiftBoxNumberWhenBetIdxchange);
    if (!triggerBonusAudio) triggerBonusAudio = get<engine::AudioSource>();
    if (auto symbols = MerryChirsmasSymbolEntityManager::Instance())
        giftBoxNumberToTriggerBonus = symbols->giftBoxNumberToTriggerBonus;
    // Follows the reading of the trigger number, from which the bar's fill is computed.
    InitCurrentGiftBox();
}

void presentCollectView::onDestroy() {
    if (auto hub = GameEventHandler::Instance())
        hub->onBetIndexChange.remove(this, &presentCollectView::changeCurrentGiftBoxNumberWhenBetIdxchange);
}

// The view is updated before the field is set because updateView compares the new count with the
// old one. Reaching the trigger number here starts the bonus, so code that only wants to show a
// count writes the field directly.
void presentCollectView::currentGiftBox(int value) {
    updateView(value);
    currentGiftBox_ = value;
    frame::GUIPersistenceData::SetInt(keyFor(currentBetIndex()), value);
    if (value >= giftBoxNumberToTriggerBonus) TriggerBonusGame();
}

void presentCollectView::updateView(int value) {
    if (!giftCollectProgress) return;
    // A falling count refills from empty instead of draining: from 5 to 2 the bar jumps to zero
    // and grows to the fill for 2.
    if (value < currentGiftBox_) giftCollectProgress->setFillAmount(0);
    // Stops the running fill, or two tweens would write the bar at once.
    fillTween_.kill();
    auto bar = giftCollectProgress;
    fillTween_ = engine::tween::value<float>(
        *bar, bar->fillAmount(), fillFor(value, giftBoxNumberToTriggerBonus), 0.5f, [bar](float v) {
            if (bar) bar->setFillAmount(v);
        });
}

// Bypasses the setter, so a full stored count does not open the bonus while the scene loads; the
// next settle at that bet starts it.
void presentCollectView::InitCurrentGiftBox() {
    currentGiftBox_ = storedCount(currentBetIndex());
    updateView(currentGiftBox_);
}

// The argument is not used: the index comes from the bottom bar, which must already hold the new
// bet when this runs.
void presentCollectView::changeCurrentGiftBoxNumberWhenBetIdxchange(int /*newbet*/) {
    const int count = storedCount(currentBetIndex());
    updateView(count);
    currentGiftBox_ = count;
    frame::GUIPersistenceData::SetInt(keyFor(currentBetIndex()), count);
}

void presentCollectView::UpdateFinishAction(std::function<void()> complete) {
    BoxMoveFinishAction = std::move(complete);
}

void presentCollectView::UpdateTotalMoveObject(int total) {
    totalMoveBox = total;
    currentMovedBox = 0;
}

namespace {
// Moves a node under another keeping its centre on screen, centred on its own anchors.
void reparentCentred(const engine::Ref<engine::Node>& node, const engine::Ref<engine::Node>& parent) {
    const auto corners = node->worldCorners();
    const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    node->setParent(parent, true);
    node->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->setPivot({0.5f, 0.5f});
    // Set last, since new anchors and pivot can shift the node; with the pivot in the middle, its
    // world position is the centre measured above.
    node->setWorldPosition(centre);
}
} // namespace

void presentCollectView::TransformGift(engine::Ref<engine::Node> gift) {
    if (!gift || !BoxMovePanel || gift->parent() == BoxMovePanel) return;
    reparentCentred(gift, BoxMovePanel);
    if (auto image = gift->get<engine::Image>()) image->material = nullptr;
}

void presentCollectView::MoveGameobject(engine::Ref<engine::Node> gift) {
    // A gift that is gone still counts, so the flight always ends.
    if (!gift) {
        land();
        return;
    }
    if (BoxMovePanel && gift->parent() != BoxMovePanel) reparentCentred(gift, BoxMovePanel);
    auto image = gift->get<engine::Image>();
    if (!image) {
        land();
        return;
    }
    image->material = nullptr;
    MoveBox(image);
}

void presentCollectView::MoveBox(engine::Ref<engine::Image> box) {
    auto node = box->node();
    const float upY = node->anchoredPosition().y + 120;
    engine::Ref<presentCollectView> self(this);
    engine::tween::anchorPosY(node, upY, 0.2f).onComplete([self, box, node] {
        if (!self) return;
        if (!node) {
            self->land();
            return;
        }
        engine::tween::anchorPos(node, {self->destnation.x, self->destnation.y}, 0.3f)
            .ease(self->curve)
            .onComplete([self] {
                if (self) self->land();
            });
        // Scaling runs beside the 0.3 s move: up to 1.3k in 0.1 s, then to 0.4 of that, 0.52k, in
        // 0.3 s. The fade starts 0.1 s after the landing, which does not wait for it.
        const float k = node->localScale().x;
        engine::tween::scale(node, engine::Vec3{1.3f * k, 1.3f * k, 1}, 0.1f).onComplete([box, node] {
            if (!node) return;
            const float k2 = node->localScale().x;
            engine::tween::scale(node, engine::Vec3{0.4f * k2, 0.4f * k2, 1}, 0.3f).onComplete([box] {
                if (box) toolkit::tweenAlpha(box, 0, 0.1f);
            });
        });
    });
}

// With 6 on show, a trigger number of 8 and three gifts, the first two landings only count; the
// third makes 9 and starts the bonus.
void presentCollectView::land() {
    ++currentMovedBox;
    if (currentMovedBox != totalMoveBox) return;
    const int sum = currentGiftBox_ + totalMoveBox;
    if (sum < giftBoxNumberToTriggerBonus) {
        currentGiftBox(sum);
        if (auto action = std::exchange(BoxMoveFinishAction, nullptr)) action();
        return;
    }
    // The setter below can open the bonus game at once, so the continuation has to be handed over
    // before it.
    handOverToBonus();
    currentGiftBox(sum);
}

void presentCollectView::handOverToBonus() {
    auto animation = MerryChirsmasAnimationController::Instance();
    if (!BoxMoveFinishAction || !animation) return;
    engine::Ref<presentCollectView> self(this);
    // The exchange empties the field, so a second hand-over registers nothing and the continuation
    // runs once.
    animation->addFinishAction([pending = std::exchange(BoxMoveFinishAction, nullptr), self] {
        pending();
        if (self) self->resetProcessView();
    });
}

void presentCollectView::SetBonusGameFinishAction() {
    handOverToBonus();
}

void presentCollectView::TriggerBonusGame() {
    auto animation = MerryChirsmasAnimationController::Instance();
    if (!animation) return;
    if (!soundIsOn()) {
        animation->BonusGame();
        return;
    }
    playTriggerBonusAudio();
    if (smallBell) {
        auto bell = smallBell;
        engine::tween::punchRotation(bell, {0, 0, 20}, 0.5f, 10, 0.5f).onComplete([bell] {
            if (bell) engine::tween::punchRotation(bell, {0, 0, 15}, 0.5f, 10, 0.4f).delay(1.1f);
        });
    }
    // The bell's two swings end after 0.5 + 1.1 + 0.5 = 2.1 s, within this delay.
    animation->invoke("BonusGame", triggerDelay, [animation] {
        if (animation) animation->BonusGame();
    });
}

void presentCollectView::playTriggerBonusAudio() {
    if (!soundIsOn() || !triggerBonusAudio) return;
    auto audio = triggerBonusAudio;
    audio->play();
    // Fading in for 0.5 s, holding for 2.2 s and fading out for 0.2 s makes 2.9 s, equal to
    // `triggerDelay`, so the sound ends as the wheel opens.
    audio->fadeVolume(0.7f, 0.5f).onComplete([audio] {
        if (audio) audio->fadeVolume(0, 0.2f).delay(2.2f);
    });
}

void presentCollectView::resetProcessView() {
    currentGiftBox(remainderAfterBonus(currentGiftBox_, giftBoxNumberToTriggerBonus));
}

// Leaves `currentGiftBox_` alone, because land() adds the same gifts to it later: 6 on show and 2
// arriving store 8 now, and the landing writes 8 again. Raising the field here would count them
// twice.
void presentCollectView::storeArriving(int gifts) {
    if (gifts > 0) frame::GUIPersistenceData::SetInt(keyFor(currentBetIndex()), currentGiftBox_ + gifts);
}

// The field keeps the full count, from which resetProcessView works out the same remainder;
// lowering it here would take the bonus's share off twice.
void presentCollectView::storeRemainder() {
    frame::GUIPersistenceData::SetInt(keyFor(currentBetIndex()),
                                      remainderAfterBonus(currentGiftBox_, giftBoxNumberToTriggerBonus));
}

} // namespace reels3::merry_chirsmas
