#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// A marker on the close controls of views; it has no behaviour.
class ButtonCloseView : public engine::Component {};

} // namespace toolkit
