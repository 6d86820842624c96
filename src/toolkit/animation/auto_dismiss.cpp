#include "toolkit/animation/auto_dismiss.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

void autoDismiss::onStart() {
    rt = node();
    engine::tween::scale(rt, 0.f, 0.5f).ease(engine::Ease::InBack).delay(delay);
}

} // namespace toolkit
