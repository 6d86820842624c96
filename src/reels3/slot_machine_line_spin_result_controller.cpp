/*
 * Sets up a spin by writing each reel's duration and scheduling its result and its roll as delayed
 * calls on the reel itself. A scene's theme controller takes precedence over the shared default.
 */
#include "reels3/slot_machine_line_spin_result_controller.h"

#include "reels3/slot_line.h"

namespace reels3 {

SceneRoleTable<SlotMachineLineSpinResultController>& SlotMachineLineSpinResultController::themes() {
    static SceneRoleTable<SlotMachineLineSpinResultController> table;
    return table;
}

engine::Ref<SlotMachineLineSpinResultController> SlotMachineLineSpinResultController::Instance() {
    static engine::Ref<SlotMachineLineSpinResultController> cached;
    return sceneDefault(cached, rootName);
}

engine::Ref<SlotMachineLineSpinResultController>
SlotMachineLineSpinResultController::LineResultControllerForScene(std::string_view sceneName) {
    if (auto theme = themes().forScene(sceneName)) return theme;
    return Instance();
}

void SlotMachineLineSpinResultController::DecideNextSpinDuration(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    // Assigns rather than adds, which also drops any anticipation time left from the last roll.
    // Reels beyond the array keep their duration.
    for (std::size_t i = 0; i < lines.size() && i < lineSpinDuration.size(); ++i)
        if (lines[i]) lines[i]->spinDuration = lineSpinDuration[i];
}

void SlotMachineLineSpinResultController::DecideNextSpinResult(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto& line = lines[i]) {
            // Marked at once, while the result itself is built later, so the reel counts as
            // pending during the stagger.
            line->resultPending = true;
            line->invoke("SetLineResultList", resultStagger * static_cast<float>(i),
                         &SlotLine::SetLineResultList);
        }
}

void SlotMachineLineSpinResultController::TriggerSlotLineToSpin(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    for (const auto& line : lines)
        if (line) {
            // With three reels the last result is due at 0.06 s, ahead of the first step at 0.1 s,
            // so the roll starts with its symbols in place.
            line->currentMoveIndex = 0;
            if (spinway == spinWay::onComplete)
                line->invoke("LineRollingOnComplete", rollDelay, &SlotLine::LineRollingOnComplete);
            else
                line->invoke("LineRolling", rollDelay, &SlotLine::LineRolling);
        }
}

} // namespace reels3
