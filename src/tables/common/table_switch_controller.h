#pragma once

#include "engine/scene/component.h"
#include "frame/player_data.h"

#include <string>
#include <string_view>

namespace tables {

// A table scene's way out, and its level-up view: while the scene lives, every level-up puts a view
// made from `levelupPanel` over the table (under "Canvas", scale 1, anchored at the centre), which
// then announces the level and pays its bonus by itself. The back button leaves for the named scene
// through the loading page, without an exit offer. Chips on the table were not paid for yet and
// vanish with the scene; a round still running ends with it, its stake taken and its return given
// up. (Closing the window mid-round is another matter: the round's record is left for the next
// launch to pay.)
class TableSwitchController : public engine::Component {
public:
    // The level-up view's template; no view is shown while it is empty.
    std::string levelupPanel;
    // The name of the table's owed round (`tables::rouletteRound`, `tables::baccaratRound`).
    std::string round;
    // Scene references for the layout's own use.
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
