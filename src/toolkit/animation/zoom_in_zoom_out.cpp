/*
 * Runs a routine that starts a two-part scale pulse every 0.6 s.
 */
#include "toolkit/animation/zoom_in_zoom_out.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

engine::Routine ZoomInZoomOut::pulse() {
    rt = node();
    while (zoom) {
        // Copies, so the callback does not need the component.
        auto rect = rt;
        auto back = inVec;
        engine::tween::scale(rect, outVec, 0.3f).onComplete([rect, back] {
            if (rect) engine::tween::scale(rect, back, 0.3f);
        });
        co_await engine::wait(0.6f);
    }
}

} // namespace toolkit
