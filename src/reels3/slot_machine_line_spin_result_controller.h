#pragma once

#include "reels3/scene_role_factory.h"

#include <array>
#include <string_view>
#include <vector>

namespace reels3 {

class SlotLine;

// How the reels are stepped: chained one-step moves (`onComplete`) or one looping tween (`update`,
// which nothing uses).
enum class spinWay { update = 0, onComplete = 1 };

// Starts a spin of the reels: each reel's spin time, its result and its roll. The machine
// controller calls the three operations in this order when a spin starts. One per machine scene
// on "Canvas"; respin themes derive through `SceneRoleFactory<Theme, ...>` and add themselves to
// `themes()` to skip held reels or keep a rewind's lists.
//
// With the engine's own controller the reels build their results at 0, 0.03 and 0.06 s, all start
// rolling at 0.1 s, and reel i stops `lineSpinDuration[i]` seconds later (longer when anticipating),
// so they stop from left to right.
class SlotMachineLineSpinResultController : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;
    static constexpr float resultStagger = 0.03f;
    static constexpr float rollDelay = 0.1f;

    std::array<float, 3> lineSpinDuration{0.5f, 1.0f, 1.5f};
    spinWay spinway = spinWay::onComplete;

    // The scene's theme controller, else the engine's own (added to "Canvas" on first use).
    static engine::Ref<SlotMachineLineSpinResultController>
    LineResultControllerForScene(std::string_view sceneName);
    static engine::Ref<SlotMachineLineSpinResultController> Instance();
    static SceneRoleTable<SlotMachineLineSpinResultController>& themes();

    virtual void DecideNextSpinResult(const std::vector<engine::Ref<SlotLine>>& lines);
    virtual void DecideNextSpinDuration(const std::vector<engine::Ref<SlotLine>>& lines);
    virtual void TriggerSlotLineToSpin(const std::vector<engine::Ref<SlotLine>>& lines);
};

} // namespace reels3
