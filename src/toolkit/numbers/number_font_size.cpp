/*
 * Polls a label's length in a routine that lives from enable to disable, and sets a smaller font
 * when a changed length passes the limit.
 */
#include "toolkit/numbers/number_font_size.h"

#include "engine/core/utf8.h"

namespace toolkit {

void NumberFontSize::onEnable() {
    // Taken once: after the first enable `maxSize` is no longer -1, so an already shrunk size does
    // not become the new base.
    if (maxSize == -1 && fontText) maxSize = std::int32_t(fontText->fontSize());
    running_ = run(check());
}

void NumberFontSize::onDisable() {
    stopRoutine(running_);
}

engine::Routine NumberFontSize::check() {
    for (;;) {
        const auto length = std::int32_t(engine::decodeUtf8(fontText->text()).size());
        if (length != lastTextLength) {
            lastTextLength = length;
            // With `maxSize` 40 and a limit of 10, 13 characters give 40 - 3 * 1 = 37.
            if (length > startMinusLength)
                fontText->setFontSize(float(maxSize - (length - startMinusLength) * oneLengthMinus));
        }
        co_await engine::wait(wait);
    }
}

engine::Ref<NumberFontSize> fitNumberFont(const engine::Ref<engine::Text>& label,
                                          std::int32_t startMinusLength) {
    engine::World::BuildScope scope(label->world());
    auto fit = label->owner().add<NumberFontSize>();
    fit->fontText = label;
    fit->startMinusLength = startMinusLength;
    return fit;
}

} // namespace toolkit
