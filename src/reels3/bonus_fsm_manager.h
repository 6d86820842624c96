#pragma once

#include "reels3/scene_role_factory.h"

#include <string_view>

namespace reels3 {

// The steps of the bonus state that a theme may change. One per machine scene on "Canvas"; a theme
// derives through `SceneRoleFactory<Theme, BonusFSMManager>` and adds itself to `themes()`. Themes
// call `LoadBonusEvent` themselves when they start (to subscribe `ExitBonus` to the hub's
// `onNoMoreBonusOrFreeSpin`, which runs after the controller's own handler).
class BonusFSMManager : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    // Seconds between a fresh series' entry and its first bonus spin.
    float enterBonusDelayInterval = 0;

    // The scene's theme manager, else the engine's own with the base hooks.
    static engine::Ref<BonusFSMManager> bonusManagerForScene(std::string_view sceneName);
    static SceneRoleTable<BonusFSMManager>& themes();

    // A fresh series starts (themes show their intro).
    virtual void StartBonus() {}
    virtual void ExitBonus() {}
    virtual void LoadBonusEvent() {}
    // Whether another bonus spin is due: the granted spins are not all started.
    virtual bool CanContinue();
    // Goes on to the next bonus spin; themes may delay it but must then call the state's `NextStep`.
    virtual void NextStep();

protected:
    void onDestroy() override;
};

} // namespace reels3
