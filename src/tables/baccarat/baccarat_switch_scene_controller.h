#pragma once

#include "engine/scene/component.h"
#include "frame/player_data.h"

#include <string>
#include <string_view>

namespace tables {

// The baccarat scene's way out: it puts the level-up view over the table on every level-up while
// the scene lives, and its back button leaves for the scene it names through the loading page,
// without an exit offer. A round still running ends with the scene, its stake taken.
class BaccaratSwitchSceneController : public engine::Component {
public:
    // The level-up view's template; none is shown while it is empty.
    std::string levelupPanel;
    engine::Ref<engine::Node> topBar, rootObject, backBTN, bgimg;

    void showLevelUpUI();
    void switchToScene(std::string_view scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void leaveLevelUps();
    engine::Ref<frame::PlayerData> profile_;
};

} // namespace tables
