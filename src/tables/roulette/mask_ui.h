#pragma once

#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace tables {

// The highlight layer on the node "GreenMask": one light per number index, over its cell or its
// zero pocket, all hidden until a chip's covered numbers light.
class MaskUI : public engine::Component {
public:
    std::array<engine::Ref<engine::Node>, 38> AllMasks;

    static engine::Ref<MaskUI> Instance();

    // Hides every light, then shows those of the given indices.
    void ActivateGreenMask(const std::vector<int>& selectMasks);
    void dismissAllGreenMask();

protected:
    void onStart() override { dismissAllGreenMask(); }
};

} // namespace tables
