#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace toolkit {

// Eases the node's image fill toward full, 4 % of the gap a frame, from 0.6 s after it starts; it
// stops once the gap is under 0.01, a little short of full.
class ImageFillAmount : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void onStart() override;

private:
    engine::Routine fill();
};

} // namespace toolkit
