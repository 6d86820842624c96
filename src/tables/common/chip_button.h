#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace tables {

// What every table's chip button is: a value, its label, the face its chips wear, and whether it is
// the all-in button, whose value follows the player's coins. How a press turns into a chip is the
// table's own (a held drag at roulette, a tap or a drag at baccarat).
class ChipButton : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
public:
    bool isAllInButton = false;
    std::int64_t Bets = 0;
    engine::Ref<engine::Text> BetText;
    // The chips' face; taken from the button's own image when the layout sets none.
    engine::SpritePtr sprite;

protected:
    void onStart() override;
};

} // namespace tables
