#pragma once

#include "engine/scene/world.h"

namespace toolkit {

// A screen made of the shared widgets, for looking at the kit as a whole.
inline constexpr const char* widgetGalleryScene = "WidgetGallery";
void registerWidgetGallery(engine::World& world);

} // namespace toolkit
