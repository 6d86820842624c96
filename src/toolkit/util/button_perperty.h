#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace toolkit {

// A line-selection button of the classic machine: its line index and selection state. The machine's
// bet control reads `index` when the button is tapped.
class ButtonPerperty : public engine::Component {
public:
    engine::SpritePtr image;
    bool isSel = false;
    int index = 0; // 0-based line index
    engine::Ref<engine::Image> img;

    // The material of the node's image (fetched on first use).
    engine::MaterialPtr imageMaterial();
    void setImageMaterial(engine::MaterialPtr material);

protected:
    void onStart() override { img = get<engine::Image>(); }

private:
    engine::Image& cachedImage();
};

} // namespace toolkit
