#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <vector>

namespace classic {

class GUIGuessButton;

// The base of pick-bonus screens: the items, what each holds, the picks allowed and what the picks
// found so far (the coin sum, the product of the multipliers, the number of picks). Writing the
// counters raises their events; the pick that uses up the last allowed one raises `OnUIDismiss`.
class GUIBonusUIScript : public engine::Component {
public:
    using GUIBonusUIDelegate = engine::Event<>;

    engine::Ref<engine::Node> WelcomeView;
    std::vector<engine::Ref<GUIGuessButton>> AllGuessButton;
    // One per item: 0 holds coins, 1 a multiplier.
    std::vector<int> rewards;
    int stopTargets = 3;
    bool canTouch = true;
    // Covers for the items, each used at most once while there are enough.
    std::vector<engine::SpritePtr> MaskImageSprites;
    engine::SpritePtr HiddenImageSprite;
    engine::SpritePtr SpecialHiddenImageSprite;
    engine::Ref<engine::Node> ResultView;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Text> multipleText;

    GUIBonusUIDelegate OnWinCountChange;
    GUIBonusUIDelegate OnResultMultipleChange;
    GUIBonusUIDelegate OnLostCountChange;
    GUIBonusUIDelegate OnUIDismiss;

    // The factor of the last multiplier change and the increase of the last coin change.
    float zengliangMul = 1;
    std::int64_t zengliang = 0;

    float ResultMultiple() const { return resultMultiple; }
    void ResultMultiple(float value);
    std::int64_t WinCount() const { return winCount; }
    void WinCount(std::int64_t value);
    int LostCount() const { return lostCount; }
    void LostCount(int value);

    virtual void initButtons() {}
    virtual void Dismiss() {}
    virtual void TouchByUser() {}

    // Removes the screen and hands the machine back in `Normal`.
    void closeUI();

protected:
    float resultMultiple = 1;
    std::int64_t winCount = 0;
    int lostCount = 0;
};

} // namespace classic
