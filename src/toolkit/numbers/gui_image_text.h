#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace toolkit {

// A number drawn into fixed image slots, one per digit and one per thousands separator: the bottom
// bar's bet and win, the celebration board's win, a free-spin counter.
//
// `digitImages[k]` shows the digit of 10^k (index 0 is the units), `commaImages[j]` the separator to
// the left of the 3(j+1)-th digit from the right. The slots are laid out by the scene (or by
// `buildImageTextRow`); this component only picks their sprites and shows or hides them:
//
//   noComma      no separators; spare digit slots are hidden
//   Comma        nothing is ever shown or hidden: spare digits show `grayDigit`, spare separators
//                `grayComma`, used ones `HighLightComma` (a row of unlit lamps that light up)
//   commaInGrid  spare digit and separator slots are hidden, used separators shown
//
// Slots beyond the number that were never used keep the look the scene gave them. Numbers are
// non-negative and must fit the slots.
class GUIImageText : public engine::Component {
public:
    enum class DisplayMode { noComma = 0, Comma = 1, commaInGrid = 2 };

    DisplayMode mode = DisplayMode::noComma;
    std::vector<engine::Ref<engine::Image>> digitImages;
    std::vector<engine::Ref<engine::Image>> commaImages;
    // The sprite of digit d at index d.
    std::vector<engine::SpritePtr> digitImageSprites;
    engine::SpritePtr grayComma, HighLightComma, grayDigit;

    // Digit count of the number shown last.
    std::int32_t lastNumberLength = 0;
    // Target of the last count-up: where the next one starts unless it starts from zero.
    std::int64_t lastNumber = 0;
    // Steps per unit of `jumpDuration`; a count-up of more than that many units takes
    // totalJumpCnt x jumpDuration steps.
    std::int32_t totalJumpCnt = 30;
    std::int32_t jumpDuration = 1;

    // Draws the number at once.
    void ShowNumber(std::int64_t num);

    // Counts up (or down) to `num` and then runs `complete`. Each step lasts one frame of real time
    // (one second when `totalCnt` is 1), so a count goes on behind a paused scene. A count of more
    // units than totalCnt x duration takes that many steps and adds what the even steps leave over
    // at the end; a smaller one steps one unit at a time. A target of 0 is drawn at once and
    // `complete` is not run. A second count started during one runs beside it.
    void ShowNumberWithAnimation(std::int64_t num, std::function<void()> complete, bool startFromZero = true,
                                 std::int32_t totalCnt = 30, std::int32_t duration = 1);

    // Slot writers behind ShowNumber.
    void HideOtherDigital(std::int32_t DigitCnt);
    void DisplayDigit(std::int32_t dig, std::int32_t ImgIdx);

private:
    // The count-up from `start`, read when it was asked for (before lastNumber moves on).
    engine::Routine showNumberCor(std::int64_t num, std::int64_t start, std::function<void()> complete);
    void setSlot(const engine::Ref<engine::Image>& slot, const engine::SpritePtr& sprite, bool show);
    void hideSlot(const engine::Ref<engine::Image>& slot, const engine::SpritePtr& spare);
};

// Keeps the shown slots of a row built by `buildImageTextRow` centred on its parent, whatever the
// number's length, and shrinks the row when they are wider than the parent.
class CentredImageTextRow : public engine::Component {
public:
    engine::Ref<GUIImageText> text;

protected:
    void onLateUpdate() override;
};

// Builds a row of slots under `parent` and the component that drives them, right-aligned with the
// units digit at the right end: `digits` digit slots of `digitSize` and a separator slot after every
// third digit while `separators` last. Sprites come from `sprites` ("<folder>/0".."9", "comma",
// "comma_gray", "digit_gray"). Spare slots start hidden, or grey in mode Comma; separators shown in
// the other modes wear the lit look. A centred row keeps its number in the middle of `parent`.
struct ImageTextRowStyle {
    std::string_view sprites = "numbers/gold";
    int digits = 13;
    int separators = 4;
    engine::Vec2 digitSize{44, 60};
    float separatorWidth = 20;
    GUIImageText::DisplayMode mode = GUIImageText::DisplayMode::commaInGrid;
    bool centred = false;
};
engine::Ref<GUIImageText> buildImageTextRow(const engine::Ref<engine::Node>& parent, std::string_view name,
                                            const ImageTextRowStyle& style = {});

} // namespace toolkit
