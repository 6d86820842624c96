#pragma once

#include "classic_scenes/scene_bonus/bonus_ui_script.h"
#include "classic_scenes/scene_bonus/scene_bonus_rules.h"

#include <cstdint>
#include <vector>

namespace classic {

// A pick game of a scene: when it starts it deals its values to its buttons; when the stop picks run
// out it shows the result and pays the bet per line times what was collected (or its fallback). No
// road of the classic flow opens one: whoever shows the screen starts it, and `closeUI` ends it.
class PickGameUIScript : public BonusUIScript {
public:
    // The amount the finished game paid.
    std::int64_t paid = 0;

protected:
    explicit PickGameUIScript(PickGame game) : game_(game) {}

    void onStart() override;
    void onDestroy() override;

private:
    void wintextChange();
    void losttextChange();
    void bonusEnd();

    PickGame game_;
    bool subscribed_ = false;
};

// Fifteen buttons, two stop picks, one of three tables.
class Bonus3UIScript : public PickGameUIScript {
public:
    Bonus3UIScript() : PickGameUIScript(PickGame::Bonus3) {}
};

// Fifteen buttons, one stop pick; one to three stop picks of the table are "Double" picks by bonus level.
class Bonus5UIScript : public PickGameUIScript {
public:
    Bonus5UIScript() : PickGameUIScript(PickGame::Bonus5) {}
};

// Nine buttons, two stop picks; every stop pick doubles every button's value and changes the covers.
class Bonus6UIScript : public PickGameUIScript {
public:
    Bonus6UIScript() : PickGameUIScript(PickGame::Bonus6) {}

    // The cover of every button after the n-th stop pick: `doubleImage`[n - 1].
    std::vector<engine::SpritePtr> doubleImage;

    void touchStar();

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace classic
