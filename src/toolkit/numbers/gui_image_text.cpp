/*
 * Maps a number's decimal text onto image slots and animates it by redrawing intermediate values.
 * `ShowNumber` is the common end of both paths: it first clears slots the shorter number gave up,
 * then fills digits and separators, and last records the length for the next call. The row builder
 * creates slots in the order that indexing expects, units first, and the optional centring
 * component reads back which slots are active and moves the row to suit.
 */
#include "toolkit/numbers/gui_image_text.h"

#include "engine/assets/resources.h"
#include "engine/core/error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace toolkit {

using engine::Ref;

void GUIImageText::setSlot(const Ref<engine::Image>& slot, const engine::SpritePtr& sprite, bool show) {
    slot->setSprite(sprite);
    // Activation is skipped for a slot already active, as counts redraw the same slots many times.
    if (show && !slot->owner().activeSelf()) slot->owner().setActive(true);
}

// A slot the number no longer reaches: hidden, or grey in mode Comma.
void GUIImageText::hideSlot(const Ref<engine::Image>& slot, const engine::SpritePtr& spare) {
    if (mode == DisplayMode::Comma)
        slot->setSprite(spare);
    else
        slot->owner().setActive(false);
}

// Clears only what the previous number used beyond `DigitCnt`. Going from 7 digits to 4 clears
// digit slots 4 to 6 and, as (4 - 1) / 3 = 1 and (7 - 1) / 3 = 2, separator slot 1.
void GUIImageText::HideOtherDigital(std::int32_t DigitCnt) {
    for (std::int32_t k = DigitCnt; k < lastNumberLength; ++k) {
        engine::checkIndex(std::size_t(k), digitImages.size(), "GUIImageText digit slot");
        hideSlot(digitImages[std::size_t(k)], grayDigit);
    }
    if (mode == DisplayMode::noComma) return;
    for (std::int32_t j = (DigitCnt - 1) / 3; j < (lastNumberLength - 1) / 3; ++j) {
        engine::checkIndex(std::size_t(j), commaImages.size(), "GUIImageText separator slot");
        hideSlot(commaImages[std::size_t(j)], grayComma);
    }
}

void GUIImageText::DisplayDigit(std::int32_t dig, std::int32_t ImgIdx) {
    // The cast turns a negative value into a huge index, so it falls outside the slots instead of
    // in front of them.
    engine::checkIndex(std::size_t(ImgIdx), digitImages.size(), "GUIImageText digit slot");
    engine::checkIndex(std::size_t(dig), digitImageSprites.size(), "GUIImageText digit sprite");
    setSlot(digitImages[std::size_t(ImgIdx)], digitImageSprites[std::size_t(dig)],
            mode != DisplayMode::Comma);
}

void GUIImageText::ShowNumber(std::int64_t num) {
    const std::string text = std::to_string(num);
    const auto length = std::int32_t(text.size());
    // This needs the old length, so it must run before `lastNumberLength` is overwritten at the
    // end.
    if (length < lastNumberLength) HideOtherDigital(length);
    // Text starts with the highest digit while slots start with the units: in "1234" the '1' goes
    // to slot 3 and the '4' to slot 0.
    for (std::int32_t k = 0; k < length; ++k)
        DisplayDigit(text[std::size_t(k)] - '0', length - 1 - k);
    if (length > 3 && mode != DisplayMode::noComma) {
        // Four to six digits use one separator, seven to nine use two; a full group at the left
        // end gets none.
        for (std::int32_t j = 0; j < (length - 1) / 3; ++j) {
            engine::checkIndex(std::size_t(j), commaImages.size(), "GUIImageText separator slot");
            auto& slot = commaImages[std::size_t(j)];
            if (mode == DisplayMode::Comma)
                slot->setSprite(HighLightComma);
            else if (!slot->owner().activeSelf())
                slot->owner().setActive(true);
        }
    }
    lastNumberLength = length;
}

void GUIImageText::ShowNumberWithAnimation(std::int64_t num, std::function<void()> complete,
                                           bool startFromZero, std::int32_t totalCnt, std::int32_t duration) {
    if (num == 0) {
        ShowNumber(0);
        return;
    }
    // The routine reads its step count from these members, not from arguments, so they must be set
    // before it is run.
    totalJumpCnt = totalCnt;
    jumpDuration = duration;
    run(showNumberCor(num, startFromZero ? 0 : lastNumber, std::move(complete)));
    lastNumber = num;
}

