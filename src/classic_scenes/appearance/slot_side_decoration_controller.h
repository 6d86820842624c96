#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace classic {

// The pictures beside the reels and the payline number columns next to them, chosen by the scene
// type when the machine scene starts.
class SlotSideDecorationController : public engine::Component {
public:
    engine::Ref<engine::Image> leftSideImage;
    engine::Ref<engine::Image> rightSideImage;
    engine::Ref<engine::Image> leftSideDecoration;
    engine::Ref<engine::Image> rightSideDecoration;
    engine::Ref<engine::Node> leftDecorationRT;
    engine::Ref<engine::Node> rightDecorationRT;

protected:
    void onStart() override;
};

// The light on the side pictures and the two particle effects of the background, by scene type.
class SlotBackgroundEffectController : public engine::Component {
public:
    static constexpr const char* lightMaterialPath = "materials/side_light";

    engine::Ref<engine::Node> ps1;
    engine::Ref<engine::Node> ps2;
    engine::Ref<engine::Image> left;
    engine::Ref<engine::Image> right;
    engine::MaterialPtr light;

protected:
    void onStart() override;
};

} // namespace classic
