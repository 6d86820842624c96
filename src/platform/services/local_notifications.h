#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The device's local notifications: messages the device shows at a set time while the game is not
// running, each with the app's icon, the "message" small icon and the game's accent colour. Calls
// return at once and never report a failure.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Schedules one notification `delaySeconds` from now and answers its id: above 0, and never
    // handed out twice on the device, across runs of the game too.
    virtual int schedule(std::string_view title, std::string_view message, std::int64_t delaySeconds) = 0;
    // Cancels a scheduled notification; an unknown or already shown id is ignored.
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

} // namespace platform
