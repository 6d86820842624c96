#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace toolkit {

// Shrinks a label's font as its number grows longer, so a twelve-digit win still fits its well.
//
// While enabled it looks at the label every `wait` seconds (scaled time). Texts up to
// `startMinusLength` characters keep the size they have; each character beyond that takes
// `oneLengthMinus` points off `maxSize`. The size never grows back when the text gets shorter again.
class NumberFontSize : public engine::Component {
public:
    // Font size for texts up to startMinusLength characters; -1 takes the label's size when enabled.
    std::int32_t maxSize = -1;
    std::int32_t oneLengthMinus = 1;
    std::int32_t startMinusLength = 10;
    engine::Ref<engine::Text> fontText;
    float wait = 0.3f;
    // Text length at the last check.
    std::int32_t lastTextLength = -1;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine check();
    engine::RoutineId running_{};
};

// Adds the component to a label's node, watching that label.
engine::Ref<NumberFontSize> fitNumberFont(const engine::Ref<engine::Text>& label,
                                          std::int32_t startMinusLength = 10);

} // namespace toolkit
