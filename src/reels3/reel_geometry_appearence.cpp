/*
 * Applies the measurements a theme returns from geometry() to the scene nodes handed to each Setup
 * method. Empty references are skipped, so a scene may lack some of the nodes. Each method asks
 * geometry() anew and, apart from the collected frame images, keeps nothing.
 */
#include "reels3/reel_geometry_appearence.h"

#include "engine/assets/resources.h"

namespace reels3 {

void GeometryAppearence::SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) {
    const auto& g = geometry();
    // Cleared first so that dressing a scene again does not pile up images.
    lineReelImages.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        // Frames past the third reuse the offsets: frame 4 sits at frameOffsets[1].
        lines[i]->setAnchoredPosition(g.frameOffsets[i % 3]);
        lines[i]->setSizeDelta(g.frameSize);
        if (i < 3) lineReelImages.push_back(lines[i]->get<engine::Image>());
    }
}

void GeometryAppearence::SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>& lineHalos) {
    const auto& g = geometry();
    for (std::size_t i = 0; i < lineHalos.size() && i < 3; ++i) {
        if (!lineHalos[i]) continue;
        lineHalos[i]->setAnchoredPosition(g.haloPositions[i]);
        lineHalos[i]->setSizeDelta(g.haloSize);
    }
}

void GeometryAppearence::SetupbigHaloFrame(engine::Ref<engine::Node> bigHalo) {
    const auto& g = geometry();
    if (!bigHalo || !g.placesBigHalo) return;
    bigHalo->setAnchoredPosition(g.bigHaloPosition);
    bigHalo->setSizeDelta(g.bigHaloSize);
    if (g.bigHaloKeepsAspect)
        if (auto image = bigHalo->get<engine::Image>()) image->preserveAspect = true;
}

void GeometryAppearence::SetupPaylineImage(engine::Ref<engine::Image> payline) {
    if (!payline) return;
    if (geometry().movePayline) payline->node()->setAnchoredPosition(geometry().paylinePosition);
    payline->setEnabled(true);
}

engine::Ref<engine::Node> GeometryAppearence::middle() {
    return engine::World::current().find("Canvas/slotMachineObject/addon-middle");
}

// Gives an empty reference when addon-middle is not found or the template cannot be made, so
// callers must test the result.
engine::Ref<engine::Node> GeometryAppearence::addToMiddle(std::string_view templatePath) {
    auto parent = middle();
    if (!parent) return {};
    auto made = engine::resources(parent->world()).instantiate(templatePath, parent);
    if (!made) return {};
    made->setAnchoredPosition({0, 0});
    made->setLocalScale(1);
    return made;
}

} // namespace reels3
