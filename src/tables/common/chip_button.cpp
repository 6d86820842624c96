/*
 * Fills in the button's face and label at start when the layout left them empty; values already
 * set are kept.
 */
#include "tables/common/chip_button.h"

#include "engine/ui/graphic.h"

namespace tables {

void ChipButton::onStart() {
    if (!sprite)
        if (auto own = get<engine::Image>()) sprite = own->sprite;
    if (!BetText) BetText = owner().getInChildren<engine::Text>(true);
}

} // namespace tables
