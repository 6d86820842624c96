#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace frame {

// The bet a carousel button hands to the machine that is entered next: the machine picks its
// starting bet from it.
struct IntroduceBetTarget {
    // The button's value: a bet per line on a three-reel machine, a total bet on a classic one.
    std::int64_t bet = 0;
    // The lines of the machine the button belongs to.
    int paylines = 0;
};

// One of the four bet buttons of a carousel card: "PLAY 2K". Its value is a step of the player's
// bet ladder; a step above what the level unlocks shows the lock picture and cannot be pressed.
class IntroduceSlotButton : public engine::Component {
public:
    // The button's image, its pressed sprite and its disabled sprite, in the normal and the
    // jackpot look.
    using Look = std::array<engine::SpritePtr, 3>;

    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Node> lockImage;
    Look normalSprite;
    Look jackpotSprite;
    bool didSetTarget = false;

    // The machine shown on the cards, shared by all buttons: whether it is a three-reel machine and
    // its lines.
    static inline bool isSlot33 = false;
    static inline int paylines = 30;
    // The target the last pressed button handed on; none until one is pressed.
    static inline std::optional<IntroduceBetTarget> betTarget;

    std::int64_t Bet() const { return _bet; }
    // Stores the value, writes the label and opens or locks the button.
    void Bet(std::int64_t value);

    void SetSpriteForNormal();
    void SetSpriteForJackpot();
    // Hands this button's bet on as the target. Every press does, so after a failed download the
    // same button still enters at the bet on its label.
    void setBetTarget();

    engine::Ref<engine::Button> button();

private:
    void applyLook(const Look& look, engine::Vec2 lockAt, engine::Vec2 labelAt);

    engine::Ref<engine::Button> bt;
    std::int64_t _bet = 0;
};

} // namespace frame
