#pragma once

#include "engine/scene/component.h"

#include <string>

namespace commerce {

// Starts the named-event analytics service when its node starts: crash reports on, the most
// verbose log, and the access key the scene gives it. The key is a setting of the game's own
// (`keySetting`), which the scene copies into the field; it is never logged.
class FlurryInit : public engine::Component {
public:
    static constexpr const char* keySetting = "analytics.namedEventsKey";

    std::string FLURRY_API_KEY;

protected:
    void onStart() override;
};

} // namespace commerce
