#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace toolkit {

// A button of irregular shape: its image takes taps only where the picture is at least
// `m_EventAlphaThreshold` opaque, so the transparent corners around the shape pass taps on.
class GUIPolygonButton : public engine::Component {
public:
    float m_EventAlphaThreshold = 0.5f;
    engine::Ref<engine::Image> image;

protected:
    void onStart() override;
};

} // namespace toolkit
