#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace reels3 {

// Prepares a three-reel machine scene and leaves it. Created first in the scene: it opens the
// machine's asset package when the scene table says its art comes from one (a package that does
// not open is deleted, so it is fetched again, and the player is taken back to the lobby), and
// `FetchSceneData` loads the machine's data in order when the controller starts. The back control
// is bound to `SwitchToScene`; any pending exit offers play first and always end in the lobby.
// Leaving mid-round forfeits the bet, free spins or bonus.
class SlotSceneManager : public engine::Component {
public:
    static constexpr const char* homeScene = "HomePage";

    bool useAssetBundle = false;
    // The package the scene's art comes from, when it uses one.
    std::string bundleName;

    // The manager of the running scene, set when it is created.
    static engine::Ref<SlotSceneManager> Instance();

    // The machine's data in start order: the RTP strategy, the offer strategy, the controller's
    // scene, and the machine file. False when the scene table names a machine this game has no
    // playable file for.
    static bool FetchSceneData();

    // A pending exit offer holds the way out.
    bool ifAnythingElseNeedTodoBeforeSwitch() const;
    bool canSwitch() const { return !ifAnythingElseNeedTodoBeforeSwitch(); }

    void SwitchToScene(std::string_view destinationScene);
    void SwitchToHome();
    void switchToSceneReal(const std::string& scene);

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    bool leaving_ = false;
};

} // namespace reels3
