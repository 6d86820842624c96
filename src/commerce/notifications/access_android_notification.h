#pragma once

#include "engine/core/random.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace commerce {

// The local notifications that call the player back: the 2-hour gift, the daily bonus at noon and
// three evening invitations. One object for the whole app, `Instance`.
//
// Each kind keeps the ids of what it scheduled in the preferences and cancels them before it
// schedules again, so a kind never has more than one pending schedule (three invitations).
class AccessAndroidNotification {
public:
    static AccessAndroidNotification Instance;

    static constexpr const char* key_hourly_notification_id = "key_hourly_notification_id";
    static constexpr const char* key_daily_notification_id = "key_daily_notification_id";
    static constexpr std::array<const char*, 3> key_invite_notification_ids{
        "key_invite_notification_id", "key_invite_notification_id2", "key_invite_notification_id3"};

    static constexpr std::string_view title = "Slots";
    static const std::array<std::string_view, 6> hourlyMsg;
    static const std::array<std::string_view, 6> dailyMsg;
    static const std::array<std::string_view, 7> inviteMsg;

    // Run when the app goes to the background: all three kinds are rescheduled while the player's
    // notification setting is on; otherwise nothing.
    void UpdateTasks();
    // The 2-hour gift: due two hours after its last collection, and nothing once that has passed.
    // Run whenever the collection time is stored, whatever the setting.
    void UpdateHoulyRewardTask();
    // The daily bonus: at 12:00 of the first day on which it can be collected. Run whenever the
    // daily bonus is collected, whatever the setting.
    void UpdateDailyRewardTask();
    // The invitations: 20:00 on the next three evenings (today's, unless 20:00 has gone).
    void UpdateInviteTask();

    // Switches the player's notifications on or off; off cancels every pending one.
    void Set(bool on);
    // One notification with the message after `ticks` (100-ns steps).
    void FakeFeatureMessage(std::string_view message, std::int64_t ticks);

    // Draws the messages; a test seeds it.
    engine::Random random;

private:
    template <std::size_t N>
    std::string_view RandomMessage(const std::array<std::string_view, N>& list) {
        return list[random.below(N)];
    }
};

} // namespace commerce
