/*
 * Supplies the nodes that the machine's appearance and side decorations work on.
 * registerAppearanceTemplates stores builder functions under paths made from each machine's
 * geometry folder, and TableAppearence and OceanWorldAppearence later instantiate copies by the
 * same paths, so both ends must spell them alike. buildSceneDecorations creates hidden pictures,
 * columns and sparkles and hands them to two controllers, whose onStart decides what becomes
 * visible. Geometry numbers are multiplied by layoutScale here, as they are where the reels are
 * placed.
 */
#include "classic_scenes/appearance/appearance_layouts.h"

#include "classic_scenes/appearance/slot_side_decoration_controller.h"
#include "classic_scenes/appearance/slot_view_appearence_3x5.h"
#include "engine/assets/resources.h"
#include "engine/scene/particles.h"
#include "engine/scene/world.h"
#include "engine/ui/effect_graphics.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/widget.h"

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr engine::Color dividerColour{1, 0.84f, 0.42f, 0.55f};
constexpr const char* oceanReelGlowSprite = "NewSlotResources/SlotSceneTexture/OceanWorld/New/reel_glow";

// An image that takes its sprite when the scene starts.
Ref<engine::Image> emptyImage(Ref<engine::Node> parent, const char* name, Vec2 size) {
    auto image = widgets::box(parent, name, size)->add<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    // Hidden until the side controller's show() gives the image a sprite, so a picture that gets
    // none stays out of sight.
    image->node()->setActive(false);
    return image;
}

// Marks of the middle row at both sides of the reel area: the right one first, then the left.
Ref<engine::Node> buildIndicator(Ref<engine::Node> parent, const AppearenceGeometry& g) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("indicator");
    root->stretch();
    // Half the scaled reel area: for ocean world 1557.56 * 2/3 / 2 is about 519.2, which puts the
    // marks at about 517.2 and -517.2.
    const float half = g.linesParentSize.x * SlotViewAppearence3x5::layoutScale / 2;
    // Right before left matters: OceanWorldAppearence pairs the images it collects from this node
    // by index with sprite lists that hold the right sprite first.
    for (int side : {1, -1}) {
        auto mark =
            widgets::image(root, side > 0 ? "right" : "left",
                           side > 0 ? "paylines/indicator_right" : "paylines/indicator_left", {26, 44});
        mark->raycastTarget = false;
        mark->node()->setAnchoredPosition({side * (half - 2), 0});
    }
    return root;
}

// Thin gold dividers between neighbouring reels.
Ref<engine::Node> buildLineSpace(Ref<engine::Node> parent, const AppearenceGeometry& g) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("lineSpace");
    root->stretch();
    const float s = SlotViewAppearence3x5::layoutScale;
    for (std::size_t i = 0; i + 1 < g.reelX.size(); ++i) {
        auto divider = widgets::box(root, "space" + std::to_string(i), {3, g.reelFrameSize.y * s - 8});
        // Halfway between two reel centres: ocean world's first pair gives (-620 - 310) / 2 * 2/3
        // = -310. Five reels give four dividers.
        divider->setAnchoredPosition({(g.reelX[i] + g.reelX[i + 1]) / 2 * s, 0});
        auto image = divider->add<engine::Image>();
        image->setColor(dividerColour);
        image->raycastTarget = false;
    }
    return root;
}

// Ocean world's reel colour, recoloured in free spins: a glow round the reel area that leaves the
// symbols clear, since the payline panels it hangs in lie over the reels.
Ref<engine::Node> buildBlue(Ref<engine::Node> parent, const AppearenceGeometry& g) {
    engine::World::BuildScope scope(parent->world());
    constexpr Vec2 glowMargin{18, 18};
    // The margin is split over both sides, so the centred glow reaches 9 units past each edge of
    // the reel area.
    auto image = widgets::image(parent, "blue", oceanReelGlowSprite,
                                g.linesParentSize * SlotViewAppearence3x5::layoutScale + glowMargin);
    image->raycastTarget = false;
    // The returned node carries the Image itself, because OceanWorldAppearence fetches it from the
    // copy's root to recolour it.
    return image->node();
}

} // namespace

void registerAppearanceTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    for (const char* name : {"ocean world", "magic paradise", "pirate", "gems world", "dragon legend",
                             "luxurious life", "PartyofFruits", "leprechaun", "luckyandwinnie"}) {
        // Each name in the list must be one that geometryFor knows, spelled exactly, since the
        // result is used without a test.
        const AppearenceGeometry* g = SlotViewAppearence3x5::geometryFor(name);
        const std::string folder = std::string(SlotViewAppearence3x5::prefabRoot) + g->folder + "/";
        // The builder runs later, when a copy is asked for. It may keep the pointer because the
        // geometry table is a function static that outlives this call.
        res.registerTemplate(folder + "indicator",
                             [g](Ref<engine::Node> parent) { return buildIndicator(parent, *g); });
        res.registerTemplate(folder + "lineSpace",
                             [g](Ref<engine::Node> parent) { return buildLineSpace(parent, *g); });
        if (g->folder == "OceanWorld")
            res.registerTemplate(folder + "blue",
                                 [g](Ref<engine::Node> parent) { return buildBlue(parent, *g); });
    }
}

// The canvas must exist, but the reel area may be empty: the decorations then go to sibling index
// 0 and the number columns hang under their own root.
void buildSceneDecorations(Ref<engine::Node> canvas, Ref<engine::Node> reelArea) {
    engine::World::BuildScope scope(canvas->world());
    auto root = canvas->addChild("SideDecorations");
    root->stretch();
    // Behind the reels: the side pictures stand at the screen's edges, partly under the frame.
    root->setSiblingIndex(reelArea ? reelArea->siblingIndex() : 0);
    // Both controllers read their fields in onStart, so everything assigned to them below has to
    // be in place before that runs.
    auto sides = root->add<SlotSideDecorationController>();
    auto effects = root->add<SlotBackgroundEffectController>();
    auto picture = [&](const char* name, widgets::Align align, float x) {
        auto image = emptyImage(root, name, {200, 470});
        widgets::place(image->node(), align, {x, -10});
        return image;
    };
    // Both controllers share each side picture: one sets its sprite and visibility, the other its
    // material.
    sides->leftSideImage = effects->left = picture("leftSideImage", widgets::Align::Left, -20);
    sides->rightSideImage = effects->right = picture("rightSideImage", widgets::Align::Right, 20);

    // The number columns hang just outside the reels, over the frame's rim, and follow the reels
    // when the machine's appearance resizes them.
    auto reels = reelArea ? reelArea->find("Reels") : Ref<engine::Node>();
    auto columns = (reels ? reels : root)->addChild("PaylineColumns");
    columns->stretch();
    // An edge of 0 or 1 picks the left or right border of the parent. The pivot is the opposite
    // side of the holder, so its body lies outside: at edge 0 the pivot is 1 and the 30 wide
    // column spans -30 to 0.
    auto column = [&](const char* rt, const char* name, float edge) {
        auto holder = widgets::box(columns, rt, {30, 420});
        holder->setAnchors({edge, 0.5f}, {edge, 0.5f});
        holder->setPivot({1 - edge, 0.5f});
        return std::make_pair(holder, emptyImage(holder, name, {30, 420}));
    };
    // The holder is what the side controller shifts by paylineX, while the image inside it is what
    // gets shown or hidden.
    std::tie(sides->leftDecorationRT, sides->leftSideDecoration) =
        column("leftDecorationRT", "leftSideDecoration", 0);
    std::tie(sides->rightDecorationRT, sides->rightSideDecoration) =
        column("rightDecorationRT", "rightSideDecoration", 1);

    auto sparkles = [&](const char* name, widgets::Align align) {
        auto node = widgets::box(root, name, {40, 40});
        widgets::place(node, align, {align == widgets::Align::BottomLeft ? 120.f : -120.f, 140});
        auto ps = node->add<engine::ParticleSystem>();
        // With a mean lifetime of 2, this rate keeps about 12 sparkles alive at a time.
        ps->rateOverTime = 6;
        ps->startLifetime = {1.5f, 2.5f};
        ps->startSpeed = {20, 50};
        ps->startSize = {10, 26};
        ps->sprite = "fx/sparkle";
        node->add<engine::ParticleRenderer>();
        // Stays off until the background controller switches it on, which it does for scene type
        // 1.
        node->setActive(false);
        return node;
    };
    effects->ps1 = sparkles("ps1", widgets::Align::BottomLeft);
    effects->ps2 = sparkles("ps2", widgets::Align::BottomRight);
}

} // namespace classic
