#pragma once

#include <string_view>

namespace platform {

// The attribution service, which tells which campaign brought a player in. The game sends it named
// events; calls return at once and never report a failure.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void sendEvent(std::string_view name) = 0;
};

} // namespace platform
