#pragma once

#include "engine/scene/node.h"

namespace frame {

// The quit dialog's template: a popup that must be answered (no close button), with the question
// and two buttons, its root carrying the `MesViewHandler` the application controller fills in.
inline constexpr const char* quitDialogTemplate = "prefab/home/MessageView";

engine::Ref<engine::Node> buildQuitDialog(engine::Ref<engine::Node> parent);

} // namespace frame
