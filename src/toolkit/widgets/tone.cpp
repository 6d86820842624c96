/*
 * Turns tones and shapes into the names, sprite paths and colours of the art. The lookups index
 * fixed tables by enum value without a range check, so each table must keep the order of its enum.
 */
#include "toolkit/widgets/tone.h"

#include <array>

namespace widgets {

std::string_view toneName(Tone tone) {
    // A new tone needs an entry here and in toneColor, at the same position.
    static constexpr std::array<std::string_view, 7> names{"green",  "red",  "blue", "purple",
                                                           "orange", "gold", "grey"};
    return names[std::size_t(tone)];
}

std::string_view shapeName(Shape shape) {
    static constexpr std::array<std::string_view, 3> names{"pill", "rounded", "square"};
    return names[std::size_t(shape)];
}

std::string buttonSprite(Shape shape, Tone tone, std::string_view state) {
    std::string path = "ui/button/";
    path += shapeName(shape);
    path += '/';
    path += toneName(tone);
    // An empty state adds no underscore: Rounded and Gold alone give "ui/button/rounded/gold".
    if (!state.empty()) {
        path += '_';
        path += state;
    }
    return path;
}

engine::Color toneColor(Tone tone) {
    // The middle stops of the art's tones.
    static constexpr std::array<std::string_view, 7> hex{"#3fcb1c", "#ef1f2b", "#2f8dff", "#c03be0",
                                                         "#ff8b12", "#ffc81f", "#aab2c0"};
    return engine::Color::hex(hex[std::size_t(tone)]);
}

} // namespace widgets
