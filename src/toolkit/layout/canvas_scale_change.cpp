/*
 * Compares aspect ratios once, at start: a 2400 by 1080 screen has 2.22 against the design's 1.78
 * and switches, an equal or narrower one changes nothing.
 */
#include "toolkit/layout/canvas_scale_change.h"

#include "engine/ui/canvas.h"

namespace toolkit {

void CanvasScaleChange::onStart() {
    engine::Vec2 screen = screenPixels(world());
    float a = screen.x / screen.y, d = design.x / design.y;
    if (!(d < a)) return;
    if (top) top->setEnabled(true);
    if (auto canvas = get<engine::Canvas>()) {
        canvas->matchWidthOrHeight = 1;
        if (canvas->isRoot()) canvas->fitScreen(screen);
    }
}

} // namespace toolkit