engine::Routine GUIImageText::showNumberCor(std::int64_t num, std::int64_t start,
                                            std::function<void()> complete) {
    const std::int64_t delta = num - start;
    // Widened before multiplying, so the product of two 32-bit settings cannot overflow.
    const std::int64_t stepCap = std::int64_t(totalJumpCnt) * jumpDuration;
    std::int64_t steps = 0, step = 0, remainder = delta;
    // A count-up given no steps at all writes its target after one pause.
    if (stepCap > 0) {
        // With a cap of 30, a difference of 20 takes 20 steps of 1. A difference of 100 takes 30
        // steps of 3 and leaves 10 for the final write; -100 mirrors this with -3 and -10.
        if (std::fabs(float(delta)) <= float(stepCap)) {
            steps = delta < 0 ? -delta : delta;
            step = delta < 0 ? -1 : 1;
            remainder = 0;
        } else {
            steps = stepCap;
            step = delta / stepCap;
            remainder = delta - stepCap * step;
        }
    }
    // Whole seconds, as the pace was always reckoned: one frame for any count of two or more.
    const float pause = totalJumpCnt > 0 ? float(1 / totalJumpCnt) : 0.f;

    std::int64_t value = start;
    for (std::int64_t i = 0; i < steps; ++i) {
        value += step;
        co_await engine::waitRealtime(pause);
        // The value advances even while the node is inactive; only the drawing of that step is
        // skipped, so a node shown again midway picks up at the current value.
        if (owner().activeInHierarchy()) ShowNumber(value);
    }
    if (remainder != 0) {
        co_await engine::waitRealtime(pause);
        value += remainder;
        ShowNumber(value);
    }
    // Also reached when start and target are equal, in which case nothing was drawn or waited for.
    if (complete) complete();
}

Ref<GUIImageText> buildImageTextRow(const Ref<engine::Node>& parent, std::string_view name,
                                    const ImageTextRowStyle& style) {
    auto& world = parent->world();
    auto& res = engine::resources(world);
    engine::World::BuildScope scope(world);

    auto row = parent->addChild(std::string(name));
    auto text = row->add<GUIImageText>();
    text->mode = style.mode;
    const std::string folder(style.sprites);
    for (int d = 0; d < 10; ++d)
        text->digitImageSprites.push_back(res.sprite(folder + "/" + std::to_string(d)));
    text->HighLightComma = res.sprite(folder + "/comma");
    text->grayComma = res.sprite(folder + "/comma_gray");
    text->grayDigit = res.sprite(folder + "/digit_gray");

    const bool grey = style.mode == GUIImageText::DisplayMode::Comma;
    // Anchor and pivot both sit at the middle of the right edge, so `right` is simply the distance
    // from the row's right end to the slot's right end.
    auto slot = [&](const std::string& slotName, float width, float right, const engine::SpritePtr& spare) {
        auto node = row->addChild(slotName);
        node->setAnchors({1, 0.5f}, {1, 0.5f});
        node->setPivot({1, 0.5f});
        node->setSizeDelta({width, style.digitSize.y});
        node->setAnchoredPosition({-right, 0});
        auto image = node->add<engine::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        image->setSprite(spare);
        node->setActive(grey);
        return image;
    };

    float right = 0;
    for (int k = 0; k < style.digits; ++k) {
        text->digitImages.push_back(
            slot("Digit" + std::to_string(k), style.digitSize.x, right, text->grayDigit));
        right += style.digitSize.x;
        // Index of the separator that would follow digit k: 0 after k = 2, 1 after k = 5. The `k +
        // 1 < style.digits` test keeps one from standing left of the last digit slot.
        const int separator = (k + 1) / 3 - 1;
        if (style.mode != GUIImageText::DisplayMode::noComma && (k + 1) % 3 == 0 && k + 1 < style.digits &&
            separator < style.separators) {
            // Outside mode Comma `ShowNumber` only activates separators and never sets their
            // sprite, so they must get the lit one here.
            text->commaImages.push_back(slot("Comma" + std::to_string(separator), style.separatorWidth, right,
                                             grey ? text->grayComma : text->HighLightComma));
            right += style.separatorWidth;
        }
    }
    // The total is known only after the loop; the default style gives 13 * 44 + 4 * 20 = 652.
    row->setSizeDelta({right, style.digitSize.y});
    if (style.centred) row->add<CentredImageTextRow>()->text = text;
    return text;
}

// Measures the active slots in the row's own coordinates and shifts the row so their middle lands
// on its anchor. Running on every late update, it follows length changes without being told of
// them.
void CentredImageTextRow::onLateUpdate() {
    auto parent = owner().parent();
    if (!text || !parent) return;
    // Slots hang from the row's right edge, measured leftwards.
    const float rowRight = owner().size().x / 2;
    float left = 0, right = 0;
    bool any = false;
    auto take = [&](const Ref<engine::Image>& slot) {
        if (!slot || !slot->owner().activeSelf()) return;
        const auto& node = slot->owner();
        // In the default 652-wide row the right end is 326; two digits span 238 to 326, so the row
        // moves by -282.
        const float end = rowRight + node.anchoredPosition().x;
        left = any ? std::min(left, end - node.size().x) : end - node.size().x;
        right = any ? std::max(right, end) : end;
        any = true;
    };
    for (const auto& slot : text->digitImages)
        take(slot);
    for (const auto& slot : text->commaImages)
        take(slot);
    // With no slot active there is nothing to measure, and the row keeps its last place and scale.
    if (!any) return;
    const float width = right - left;
    const float room = parent->size().x;
    const float scale = width > room && width > 0 ? room / width : 1.f;
    owner().setLocalScale(scale);
    // The offset is scaled too, because the slots' distances from the row's origin shrink with the
    // row: content 600 wide in a room of 300 is halved, and so is its shift.
    owner().setAnchoredPosition({-(left + right) / 2 * scale, owner().anchoredPosition().y});
}

} // namespace toolkit
