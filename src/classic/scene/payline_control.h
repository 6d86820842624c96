#pragma once

#include "classic/scene/gui_payline_animation.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <functional>
#include <optional>
#include <vector>

namespace classic {

class slotMachine;

// The won-payline show of the classic machine, on the scene node "PaylineController".
//
// After a spin that won on lines, the settle flow adds each won line and calls `showPayline` (all
// won lines at once); by name it then calls `cleanWonlines` (end of that phase) and `showEachLine`,
// which starts an endless cycle showing one line every 2 s while the hub names the line and its win.
// The next spin stops the cycle first thing (`StopShowEachLine`). The drawing is left to the display
// of the scene type's style, made from the maker registered for that style.
class PaylineControl : public engine::Component {
public:
    enum class DisplayStyle { Oval, Pipe, Particle };
    using DisplayMaker = std::function<engine::Ref<GUIPaylineAnimation>(engine::Ref<engine::Node> panel)>;

    static constexpr float eachLineSeconds = 2;

    engine::Ref<GUIPaylineAnimation> paylineAnimation;
    engine::Ref<slotMachine> Slot;
    std::vector<int> newWonLineIndex;
    bool keepShowing = false;
    engine::Ref<engine::Node> eachWinLine;
    std::vector<engine::Ref<engine::Node>> presentedLines;

    // Scene types 3, 5 and 8 draw ovals, 9 pipes, every other type particle lines.
    static DisplayStyle styleForSceneType(int sceneType);
    // How each style's display is made on the payline panel; a style without a maker shows nothing.
    static void registerDisplay(DisplayStyle style, DisplayMaker maker);

    void SetPayLineAnimation();
    void addPaylineToWon(int index) { newWonLineIndex.push_back(index); }
    void showPayline();
    void cleanWonlines();
    void showEachLine();
    void StopShowEachLine();
    void destoryShowPayline();

protected:
    void onStart() override;

private:
    engine::Routine showEach(int from);
    engine::Routine shanshuo();
    WonPaylines wonPaylines() const;
    WonTiles wonTiles() const;

    static std::vector<std::pair<DisplayStyle, DisplayMaker>>& makers();
};

} // namespace classic
