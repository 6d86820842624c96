#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <vector>

namespace classic {

// The base of the scene pick games: buttons over hidden values, the value collected and the stop picks
// found. Writing the counters raises their events; finding the last stop pick raises `OnUIDismiss`.
class BonusUIScript : public engine::Component {
public:
    using BonusUIDelegate = engine::Event<>;

    std::vector<engine::Ref<engine::Node>> allButtons;
    // By button position: 0 a stop pick, `doublePick` a "Double" pick, else coins in bets per line.
    std::vector<int> rewards;
    int stopTarget = 0;
    engine::SpritePtr HiddenImageSprite;
    engine::SpritePtr MaskImageSprite;
    engine::Ref<engine::Node> ResultView;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Text> lostText;

    BonusUIDelegate OnUIDismiss;
    BonusUIDelegate OnWinCountChange;
    BonusUIDelegate OnLostCountChange;
    BonusUIDelegate OnResultMultipleChange;

    int WinCount() const { return winCount; }
    void WinCount(int value);
    int LostCount() const { return lostCount; }
    void LostCount(int value);
    float ResultMultiple() const { return resultMultiple; }
    void ResultMultiple(float value);

    // Hands each button its screen and its value.
    void initButtons();
    // Removes the screen and hands the machine back in `Normal`.
    void closeUI();

protected:
    int winCount = 0;
    int lostCount = 0;
    float resultMultiple = 1;
};

} // namespace classic
