/*
 * Lays bulbs around the node's rectangle and swaps their two colours for as long as the component
 * is enabled. CreateMarguee makes the bulbs and SetupItems collects them into marqueeItems, which
 * the colour cycle paints by index, so the order of creation decides the pattern.
 */
#include "frame/decoration/marquee_rect.h"

#include "toolkit/util/node_extensions.h"

namespace frame {

namespace {

constexpr float firstPaintDelay = 0.2f;

} // namespace

void MarqueeRect::SetupItems() {
    marqueeItems = MarqueeItem::itemsOf(owner());
}

void MarqueeRect::CreateMarguee() {
    // A side needs two bulbs to have a spacing.
    if (marqueeItemTemplate.empty() || xCount < 2 || yCount < 0) return;
    // Children being destroyed may still be listed for a while; itemsOf skips them, so SetupItems
    // can run at the end of this same call.
    toolkit::NodeExtensions::destroyChildren(node());
    children.clear();
    auto& res = engine::resources(world());
    const engine::Vec2 size = owner().size();
    const float w = size.x, h = size.y;
    // A row includes both corners, so 32 bulbs leave 31 gaps; a column excludes them, so 16 bulbs
    // leave 17.
    const float dx = w / float(xCount - 1);
    const float dy = h / float(yCount + 1);
    auto bulb = [&](float x, float y) {
        if (auto made = res.instantiate(marqueeItemTemplate, node())) {
            made->setLocalPosition({x, y, 0});
            children.push_back(made);
        }
    };
    for (int i = 0; i < xCount; ++i)
        bulb(dx * float(i) - w / 2, -h / 2);
    for (int j = 0; j < yCount; ++j)
        bulb(w / 2, dy - h / 2 + dy * float(j));
    // Counting down here keeps the indices running on around the ring. The total is even, so
    // colours also alternate where the last bulb meets the first.
    for (int i = xCount - 1; i >= 0; --i)
        bulb(dx * float(i) - w / 2, h / 2);
    for (int j = yCount - 1; j >= 0; --j)
        bulb(-w / 2, dy - h / 2 + dy * float(j));
    SetupItems();
}

void MarqueeRect::StartMarquee() {
    run(CycleMarquee());
}

void MarqueeRect::StopMarquee() {
    stopAllRoutines();
}

void MarqueeRect::paint(bool yellowFirst) {
    for (std::size_t i = 0; i < marqueeItems.size(); ++i)
        marqueeItems[i].SetSprite((i % 2 == 0) == yellowFirst ? yellow : pink);
}

engine::Routine MarqueeRect::CycleMarquee() {
    co_await engine::wait(firstPaintDelay);
    for (;;) {
        paint(true);
        co_await engine::wait(interval);
        paint(false);
        co_await engine::wait(interval);
    }
}

} // namespace frame
