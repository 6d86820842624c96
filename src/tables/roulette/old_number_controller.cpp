/*
 * Keeps the strip of past results, with `resultList` holding the number indices and
 * `OnVisibleTexts` their nodes in the same order, oldest first. A new result is appended, coloured
 * and, if the strip is now too long, makes room by shifting the older entries before it takes the
 * last slot.
 */
#include "tables/roulette/old_number_controller.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene_lookup.h"
#include "tables/roulette/roulette_rules.h"

namespace tables {

engine::Ref<OldNumberController> OldNumberController::Instance() {
    static engine::Ref<OldNumberController> cached;
    return engine::findCached(cached, "OldNumberPanel");
}

void OldNumberController::onStart() {
    if (PanelWidth <= 0) PanelWidth = owner().sizeDelta().x;
}

// Any index that is neither red nor a zero gets yellow, so the order of the tests doesn't matter
// but the range is not checked.
engine::Color OldNumberController::colourOf(int index) {
    if (roulette::isRed(index)) return {1, 0, 0, 1};
    if (index == roulette::zeroIndex || index == roulette::doubleZeroIndex) return {0, 1, 0, 1};
    return {1, 235.f / 255.f, 4.f / 255.f, 1};
}

void OldNumberController::AddResultNumber(int rs) {
    resultList.push_back(rs);
    auto entry = engine::resources(world()).instantiate(NumberTextTemplate, node());
    if (!entry) return;
    entry->setLocalScale(1);
    entry->setAnchors({0, 0.5f}, {0, 0.5f});
    if (auto text = entry->getInChildren<engine::Text>(true)) {
        text->setText(roulette::numberText(rs));
        const auto colour = colourOf(rs);
        text->setColor(colour);
        // Display lettering draws its own fill: it takes the number's colour too.
        if (text->style.gradient.enabled) {
            text->style.gradient.top = engine::Color::lerp(colour, {1, 1, 1, 1}, 0.35f);
            text->style.gradient.bottom = colour;
        }
    }
    // The count already includes the new result: a width of 421 gives 400 / 40 = 10, which must
    // exceed the count, so nine entries stay and the ninth sits at x = 320.
    if (!fits(PanelWidth, resultList.size())) {
        for (auto& shown : OnVisibleTexts)
            if (shown) shown->setAnchoredPosition(shown->anchoredPosition() - engine::Vec2{entryPitch, 0});
        if (!OnVisibleTexts.empty()) {
            if (OnVisibleTexts.front()) OnVisibleTexts.front()->destroy();
            OnVisibleTexts.erase(OnVisibleTexts.begin());
        }
        resultList.erase(resultList.begin());
    }
    OnVisibleTexts.push_back(entry);
    entry->setAnchoredPosition({entryPitch * float(resultList.size() - 1), 0});
}

} // namespace tables
