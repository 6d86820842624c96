#pragma once

#include "platform/services/local_notifications.h"
#include "platform/services/service_journal.h"

#include <string>
#include <vector>

namespace platform {

// Local notifications on the desktop. The pending ones are kept in the preferences with their due
// time, texts, icons and colour, so they outlive the run that scheduled them; one that falls due
// while the game runs is "shown" as a journal line and dropped. Each call becomes a line of the
// service journal under "notifications", for example
//     notifications schedule 3 7200 "Slots" "Just for you!..."
//     notifications cancel 3
//     notifications shown 3 "Slots" "Just for you!..."
// Ids count up from 1 across runs, as a device hands them out.
class DesktopLocalNotifications final : public LocalNotifications {
public:
    static constexpr const char* service = "notifications";
    static constexpr const char* pendingKey = "SandboxPendingNotifications";
    static constexpr const char* lastIdKey = "SandboxNotificationLastId";
    static constexpr const char* largeIcon = "app_icon";
    static constexpr const char* smallIcon = "message";
    static constexpr const char* colour = "0,0.6,1,1";

    struct Pending {
        int id = 0;
        std::int64_t dueTicks = 0;
        std::string title, message, largeIcon, smallIcon, colour;
    };

    explicit DesktopLocalNotifications(ServiceJournal& journal) : journal_(journal) {}

    int schedule(std::string_view title, std::string_view message, std::int64_t delaySeconds) override;
    void cancel(int id) override;
    void cancelAll() override;

    // What is scheduled now, in the order it was scheduled.
    std::vector<Pending> pending() const;
    // Shows what has fallen due by the game's clock.
    void advance(double seconds);

private:
    static std::vector<Pending> parse(const std::string& text);
    void store(const std::vector<Pending>& list);

    ServiceJournal& journal_;
    int lastId_ = 0;           // used without a platform (tests of the stand-in alone)
    std::string checkedText_;  // the stored list as advance last read it
    std::int64_t nextDue_ = 0; // the earliest due time in that list
};

} // namespace platform
