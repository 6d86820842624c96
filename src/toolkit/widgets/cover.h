#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/well.h"
#include "toolkit/widgets/widget.h"

#include <cstdint>
#include <functional>
#include <string>

namespace widgets {

// The tones a machine cover's rayed background comes in (art tones, more than the button tones).
enum class CoverTone { Blue, Red, Orange, Pink, Green, Teal, Purple };

// A cover's size in units: the art's own, which a screen scales as a whole rather than stretching.
inline constexpr Vec2 coverSize{222, 232};

struct CoverOptions {
    // A progressive amount shown in a pill above the cover; 0 for none.
    std::int64_t jackpot = 0;
    // The level that unlocks the machine; 0 when it is open. A locked cover is dimmed and shows a
    // lock and the level.
    int lockedLevel = 0;
};

struct CoverParts : Widget {
    Ref<engine::Button> button;
    Ref<engine::Image> background;
    Ref<engine::Image> picture;
    Ref<engine::Text> title;
    Ref<engine::Node> lock; // empty on open covers
    WellParts jackpot;      // empty without a jackpot
};

// A machine's cover: the rayed background in its tone inside a gold rim, its picture, its title in
// gold display text along the bottom, and optionally a jackpot pill and a lock. It is a button:
// it sinks a little while held and runs `onClick` when tapped.
CoverParts cover(Ref<engine::Node> parent, std::string name, CoverTone tone, std::string_view picturePath,
                 std::string title, std::function<void()> onClick = {}, CoverOptions options = {});

} // namespace widgets
