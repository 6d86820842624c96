#pragma once

#include "engine/scene/node.h"

namespace commerce {

// The settings that sign the game in with the second video network.
inline constexpr const char* videoAppIdSetting = "videos.appId";
inline constexpr const char* videoAppSignatureSetting = "videos.appSignature";

// Places the bridges to the outside services that must be there from the first scene on (the
// named-event analytics and the social network, both started at once, the launch counter with the
// support mail, the attribution bridge, which asks for the install's deep link at launch, and the
// offer-wall bridge) and signs in with the second video network.
void placeOutsideBridges(engine::Node& serviceRoot);

} // namespace commerce
