#pragma once

#include "engine/scene/world.h"

namespace frame {

// A screen that shows the lobby's profile bar, the paytable views and the marquee decoration on
// their own, over the lobby's background: for looking at them while the lobby is built around
// them. Its buttons add coins and experience and open the paytable pages of a machine, which the
// arrows below them choose.
inline constexpr const char* viewsPreviewScene = "LobbyViews";

// Registers the preview scene; the views' templates are registered on their own (see
// registerPaytableTemplates and registerDecorationTemplates).
void registerLobbyViews(engine::World& world);

} // namespace frame
