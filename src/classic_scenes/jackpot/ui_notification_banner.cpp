/*
 * Rolls jackpot amounts on a set of text lines and slides one line at a time into a frame. A
 * manager's tick enters at ShowScore, which lays the lines out once, then rolls the pool's number
 * and, if that line is out of view, moves the shown line out and this one in through
 * VerticalMoveText. A line's y position decides whether it is in view, so layout, slides and
 * parking all have to keep y meaningful. The running slides are kept in slides_, so that a new
 * tick or the end of the component can stop them.
 */
#include "classic_scenes/jackpot/ui_notification_banner.h"

#include "classic_scenes/jackpot/jack_pot_manager.h"
#include "engine/core/log.h"
#include "engine/timing/tween_node.h"

#include <cmath>

namespace classic {

namespace {
// A line whose y is within 3 of the rest position 0 counts as shown: one stopped at 2.5 stays
// where it is, one cut off at 10 has to slide again.
constexpr float inViewTolerance = 3;
}

void UINotificationBanner::onAwake() {
    addRollers();
}

// A lobby card's bar takes its first tick as it is made, which can be before it has woken (under a
// card not shown yet) and before it has started: the tick still needs a roller for its line and
// the frame's height for the slide.
void UINotificationBanner::addRollers() {
    // Equal sizes mean the rollers are already in place, so calling this on every tick costs
    // nothing.
    if (jumptextQueue.size() == messageQueue.size()) return;
    jumptextQueue.clear();
    for (auto& line : messageQueue) {
        auto jump = line ? line->node()->get<toolkit::JumpText>() : engine::Ref<toolkit::JumpText>();
        if (line && !jump) {
            jump = line->node()->add<toolkit::JumpText>();
            jump->textComp = line;
        }
        // A missing line still gets an empty entry, which keeps roller i matched to line i.
        jumptextQueue.push_back(jump);
    }
}

float UINotificationBanner::slideDistance() const {
    // A deltaY of 0 with a frame 40 high gives a slide of 40; a positive deltaY wins over the
    // frame.
    return deltaY <= 0 && container ? container->size().y : deltaY;
}

void UINotificationBanner::onStart() {
    if (newJackpotDisplay) return;
    ActivityTextIndex = 0;
    for (int i = 0; i < 2 && i < static_cast<int>(messageQueue.size()); ++i)
        if (messageQueue[std::size_t(i)] && !(std::size_t(i) < scored_.size() && scored_[std::size_t(i)]))
            messageQueue[std::size_t(i)]->setText("loading");
    if (container) deltaY = container->size().y;
}

void UINotificationBanner::onDestroy() {
    // The slide callbacks capture this component, so no slide may outlive it.
    stopMoving();
}

void UINotificationBanner::onEnable() {
    // A roll cut off while the ticker was hidden shows its amount at once when it is back.
    for (auto& jump : jumptextQueue)
        if (jump && jump->currentValue != jump->endValue) jump->SetToEndValue();
}

void UINotificationBanner::stopMoving() {
    for (auto& t : slides_)
        t.kill();
    slides_.clear();
}

void UINotificationBanner::ShowScore(std::int64_t score, int index, bool multipleJackpot, std::int64_t) {
    // The layout follows the multipleJackpot flag of the first tick only; later ticks leave the
    // frame alone.
    if (!updateFrame) {
        updateFrame = true;
        updateTextFrameForMultipleJackpot(multipleJackpot);
    }
    ShowJackpotScoreUsingJumpText(score, index);
}

void UINotificationBanner::updateTextFrameForMultipleJackpot(bool multiple) {
    if (newJackpotDisplay) return;
    // One pool is centred at 0.5. Several pools are set to the right edge at 1, which leaves room
    // for the level names.
    const float a = multiple ? 1.f : 0.5f;
    for (auto& rect : messageRect) {
        if (!rect) continue;
        const float y = rect->anchoredPosition().y;
        rect->setAnchors({a, 0.5f}, {a, 0.5f});
        rect->setPivot({a, 0.5f});
        // Only x is reset. y says which line is in view and which are parked, so losing it would
        // bring every line into the frame at once.
        rect->setAnchoredPosition({0, y});
    }
    if (levelMessageQueue.size() >= 3) {
        const char* names[] = {"Minor", "Major", "Mega"};
        for (std::size_t i = 0; i < levelMessageQueue.size(); ++i)
            if (levelMessageQueue[i]) levelMessageQueue[i]->setText(multiple && i < 3 ? names[i] : "");
    }
}

// The text and its rect come from separate lists that may differ in length or hold empty entries.
// inView and VerticalMoveText index without checking, so callers ask here first.
bool UINotificationBanner::lineExists(int index) const {
    return index >= 0 && index < static_cast<int>(messageQueue.size()) &&
           index < static_cast<int>(messageRect.size()) && messageQueue[std::size_t(index)] &&
           messageRect[std::size_t(index)];
}

bool UINotificationBanner::inView(int index) const {
    return std::fabs(messageRect[std::size_t(index)]->anchoredPosition().y) <= inViewTolerance;
}

void UINotificationBanner::ShowJackpotScoreUsingJumpText(std::int64_t score, int index) {
    if (!lineExists(index)) return;
    addRollers();
    if (scored_.size() <= std::size_t(index)) scored_.resize(std::size_t(index) + 1, false);
    // Marked before onStart may have run, so that onStart does not write "loading" over an amount
    // already shown.
    scored_[std::size_t(index)] = true;
    if (auto jump = index < static_cast<int>(jumptextQueue.size()) ? jumptextQueue[std::size_t(index)]
                                                                   : engine::Ref<toolkit::JumpText>())
        jump->Jump(score, jump->duration);
    if (newJackpotDisplay || inView(index)) {
        // Another line may still be on its way; the line shown now is this one.
        if (!newJackpotDisplay && index != ActivityTextIndex) stopMoving();
        ActivityTextIndex = index;
        return;
    }
    // Old slides are stopped before new ones start, otherwise two tweens could pull the same line
    // to different heights.
    stopMoving();
    // Slide out whatever line is in view (not always ActivityTextIndex after an interrupted slide).
    for (int i = 0; i < static_cast<int>(messageRect.size()); ++i)
        if (i != index && lineExists(i) && inView(i)) VerticalMoveText(i, {});
    // ActivityTextIndex changes only once the line has arrived; until then it still names the
    // earlier one.
    VerticalMoveText(index, [this, index] {
        ActivityTextIndex = index;
        slides_.clear();
    });
}

// The line's own position picks the direction: a line in view leaves, any other comes in. With a
// distance of 40, the shown line goes from 0 to 40 and is then put at -40, while the new one goes
// from -40 to 0. The callback belongs to the incoming slide and is not called for a leaving line.
// The newer skin calls it at once, as nothing moves there.
void UINotificationBanner::VerticalMoveText(int index, std::function<void()> callback) {
    if (newJackpotDisplay) {
        if (callback) callback();
        return;
    }
    auto rect = messageRect[std::size_t(index)];
    engine::Log::info("vertical moving rect at index: {}", index);
    const float distance = slideDistance();
    if (inView(index)) {
        const float below = -distance;
        slides_.push_back(engine::tween::anchorPosY(rect, distance, timeToMoveTextVertically)
                              .unscaled()
                              .onComplete([rect, below] {
                                  if (rect) rect->setAnchoredPosition({0, below});
                              }));
        return;
    }
    // A line parked above the frame comes back in from below, so every slide moves up.
    if (rect->anchoredPosition().y > 0) rect->setAnchoredPosition({0, -distance});
    slides_.push_back(engine::tween::anchorPosY(rect, 0, timeToMoveTextVertically)
                          .unscaled()
                          .onComplete([callback = std::move(callback)] {
                              if (callback) callback();
                          }));
}

void UINotificationBanner::updateTheme(int theme) {
    const auto* sprites = theme == pink ? &pinkThemeSprite : theme == yellow ? &yellowThemeSprite : nullptr;
    if (!sprites) return;
    // The shorter of the two lists sets the end, and a theme other than pink or yellow leaves the
    // images as they are.
    for (std::size_t i = 0; i < themeImage.size() && i < sprites->size(); ++i)
        if (themeImage[i]) themeImage[i]->sprite = (*sprites)[i];
}

void UINotificationBanner::showNewMessage(const std::string& msg) {
    if (messageQueue.size() < 2 || !lineExists(0) || !lineExists(1)) return;
    auto& shown = messageQueue[std::size_t(ActivityTextIndex == 1 ? 1 : 0)];
    if (shown->text().empty()) {
        shown->setText(msg);
        return;
    }
    const int next = ActivityTextIndex == 1 ? 0 : 1;
    VerticalMoveText(ActivityTextIndex == 1 ? 1 : 0, {});
    ActivityTextIndex = next;
    messageQueue[std::size_t(next)]->setText(msg);
    VerticalMoveText(next, {});
}

void UINotificationBanner::cleanText(int index) {
    if (!lineExists(index)) return;
    invoke("cleanText", messageLifeTime, [this, index] { messageQueue[std::size_t(index)]->setText(""); });
}

void followLobbyJackpot(UINotificationBanner& banner, JackPotManager& manager, bool newTexture, int theme) {
    banner.displayLevel = false;
    // The skin is set before the subscription because the first tick can arrive during
    // DisplayJackpot, and ShowScore does its layout on that first tick only.
    if (newTexture) {
        banner.updateTheme(theme);
        banner.newJackpotDisplay = true;
    }
    manager.DisplayEvent.add(&banner, &UINotificationBanner::ShowScore);
    manager.DisplayJackpot();
    manager.startFakeUserPlaying();
}

} // namespace classic
