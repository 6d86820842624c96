#include "tables/roulette/mask_ui.h"

namespace tables {

engine::Ref<MaskUI> MaskUI::Instance() {
    static engine::Ref<MaskUI> cached;
    if (!cached && engine::World::exists())
        if (auto node = engine::World::current().find("GreenMask")) cached = node->get<MaskUI>();
    return cached;
}

void MaskUI::ActivateGreenMask(const std::vector<int>& selectMasks) {
    dismissAllGreenMask();
    for (int index : selectMasks)
        if (index >= 0 && index < int(AllMasks.size()) && AllMasks[std::size_t(index)])
            AllMasks[std::size_t(index)]->setActive(true);
}

void MaskUI::dismissAllGreenMask() {
    for (auto& mask : AllMasks)
        if (mask) mask->setActive(false);
}

} // namespace tables
