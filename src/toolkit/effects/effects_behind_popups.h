#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <span>
#include <vector>

namespace toolkit {

// What covers the content of `canvas` made up of its children `beneath` (such as the reels and what
// is drawn over them), as a tap at the middle of the screen finds it: the child of the canvas that
// is hit there when it is drawn after all of `beneath`, or the root of another canvas on top. None
// when the middle shows that content, or nothing is hit at all.
engine::Ref<engine::Node> coverOver(const engine::Ref<engine::Node>& canvas,
                                    std::span<const engine::Ref<engine::Node>> beneath);

// Lines and particles sort on their own, so they draw above the whole canvas they live in, popups
// included. Placed on a screen's canvas, this puts out every such drawing of the canvas while
// something drawn after the `beneath` nodes lies over the middle of the screen (a popup, a win
// board, or another canvas on top), all but the drawings of that cover itself, and lights them
// again once it has gone. Only the drawing is switched: the effects go on playing underneath.
//
//   auto guard = canvas->add<toolkit::EffectsBehindPopups>();
//   guard->beneath = {canvas->find("SlotArea"), canvas->find("SloViewObject")};
class EffectsBehindPopups : public engine::Component {
public:
    // The canvas's children that make up what the effects belong to, such as the reels and what
    // is drawn over them. Only what is drawn after all of them covers them.
    std::vector<engine::Ref<engine::Node>> beneath;

    // What covers the middle of the screen now (coverOver this canvas and `beneath`).
    engine::Ref<engine::Node> cover();

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    void hideAllBut(const engine::Ref<engine::Node>& cover);
    void hideIn(const engine::Ref<engine::Node>& node, const engine::Ref<engine::Node>& cover);
    void showAgain();

    std::vector<engine::Ref<engine::Graphic>> hidden_;
};

} // namespace toolkit
