/*
 * Looks once a frame for a node covering the middle of the screen, then either puts out the
 * self-sorting graphics outside that cover or lights the recorded ones again. The record holds
 * just the graphics this component switched off itself, so one that was already off stays off when
 * the cover goes. Disabling the component also lights them, so nothing is left dark.
 */
#include "toolkit/effects/effects_behind_popups.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace toolkit {

engine::Ref<engine::Node> coverOver(const engine::Ref<engine::Node>& canvas,
                                    std::span<const engine::Ref<engine::Node>> beneath) {
    if (!canvas) return {};
    auto& screen = engine::ui(canvas->world());
    auto hit = screen.hitTest(screen.screenSize() * 0.5f);
    if (!hit || hit == canvas) return {};
    auto top = hit;
    while (top->parent() && top->parent() != canvas)
        top = top->parent();
    if (!top->parent()) return top; // another canvas draws over this one
    // Starts below the first sibling index, so with no part on this canvas any hit child counts as
    // a cover. With parts at 2 and 4, a child at 5 covers them and one at 3 does not.
    int last = -1;
    for (const auto& part : beneath)
        if (part && part->parent() == canvas) last = std::max(last, part->siblingIndex());
    return top->siblingIndex() > last ? top : engine::Ref<engine::Node>();
}

engine::Ref<engine::Node> EffectsBehindPopups::cover() {
    return coverOver(node(), beneath);
}

void EffectsBehindPopups::onLateUpdate() {
    if (auto over = cover())
        hideAllBut(over);
    else
        showAgain();
}

void EffectsBehindPopups::onDisable() {
    showAgain();
}

void EffectsBehindPopups::hideAllBut(const engine::Ref<engine::Node>& cover) {
    // A cover's own effects draw above it: a board that comes back on top lights its own again.
    std::erase_if(hidden_, [&](const engine::Ref<engine::Graphic>& graphic) {
        if (!graphic) return true;
        auto owner = graphic->node();
        if (owner != cover && !owner->isChildOf(*cover)) return false;
        graphic->setEnabled(true);
        return true;
    });
    // Repeated each covered frame, so effects that appear later go out too; those already off fail
    // the enabled test and are not recorded twice.
    hideIn(node(), cover);
}

void EffectsBehindPopups::hideIn(const engine::Ref<engine::Node>& parent,
                                 const engine::Ref<engine::Node>& cover) {
    for (auto& child : parent->children()) {
        if (child == cover || !child->activeSelf()) continue;
        for (auto& graphic : child->getAll<engine::Graphic>())
            if (graphic->enabled() && graphic->sortsOnItsOwn()) {
                graphic->setEnabled(false);
                hidden_.push_back(graphic);
            }
        hideIn(child, cover);
    }
}

void EffectsBehindPopups::showAgain() {
    for (auto& graphic : hidden_)
        if (graphic) graphic->setEnabled(true);
    hidden_.clear();
}

} // namespace toolkit
