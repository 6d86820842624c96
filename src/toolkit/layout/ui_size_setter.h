#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// Size tools for a rect and everything under it, for menu items and buttons.
class UISizeSetter : public engine::Component {
public:
    float relativeSize = 1;
    float aspect = -1; // width over height; -1 off

    void UpdateSize();
    // Resizes the rect and every rect below it, at any depth and inactive ones too, by the factor,
    // each about its pivot and each exactly once.
    static void SetSizeRelative(engine::Node& root, float relativeSize);
    void UpdateAspect();
    void UpdateSelfSize();
};

} // namespace toolkit
