/*
 * Builds the lobby's decorations: the lamp chain, two bulb borders, the pulsing bloom and the tile
 * flash. A builder adds a component, fills its fields and returns it; from then on the component
 * runs itself. Both bulb borders take their bulbs from the template that
 * registerDecorationTemplates registers, so the registration belongs before them. The lamp chain
 * makes its lamps here instead and hands them to the controller in chain order.
 */
#include "frame/decoration/lobby_decoration.h"

#include "engine/assets/resources.h"
#include "toolkit/effects/gold_sparks.h"
#include "toolkit/effects/real_time_particles.h"
#include "toolkit/widgets/widget.h"

#include <algorithm>
#include <cmath>

namespace frame {

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float lampSize = 26;
constexpr float bulbSize = 18;
constexpr float bloomThreshold = 0.92f;
constexpr float bloomPeak = 0.7f;

// A point at `distance` along the outline of a rectangle centred on 0, clockwise from the top left.
Vec2 alongOutline(Vec2 size, float distance) {
    // Walks the sides in turn, taking each side's length off the distance. With size 100 x 50 and
    // distance 120, the top uses up 100 and the remaining 20 runs down the right side, giving {50,
    // 5}. A distance equal to a side's length belongs to the next side, so a corner is reached
    // once. The distance is expected to lie between 0 and the outline's length, as nothing wraps
    // it.
    const float w = size.x, h = size.y;
    if (distance < w) return {-w / 2 + distance, h / 2};
    distance -= w;
    if (distance < h) return {w / 2, h / 2 - distance};
    distance -= h;
    if (distance < w) return {w / 2 - distance, -h / 2};
    distance -= w;
    return {-w / 2, -h / 2 + distance};
}

Ref<Node> decorationNode(Ref<Node> parent, std::string name, Vec2 size) {
    auto node = widgets::box(std::move(parent), std::move(name), size);
    return node;
}

} // namespace

void registerDecorationTemplates(engine::World& world) {
    engine::resources(world).registerTemplate(marqueeBulbTemplate, [](Ref<Node> parent) {
        auto bulb = widgets::image(parent, "bulb", "frame/decoration/bulb_yellow", {bulbSize, bulbSize});
        bulb->raycastTarget = false;
        // The image's own node is returned, because MarqueeItem::Setup looks for the image on the
        // bulb's node itself and not on a child.
        return bulb->node();
    });
}

Ref<PaoMaDengController> buildMarqueeLights(Ref<Node> parent, std::string name, Vec2 size, int lamps) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    auto chain = decorationNode(parent, std::move(name), size);
    auto controller = chain->add<PaoMaDengController>();
    // Asking for 5 lamps gives 14. The floor also keeps count above zero for the division below.
    const int count = std::max(lamps, fewestChainLamps);
    const float outline = 2 * (size.x + size.y);
    auto lit = res.sprite("fx/bulb_on");
    auto dark = res.sprite("fx/bulb_off");
    for (int i = 0; i < count; ++i) {
        auto image = widgets::image(chain, "Lamp" + std::to_string(i), "fx/bulb_off", {lampSize, lampSize});
        image->raycastTarget = false;
        // Dividing by count, not count - 1, leaves the last lamp one step short of the first,
        // since the outline is closed. A 300 x 120 rectangle with 14 lamps has an outline of 840
        // and a step of 60, so lamp 5 lands at 300, the top right corner {150, 60}.
        const Vec2 at = alongOutline(size, outline * float(i) / float(count));
        image->owner().setAnchoredPosition(at);
        auto lamp = image->owner().add<PaoMaDeng>();
        lamp->LightOnSprite = lit;
        lamp->LightOffSprite = dark;
        lamp->image = image;
        // The order of this array is the order in which the patterns run, so lamps must be added
        // as they follow each other on the outline.
        controller->lightArray.push_back(lamp);
    }
    return controller;
}

Ref<MarqueeRect> buildMarqueeRect(Ref<Node> parent, std::string name, Vec2 size, int xCount, int yCount) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    auto ring = decorationNode(parent, std::move(name), size);
    auto marquee = ring->add<MarqueeRect>();
    marquee->xCount = xCount;
    marquee->yCount = yCount;
    marquee->marqueeItemTemplate = marqueeBulbTemplate;
    marquee->pink = res.sprite("frame/decoration/bulb_pink");
    marquee->yellow = res.sprite("frame/decoration/bulb_yellow");
    // Comes after the counts and the template are set, because it reads them at once; with xCount
    // below 2 it makes no bulbs. The two sprites are only read later, when the ring is painted.
    marquee->CreateMarguee();
    return marquee;
}

Ref<AnimationMarquee> buildAnimationMarquee(Ref<Node> parent, std::string name, Vec2 size, int count) {
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    auto border = decorationNode(parent, std::move(name), size);
    auto marquee = border->add<AnimationMarquee>();
    marquee->count = count;
    marquee->template_MarqueeItem = marqueeBulbTemplate;
    marquee->status1 = res.sprite("fx/bulb_on");
    marquee->status2 = res.sprite("fx/bulb_off");
    // The count, template and sprites are filled in before the border is created from them.
    marquee->Editor_Create();
    return marquee;
}

Ref<HomeBackground> buildHomeBackground(Ref<Node> canvas) {
    auto pulse = canvas->add<HomeBackground>();
    auto target = canvas->get<engine::Canvas>();
    // On a node without a canvas the component is still added and returned, with an empty
    // postProcessing, and only the threshold is skipped.
    pulse->postProcessing = target;
    // The screen's bloom lights everything above its threshold, so only the brightest lamps and
    // highlights glow, and the pulse stays gentle.
    if (target) target->bloom.threshold = bloomThreshold;
    // Lowers the component's default peak of 4 to 0.7.
    pulse->max = bloomPeak;
    return pulse;
}

Ref<SlotMenuTouchController> addTileFlash(Ref<Node> tile, engine::Color color) {
    engine::World::BuildScope scope(tile->world());
    auto overlay = widgets::image(tile, "Flash", "ui/white", {});
    overlay->owner().stretch();
    // The overlay covers the whole tile, so it must not take the pointer events meant for the tile
    // beneath.
    overlay->raycastTarget = false;
    // Starts fully transparent, so the tile looks unchanged until the first press.
    overlay->setColor({color.r, color.g, color.b, 0});
    // A few sparks leap off the tile with the flash.
    auto sparks = tile->addChild("Sparks");
    auto burst = toolkit::addGoldSparks(sparks);
    // With neither a start on awake nor a loop, the sparks wait for the controller's play() and
    // stop after one run.
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 0.2f;
    // No steady emission: the 14 particles of the single burst at time 0 are the whole effect.
    burst->rateOverTime = 0;
    burst->bursts = {{.time = 0, .count = 14}};
    burst->shape = {.type = engine::EmitterShape::Circle, .radius = 60};
    burst->startLifetime = {0.35f, 0.6f};
    burst->startSpeed = {120, 260};
    burst->startSize = {10, 20};
    burst->startColor = engine::ColorRange(color, engine::Color::hex("#ffd64a"));
    // A press that opens a page pauses the lobby; the sparks still fly out and fade on real time.
    sparks->add<toolkit::UnScaleTimeParticle>();

    auto flash = tile->add<SlotMenuTouchController>();
    flash->bgColor = color;
    flash->fadeImage = overlay;
    flash->ps = burst;
    return flash;
}

} // namespace frame
