/*
 * Counts a label up by frames and then disables it. `setScore` splits the score into even steps
 * and a remainder and hands both to a routine, which keeps its running value in a local, so
 * overlapping counts share the label but not their progress. The component is found by tag and
 * cached until it is destroyed.
 */
#include "toolkit/numbers/score_text_controller.h"

#include <string>

namespace toolkit {
namespace {

constexpr const char* tag = "scoreText";
constexpr float hideAfter = 0.5f;

engine::Ref<ScoreTextController>& cached() {
    static engine::Ref<ScoreTextController> instance;
    return instance;
}

} // namespace

engine::Ref<ScoreTextController> ScoreTextController::Instance() {
    auto& mIns = cached();
    if (mIns) return mIns;
    if (!engine::World::exists()) return {};
    if (auto node = engine::World::current().findWithTag(tag)) mIns = node->get<ScoreTextController>();
    return mIns;
}

void ScoreTextController::onStart() {
    if (!textDisplay) textDisplay = get<engine::Text>();
}

void ScoreTextController::onDestroy() {
    // Another instance being destroyed must not empty the cache.
    if (cached().get() == this) cached().reset();
}

void ScoreTextController::setScore(std::int32_t value) {
    score = value;
    if (value == 0) return;
    // A score can be set before onStart has filled in the label.
    if (!textDisplay) textDisplay = get<engine::Text>();
    textDisplay->setEnabled(true);
    // A score of 57 makes 25 steps of 2 and leaves 7, so the label reaches 50 and then 57.
    const std::int32_t steps = value >= 25 ? 25 : value >= 10 ? 10 : value;
    // A negative score makes no step; the label just hides again.
    const std::int32_t stepSize = steps > 0 ? value / steps : 0;
    const std::int32_t left = steps > 0 ? value - stepSize * steps : 0;
    run(jumpMoneyText(0, stepSize, left, steps));
}

engine::Routine ScoreTextController::jumpMoneyText(std::int32_t start, std::int32_t delta, std::int32_t left,
                                                   std::int32_t step) {
    std::int32_t value = start;
    for (std::int32_t i = 0; i < step; ++i) {
        value += delta;
        textDisplay->setText(std::to_string(value));
        co_await engine::nextFrame();
    }
    if (left != 0) {
        // Together with the wait that ended the loop, this shows the last even step for two frames
        // before the remainder is added.
        co_await engine::nextFrame();
        value += left;
        textDisplay->setText(std::to_string(value));
    }
    co_await engine::wait(hideAfter);
    textDisplay->setEnabled(false);
}

} // namespace toolkit
