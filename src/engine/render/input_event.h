#pragma once

#include "engine/core/math.h"

namespace engine {

// One thing the player or the system did, in terms the engine understands. The window turns its
// platform's events into these; tests and the headless driver make them directly.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        // Sent for every move of a touch or of the mouse, held or not (see `pressed`).
        PointerMove,
        // Escape on a keyboard, the back button on a phone.
        Back,
        // The window was closed or the system asks the game to end.
        Quit,
        // The drawable area changed size; `size` is the new size in pixels.
        Resize,
        // The game went to the background or came back.
        Pause,
        Resume,
    };

    Type type = Type::PointerMove;
    // 0 for the mouse, 1 and up for fingers; stable from a pointer's down to its up.
    int pointer = 0;
    // Whether this pointer is held down (mouse button or finger on the glass).
    bool pressed = false;
    // In viewport pixels from the viewport's lower-left corner, y up. Outside the letterboxed
    // viewport the values run below 0 or beyond its size.
    Vec2 position{0, 0};
    // The same position as a fraction of the viewport, 0..1: multiply by a canvas size to get
    // canvas units.
    Vec2 normalized{0, 0};
    Vec2 size{0, 0};
};

} // namespace engine
