#pragma once

#include "engine/scene/component.h"
#include "frame/decoration/marquee_item.h"

#include <string>
#include <vector>

namespace frame {

// A border of bulbs that chases a pattern of four lit and four unlit bulbs around it, one bulb per
// tenth of a second with a double step on every third tick, while the component is enabled. The
// bulbs are its node's children, made once by `Editor_Create`.
class AnimationMarquee : public engine::Component {
public:
    // Bulbs asked for when building; the number built replaces it.
    int count = 100;
    std::string template_MarqueeItem;
    engine::SpritePtr status1; // lit
    engine::SpritePtr status2; // unlit
    // 1 (lit) or -1 per bulb.
    std::vector<int> statusData;
    std::vector<MarqueeItem> marqueeItems;
    engine::RoutineId animationRoutine{};

    // Replaces the children with bulbs up the left side, along the top, down the right side and back
    // along the bottom, spread over the sides in proportion to their lengths, then paints the pattern.
    void Editor_Create();
    // Moves the pattern one bulb on: each value to the next index, the last to the first.
    void MoveMarquee();
    void UpdateMarquee();
    // Four lit, four unlit, repeating, one value per child.
    void FillMarqueeData();

protected:
    void onAwake() override { marqueeItems = MarqueeItem::itemsOf(owner()); }
    void onEnable() override { animationRoutine = run(animate()); }
    void onDisable() override { stopRoutine(animationRoutine); }

private:
    void step(int moves);
    engine::Routine animate();
};

} // namespace frame
