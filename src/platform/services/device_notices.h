#pragma once

#include <string_view>

namespace platform {

// Short notices the device shows over the game by itself, such as a toast in the middle of the
// screen that fades after a moment.
class DeviceNotices {
public:
    virtual ~DeviceNotices() = default;
    virtual void showToast(std::string_view message) = 0;
};

} // namespace platform
