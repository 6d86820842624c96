#pragma once

#include "engine/scene/component.h"
#include "toolkit/layout/screen_scalers.h"

namespace toolkit {

// On a screen wider than the design, switches the canvas on its node to match height and enables
// `top` (authored disabled), whose start then scales its node by the width.
class CanvasScaleChange : public engine::Component {
public:
    engine::Ref<ScaleChangeForWidth> top;
    engine::Vec2 design{1280, 720};

protected:
    void onStart() override;
};

} // namespace toolkit
