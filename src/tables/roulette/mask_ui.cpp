/*
 * Switches the number lights on and off by index; each activation clears the previous set, so sets
 * never add up.
 */
#include "tables/roulette/mask_ui.h"

#include "engine/scene/scene_lookup.h"

namespace tables {

engine::Ref<MaskUI> MaskUI::Instance() {
    static engine::Ref<MaskUI> cached;
    return engine::findCached(cached, "GreenMask");
}

void MaskUI::ActivateGreenMask(const std::vector<int>& selectMasks) {
    dismissAllGreenMask();
    // Indices without a slot and slots without a node are skipped.
    for (int index : selectMasks)
        if (index >= 0 && index < int(AllMasks.size()) && AllMasks[std::size_t(index)])
            AllMasks[std::size_t(index)]->setActive(true);
}

void MaskUI::dismissAllGreenMask() {
    for (auto& mask : AllMasks)
        if (mask) mask->setActive(false);
}

} // namespace tables
