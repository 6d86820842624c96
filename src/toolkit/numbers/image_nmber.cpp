/*
 * Turns a number into grouped text, matches the node's child count to its characters, then sizes
 * and places one glyph per character. Every change ends in `UpdateUI`, which does nothing until
 * `onStart` has set `transformCache`; a number set earlier is kept and drawn then. The timed count
 * is a routine that writes through `UpdateNumber`, because `SetNumber` would stop it.
 */
#include "toolkit/numbers/image_nmber.h"

#include "platform/clock.h"
#include "platform/services_bundle.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/pools/object_pool_simple.h"

#include <algorithm>

namespace toolkit {

namespace {

constexpr float pauseSeconds = 0.05f;
constexpr std::int32_t centred = 0;
constexpr std::int32_t endsAtNode = 5;

} // namespace

void ImageNmber::onStart() {
    transformCache = node();
    UpdateUI();
}

void ImageNmber::SetNumber(std::int64_t value) {
    // A count left running would overwrite the new number at its next step.
    stopAllRoutines();
    number = value;
    UpdateUI();
}

void ImageNmber::SetNumber(std::int64_t value, bool anima) {
    stopAllRoutines();
    number = value;
    if (anima)
        run(AnimationNumber());
    else
        UpdateUI();
}

void ImageNmber::UpdateNumber(std::int64_t value) {
    number = value;
    UpdateUI();
}

engine::SpritePtr ImageNmber::Number2Sprite(char c) const {
    // `at` throws if fewer sprites are set than the digit needs; a character that is neither digit
    // nor comma gets a null sprite.
    if (c >= '0' && c <= '9') return numberSprites.at(std::size_t(c - '0'));
    if (c == ',') return point;
    return nullptr;
}

// Returns the glyph's centre. For widths 10, 20, 30 and i = 1 it is 20 from the row's start, so
// -10 when centred and -40 when the row ends at the node.
float ImageNmber::ComputeItemX(float totalWidth, std::int32_t i) const {
    float x = 0;
    for (std::int32_t k = 0; k < i; ++k)
        x += widths_.at(std::size_t(k));
    x += widths_.at(std::size_t(i)) / 2;
    if (alignment == centred) return x - totalWidth / 2;
    if (alignment == endsAtNode) return x - totalWidth;
    return x;
}

void ImageNmber::UpdateUI() {
    if (!transformCache) return;
    numberStr = groupedDigits(number);
    // Runs before the glyphs change, so a listener still finds the previous layout and
    // `cache_totalSize`.
    if (onNumberUpdate) onNumberUpdate(number, numberStr);

    auto& row = *transformCache;
    while (row.childCount() < numberStr.size()) {
        auto glyph = poolSimple->New();
        glyph->setParent(transformCache);
        glyph->setLocalScale(1);
    }
    // Ends only because a returned glyph leaves this row.
    while (row.childCount() > numberStr.size())
        poolSimple->Return(row.child(0));

    widths_.assign(numberStr.size(), 0);
    cache_totalSize = {0, 0};
    for (std::size_t i = 0; i < numberStr.size(); ++i) {
        auto glyph = row.child(i);
        auto image = glyph->get<engine::Image>();
        image->setSprite(Number2Sprite(numberStr[i]));
        // Restores the sprite's own size first; otherwise a reused glyph would be multiplied by
        // `imgSize` again on each redraw.
        image->setNativeSize();
        engine::Vec2 size = glyph->sizeDelta();
        if (imgSize.x > 0 && imgSize.y > 0) size = {size.x * imgSize.x, size.y * imgSize.y};
        glyph->setSizeDelta(size);
        widths_[i] = size.x;
        cache_totalSize += size;
    }
    // A second pass, since the alignment offset needs the total width.
    for (std::size_t i = 0; i < numberStr.size(); ++i) {
        auto glyph = row.child(i);
        glyph->setLocalPosition({ComputeItemX(cache_totalSize.x, std::int32_t(i)), 0, 0});
    }
}

engine::Routine ImageNmber::AnimationNumber() {
    auto& clock = *platform::services().clock;
    const std::int64_t startTicks = clock.now().ticks();
    // Copied because each step overwrites `number`.
    const std::int64_t end = number;
    for (;;) {
        co_await engine::wait(pauseSeconds);
        const float t =
            float(double(clock.now().ticks() - startTicks) / double(platform::DateTime::ticksPerSecond));
        // After 0.5 s of a 2 s count to 1000 this shows 250. The clamp holds the value at 0 if the
        // clock is set back, and a duration of 0 skips the division and goes to the end value.
        if (t < duration) {
            UpdateNumber(std::int64_t(float(end) * std::clamp(t / duration, 0.f, 1.f)));
            continue;
        }
        // Written from the integer, as the float product above can be inexact for large numbers.
        UpdateNumber(end);
        if (onAnimationComplete) onAnimationComplete();
        co_return;
    }
}

} // namespace toolkit
