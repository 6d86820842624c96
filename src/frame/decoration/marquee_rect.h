#pragma once

#include "engine/scene/component.h"
#include "frame/decoration/marquee_item.h"

#include <string>
#include <vector>

namespace frame {

// A ring of bulbs around a rectangle whose two colours swap every `interval` seconds, while the
// component is enabled. The bulbs are its node's children, made once by `CreateMarguee`.
class MarqueeRect : public engine::Component {
public:
    // Bulbs per horizontal side, and per vertical side without the corners.
    int xCount = 32;
    int yCount = 16;
    // The template of one bulb (an image).
    std::string marqueeItemTemplate;
    engine::SpritePtr pink;
    engine::SpritePtr yellow;
    float interval = 0.6f;
    std::vector<MarqueeItem> marqueeItems;
    std::vector<engine::Ref<engine::Node>> children;

    // Replaces the children with 2 x (xCount + yCount) bulbs in a ring: the bottom row left to
    // right, the right column upward, the top row right to left, the left column downward. Does
    // nothing without a template or with fewer than two bulbs a row.
    void CreateMarguee();
    void StartMarquee();
    void StopMarquee();

protected:
    void onAwake() override { SetupItems(); }
    void onEnable() override { StartMarquee(); }
    void onDisable() override { StopMarquee(); }

private:
    void SetupItems();
    void paint(bool yellowFirst);
    engine::Routine CycleMarquee();
};

} // namespace frame
