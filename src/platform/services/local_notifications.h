#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The device's local notifications: messages the device shows at a set time while the game is not
// running. Calls return at once and never report a failure.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Schedules one notification `delaySeconds` from now and answers its id, always above 0.
    virtual int schedule(std::string_view title, std::string_view message, std::int64_t delaySeconds) = 0;
    // Cancels a scheduled notification; an unknown or already shown id is ignored.
    virtual void cancel(int id) = 0;
};

} // namespace platform
