/*
 * Fits root canvases to the screen and works out what a node inherits from the groups above it. A
 * canvas fits itself when it wakes, and fitScreen can be called again for another screen size.
 * Group state is not stored: each query walks up the tree.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

#include <cmath>

namespace engine {

bool Canvas::isRoot() const {
    for (auto p = owner().parent(); p; p = p->parent())
        if (p->get<Canvas>()) return false;
    return true;
}

void Canvas::onAwake() {
    if (isRoot()) fitScreen(ui(world()).screenSize());
}

void Canvas::fitScreen(Vec2 screenPixels) {
    // A size of zero has no usable logarithm or ratio, so the canvas keeps its earlier layout and
    // scale.
    if (screenPixels.x <= 0 || screenPixels.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return;
    // Blend the two scales logarithmically, so a screen twice as wide and half as high keeps the scale.
    float logWidth = std::log2(screenPixels.x / referenceSize.x);
    float logHeight = std::log2(screenPixels.y / referenceSize.y);
    // With a 1280x720 reference, a 2560x720 screen gives logs of 1 and 0. Matched at 0.5, the
    // factor is 2^0.5, about 1.41, and the canvas measures about 1810x509 units.
    scaleFactor_ = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
    Node& n = owner();
    n.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    n.setPivot({0.5f, 0.5f});
    n.setAnchoredPosition({0, 0});
    n.setSizeDelta(screenPixels / scaleFactor_);
    n.setLocalScale(1.f);
    n.setLocalEulerAngles({0, 0, 0});
}

bool Canvas::cloneInto(Node& target) const {
    auto c = target.add<Canvas>();
    c->referenceSize = referenceSize;
    c->matchWidthOrHeight = matchWidthOrHeight;
    c->sortingOrder = sortingOrder;
    c->overrideSorting = overrideSorting;
    c->bloom = bloom;
    return true;
}

bool CanvasGroup::cloneInto(Node& target) const {
    auto g = target.add<CanvasGroup>();
    g->alpha = alpha;
    g->interactable = interactable;
    g->blocksRaycasts = blocksRaycasts;
    g->ignoreParentGroups = ignoreParentGroups;
    return true;
}

bool RectMask::cloneInto(Node& target) const {
    target.add<RectMask>();
    return true;
}

GroupState groupStateOf(const Node& node) {
    GroupState state;
    for (const Node* n = &node; n; n = n->parent().get()) {
        auto groups = n->getAll<CanvasGroup>();
        bool stop = false;
        for (auto& g : groups) {
            // A disabled group neither counts nor stops the walk.
            if (!g->enabled()) continue;
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Stops only after all groups of this node are counted, so the one that ignores its
        // parents still applies itself.
        if (stop) break;
    }
    return state;
}

} // namespace engine
