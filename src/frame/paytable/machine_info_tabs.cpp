/*
 * Records the chosen tab, then sets panes, button sprites and the paging node's children to match
 * it; an index outside 0 to 2 leaves everything as it was.
 */
#include "frame/paytable/machine_info_tabs.h"

namespace frame {

void MachineInfoTabs::show(int tab) {
    if (tab < 0 || tab >= tabCount) return;
    current = tab;
    for (int i = 0; i < tabCount; ++i) {
        if (panes[std::size_t(i)]) panes[std::size_t(i)]->setActive(i == tab);
        const auto& look = buttons[std::size_t(i)];
        if (look.button) look.button->setNormalSprite(i == tab ? look.chosen : look.normal);
    }
    if (!pagingRoot) return;
    for (auto& child : pagingRoot->children())
        if (child != frame) child->setActive(tab == Pays);
}

} // namespace frame
