/*
 * Builds a ring of bulbs around the node's rectangle and animates it by shifting a list of 1 and
 * -1 values past them. Editor_Create places the bulbs and fills the pattern; after that the bulbs
 * stay put while step() rotates statusData and repaints. Bulb i shows statusData[i], so both lists
 * follow the same order around the border.
 */
#include "frame/decoration/animation_marquee.h"

#include "toolkit/util/node_extensions.h"

#include <algorithm>

namespace frame {

namespace {

constexpr float tickSeconds = 0.1f;
// A run of lit bulbs, then as many unlit.
constexpr int patternRun = 4;

} // namespace

void AnimationMarquee::Editor_Create() {
    toolkit::NodeExtensions::destroyChildren(node());
    auto& res = engine::resources(world());
    const engine::Vec2 size = owner().size();
    const float w = size.x, h = size.y;
    if (w + h <= 0) return;
    const int half = count / 2;
    const int a = int(w / (w + h) * float(half));
    const int b = int(h / (w + h) * float(half));
    // Opposite sides get equal counts. With w = 300, h = 100 and count = 100, half is 50, a is 37,
    // b is 12 and n is 98.
    const int n = 2 * (a + b);
    count = n;
    const float dx = a > 0 ? w / float(a) : 0;
    const float dy = b > 0 ? h / float(b) : 0;
    const engine::Vec2 origin{-w / 2, -h / 2};
    for (int i = 0; i < n; ++i) {
        auto bulb = res.instantiate(template_MarqueeItem, node());
        if (!bulb) continue;
        engine::Vec2 at;
        if (i <= b) {
            at = {origin.x, origin.y + dy * float(i)};
            bulb->setName("0");
        } else if (i < a + b) {
            at = {origin.x + dx * float(i - b), origin.y + h};
            bulb->setName("1");
        } else if (i > a + 2 * b) {
            at = {origin.x + dx * float(n - i), origin.y};
            bulb->setName("3");
        } else {
            at = {origin.x + w, origin.y + dy * float(a + 2 * b - i)};
            bulb->setName("2");
        }
        bulb->setLocalPosition({at.x, at.y, 0});
    }
    marqueeItems = MarqueeItem::itemsOf(owner());
    FillMarqueeData();
    UpdateMarquee();
}

void AnimationMarquee::FillMarqueeData() {
    statusData.clear();
    int sum = 0;
    int value = 1;
    // The sum climbs to 4, turns value to -1, falls back to 0 and turns it again.
    for (std::size_t i = 0; i < marqueeItems.size(); ++i) {
        statusData.push_back(value);
        sum += value;
        if (sum == patternRun) value = -1;
        if (sum == 0) value = 1;
    }
}

void AnimationMarquee::MoveMarquee() {
    // Reverse iterators make the rotation run towards higher indices; on an empty list rbegin() +
    // 1 would pass rend().
    if (!statusData.empty()) std::rotate(statusData.rbegin(), statusData.rbegin() + 1, statusData.rend());
}

void AnimationMarquee::UpdateMarquee() {
    for (std::size_t i = 0; i < marqueeItems.size(); ++i)
        marqueeItems[i].SetSprite(i < statusData.size() && statusData[i] == 1 ? status1 : status2);
}

void AnimationMarquee::step(int moves) {
    for (int i = 0; i < moves; ++i)
        MoveMarquee();
    UpdateMarquee();
}

engine::Routine AnimationMarquee::animate() {
    for (int i = 0; i < 3; ++i) {
        step(1);
        co_await engine::wait(tickSeconds);
    }
    // Each pass moves four bulbs in three ticks, so the eight-bulb pattern repeats every two
    // passes. Only stopping the routine ends this loop.
    for (;;) {
        step(2);
        co_await engine::wait(tickSeconds);
        step(1);
        co_await engine::wait(tickSeconds);
        step(1);
        co_await engine::wait(tickSeconds);
    }
}

} // namespace frame
