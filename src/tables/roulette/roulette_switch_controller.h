#pragma once

#include "engine/scene/component.h"
#include "frame/player_data.h"

#include <string>
#include <string_view>

namespace tables {

// The roulette scene's way out: while the scene lives it puts the level-up view over the table on
// every level-up, and its back button leaves for the named scene through the loading page. A spin
// still running ends with the scene, its stake taken.
class RouletteSwitchController : public engine::Component {
public:
    // The level-up view's template; nothing is shown while it is empty.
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
