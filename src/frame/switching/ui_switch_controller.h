#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "frame/player_data.h"

#include <string>
#include <string_view>

namespace frame {

// The classic machine scene's way to the level-up panel and back to the lobby.
//
// When the scene starts the classic machine is idle (`Normal`). While the scene lives, every
// level-up puts the panel over the scene. The back button leaves for the lobby whatever it names:
// the exit offers play first when the offer chain has any, then it shows the scene's loading page,
// drops the machine state's callbacks and loads "HomePage".
class UISwitchController : public engine::Component {
public:
    static constexpr const char* homeScene = "HomePage";

    // The level-up panel's template.
    std::string levelupPanel;
    engine::Ref<engine::Image> bgimg;

    void showLevelUpUI();
    // Bound to the back button; the argument is not used. Does nothing while an offer is open.
    void switchToScene(std::string_view scene);
    void SwitchToHome();
    void switchToSceneReal(const std::string& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void leaveLevelUps();

    engine::Ref<PlayerData> profile_;
};

} // namespace frame
