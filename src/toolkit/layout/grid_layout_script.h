#pragma once

#include "engine/scene/component.h"
#include "engine/ui/grid_layout.h"

namespace toolkit {

// Sizes the cells of the node's grid, once when it starts, as squares that fit two rows and as many
// columns as half the cells need (an odd count gets one more column). Every active rect below the
// node counts as a cell, nested ones too.
class GridLayoutScript : public engine::Component {
public:
    engine::Ref<engine::GridLayout> gridLayoutGroup;
    engine::Ref<engine::Node> rect;
    float height = 0; // not read
    int cellCount = 2;

protected:
    void onStart() override;
};

} // namespace toolkit
