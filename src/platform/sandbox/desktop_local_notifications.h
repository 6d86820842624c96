#pragma once

#include "platform/services/local_notifications.h"
#include "platform/services/service_journal.h"

namespace platform {

// Local notifications on the desktop: nothing is ever shown; each call becomes a line of the
// service journal under "notifications", for example
//     notifications schedule 3 7200 "Slots" "Just for you!..."
//     notifications cancel 3
// Ids count up from 1, as a device hands them out.
class DesktopLocalNotifications final : public LocalNotifications {
public:
    explicit DesktopLocalNotifications(ServiceJournal& journal) : journal_(journal) {}
    int schedule(std::string_view title, std::string_view message, std::int64_t delaySeconds) override {
        int id = ++lastId_;
        journal_.record("notifications", "schedule",
                        {ServiceJournal::number(id), ServiceJournal::number(delaySeconds),
                         ServiceJournal::quoted(title), ServiceJournal::quoted(message)});
        return id;
    }
    void cancel(int id) override { journal_.record("notifications", "cancel", {ServiceJournal::number(id)}); }

private:
    ServiceJournal& journal_;
    int lastId_ = 0;
};

} // namespace platform
