/*
 * Once at start, one row per configured payline is made from the template and handed its number
 * and the picture at the same position.
 */
#include "classic_scenes/paytable/payline_collection_view.h"

#include "classic/config/symbol_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <string>

namespace classic {

void singlePaylineDisplay::updateView(int index, engine::SpritePtr payline) {
    if (paylineIndexText) paylineIndexText->setText(std::to_string(index + 1));
    if (!paylineImage) return;
    paylineImage->sprite = payline;
    // Also switches the picture back on when a later call brings a sprite.
    paylineImage->node()->setActive(payline != nullptr);
}

void paylineCollectionView::onStart() {
    auto symbols = SymbolManager::Instance();
    if (!targetTransform || !paylineRowTemplate || !symbols || !symbols->loaded()) return;
    const auto pictures = engine::resources(world()).sprites(picturesFolder);
    // The paylines set the row count: with 20 paylines and 18 pictures, rows 19 and 20 show a
    // number only.
    const auto count = symbols->tables.paylines.size();
    for (std::size_t i = 0; i < count; ++i)
        if (auto row = paylineRowTemplate(targetTransform)) {
            row->node()->setLocalScale(1.f);
            row->updateView(static_cast<int>(i), i < pictures.size() ? pictures[i] : nullptr);
        }
}

} // namespace classic
