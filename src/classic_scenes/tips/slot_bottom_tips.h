#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace classic {

// The bottom tips bar: a line-win text that follows the won-line cycle, and a middle message that
// shows the bet per line while the reels spin and, while idle, alternates every 2 s between a call to
// play and the bet per line.
class SlotBottomTips : public engine::Component {
public:
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Text> bottomMidTipsText;
    bool isSpinning = false;
    // The idle message that comes next: 0 the call to play, 1 the bet per line.
    int bottomTipIndex = 0;

    static constexpr float idleSeconds = 2;

    // "Line 3 wins 1200": the won line's number (from 1, as the hub raises it) and its win, in 64 bits.
    void UpdateWinLine(int lineIdx, std::int64_t lineWin);
    void hideWinLine();
    void ShowSpinningMidTips();
    void GameFinishSpin();
    void ShowSpinStopMidTips();

protected:
    void onAwake() override;
    void onDestroy() override;
};

} // namespace classic
