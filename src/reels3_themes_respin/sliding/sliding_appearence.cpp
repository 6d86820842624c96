/*
 * Applies the measurements from `geometry()` to a machine's frames, halos and payline, and hangs
 * templates under the machine's middle node. Null nodes are skipped one by one, so a scene that
 * lacks some of them still gets the rest laid out.
 */
#include "reels3_themes_respin/sliding/sliding_appearence.h"

#include "engine/assets/resources.h"
#include "engine/ui/graphic.h"

namespace reels3::sliding {

void SlidingAppearence::SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) {
    const auto& g = geometry();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        // The offsets repeat after three, so a fourth frame gets the first offset; the halo loop
        // stops at three instead.
        lines[i]->setAnchoredPosition(g.frameOffsets[i % 3]);
        lines[i]->setSizeDelta(g.frameSize);
    }
}

void SlidingAppearence::SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>& lineHalos) {
    const auto& g = geometry();
    for (std::size_t i = 0; i < lineHalos.size() && i < 3; ++i) {
        if (!lineHalos[i]) continue;
        lineHalos[i]->setAnchoredPosition(g.haloPositions[i]);
        lineHalos[i]->setSizeDelta(g.haloSize);
    }
}

void SlidingAppearence::SetupbigHaloFrame(engine::Ref<engine::Node> bigHalo) {
    if (!bigHalo) return;
    bigHalo->setAnchoredPosition(geometry().bigHaloPosition);
    bigHalo->setSizeDelta(geometry().bigHaloSize);
}

void SlidingAppearence::SetupPaylineImage(engine::Ref<engine::Image> payline) {
    if (!payline) return;
    // The payline is moved only if the geometry asks for it, but it is enabled either way.
    if (geometry().movePayline) payline->node()->setAnchoredPosition(geometry().paylinePosition);
    payline->setEnabled(true);
}

engine::Ref<engine::Node> SlidingAppearence::middle() {
    return engine::World::current().find("Canvas/slotMachineObject/addon-middle");
}

engine::Ref<engine::Node> SlidingAppearence::addToMiddle(std::string_view templatePath) {
    auto parent = middle();
    if (!parent) return {};
    auto made = engine::resources(parent->world()).instantiate(templatePath, parent);
    if (!made) return {};
    // Position and scale are overwritten, so the template's own root placement has no effect.
    made->setAnchoredPosition({0, 0});
    made->setLocalScale(1);
    return made;
}

} // namespace reels3::sliding
