#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// A drawing-order marker on a node; nothing reads it.
class UIDepth : public engine::Component {
public:
    int order = 0;
    bool isUI = true;
};

} // namespace toolkit
