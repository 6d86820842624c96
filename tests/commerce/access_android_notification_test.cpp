/*
 * Checks when the game schedules and cancels its Android reminders: the gift after a timed
 * collection, the daily bonus and the evening invitations. Each test sets a fake clock, performs
 * an action inside linesOf and compares the journal lines it produced. Updating a reminder cancels
 * the pending one by its stored id and then, if something is due, schedules a new one under the
 * next id. The ids come from one counter shared by all three kinds, so the expected numbers depend
 * on the order of the calls.
 */
#include "commerce/notifications/access_android_notification.h"
#include "frame/application_controller.h"
#include "frame/game_test.h"
#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"

#include <algorithm>
#include <regex>

namespace commerce {
namespace {

using Lines = std::vector<std::string>;
using platform::DateTime;

// Delays are in seconds.
constexpr std::int64_t hour = 3600;

class AccessAndroidNotificationTest : public testsupport::GameTest {
protected:
    AccessAndroidNotification& notifications() { return AccessAndroidNotification::Instance; }
    frame::PlayerData& profile() { return *frame::PlayerData::Instance(); }
    // Sets the fake clock to a day and time within one fixed month, so the tests can speak of day
    // numbers alone.
    void at(int day, int h, int minute = 0) { clock->set(*DateTime::make(2026, 12, day, h, minute)); }

    // The journal's lines with each scheduled message checked against its list and left out, so a
    // schedule reads "schedule <id> <seconds> <list>".
    Lines calls(const Lines& lines) {
        // Captures the id, the delay and the message. The delay may carry a minus sign, so a
        // reminder set in the past would still be recognised and show up in a comparison.
        static const std::regex schedule(R"re(notifications schedule (\d+) (-?\d+) "Slots" "(.*)")re");
        Lines out;
        for (auto& line : lines) {
            std::smatch match;
            if (!std::regex_match(line, match, schedule)) {
                // Other lines lose just their first word, so a cancel reads "cancel 1". A line
                // without a space is kept whole, because npos + 1 wraps to 0.
                out.push_back(line.substr(line.find(' ') + 1));
                continue;
            }
            auto message = match[3].str();
            auto in = [&](const auto& list) {
                return std::find(list.begin(), list.end(), message) != list.end();
            };
            // The check is for membership in a list, so a test does not depend on which of its
            // messages was used. A text from none of the lists becomes "unknown" and fails the
            // comparison.
            const char* list = in(AccessAndroidNotification::hourlyMsg)   ? "hourly"
                               : in(AccessAndroidNotification::dailyMsg)  ? "daily"
                               : in(AccessAndroidNotification::inviteMsg) ? "invite"
                                                                          : "unknown";
            out.push_back("schedule " + match[1].str() + " " + match[2].str() + " " + list);
        }
        return out;
    }
};

TEST_F(AccessAndroidNotificationTest, TheGiftReminderFollowsItsCollectionAndLapsesAfterTwoHours) {
    at(20, 10);
    // Storing the collection time schedules the reminder by itself, two hours ahead at 12:00. No
    // cancel comes first, as nothing is pending yet.
    EXPECT_EQ(calls(linesOf([&] { profile().SetLastCollectTimeBonusDateTime(clock->now()); })),
              (Lines{"schedule 1 7200 hourly"}));
    at(20, 11, 30);
    // At 11:30 the same 12:00 deadline is 1800 seconds away; updating does not restart the two
    // hours.
    EXPECT_EQ(calls(linesOf([&] { notifications().UpdateHoulyRewardTask(); })),
              (Lines{"cancel 1", "schedule 2 1800 hourly"}));
    at(20, 13);
    EXPECT_EQ(calls(linesOf([&] { notifications().UpdateHoulyRewardTask(); })), (Lines{"cancel 2"}))
        << "three hours after the collection nothing is due";
}

// The bonus opens a day after it was collected, and the reminder goes to the first noon that is
// later than both that moment and now. Collected at 15:00 on the 19th, it opens at 15:00 on the
// 20th, past that day's noon, so at 10:00 on the 20th the delay is 26 hours.
TEST_F(AccessAndroidNotificationTest, TheDailyReminderIsAtNoonOfTheFirstDayTheBonusCanBeCollected) {
    struct Case {
        const char* what;
        // Empty when the bonus was never collected.
        std::optional<std::pair<int, int>> collected; // day and hour
        std::pair<int, int> now;
        std::int64_t delay;
    };
    const std::vector<Case> cases{
        {"never collected, before noon", std::nullopt, {20, 11}, 1 * hour},
        {"never collected, after noon", std::nullopt, {20, 13}, 23 * hour},
        {"collected two days ago", std::pair{18, 15}, {20, 13}, 23 * hour},
        {"collected yesterday afternoon, opens after noon today", std::pair{19, 15}, {20, 10}, 26 * hour},
        {"collected yesterday morning, open today", std::pair{19, 9}, {20, 10}, 2 * hour},
    };
    for (auto& c : cases) {
        // Removes the date left by the case before, which the never-collected cases must not see.
        prefs().deleteKey(frame::PlayerData::key_daily_bonus_collect_time);
        // The date is written straight to storage because collecting through the profile would
        // schedule a reminder of its own.
        if (c.collected)
            frame::GUIPersistenceData::SetDate(
                frame::PlayerData::key_daily_bonus_collect_time,
                *DateTime::make(2026, 12, c.collected->first, c.collected->second));
        at(c.now.first, c.now.second);
        auto lines = calls(linesOf([&] { notifications().UpdateDailyRewardTask(); }));
        ASSERT_FALSE(lines.empty()) << c.what;
        // The ids rise from case to case, so they are left out. "schedule " is 9 characters long,
        // so the search from there finds the space after the id, and "schedule 3 3600 daily" is
        // compared as " 3600 daily". The last line is used because a cancel may come before it.
        EXPECT_EQ(lines.back().substr(lines.back().find(' ', 9)), " " + std::to_string(c.delay) + " daily")
            << c.what;
    }

    // Collecting at 09:00 moves the reminder to tomorrow's noon and cancels the one before.
    at(21, 9);
    auto previous =
        frame::GUIPersistenceData::GetInt(AccessAndroidNotification::key_daily_notification_id, -1);
    auto lines = calls(linesOf([&] { profile().UpdateCollectDailyBonusTime(); }));
    // From 09:00 to noon of the next day is 27 hours, or 97200 seconds.
    EXPECT_EQ(lines, (Lines{"cancel " + std::to_string(previous),
                            "schedule " + std::to_string(previous + 1) + " 97200 daily"}));
    EXPECT_EQ(frame::GUIPersistenceData::GetInt(AccessAndroidNotification::key_daily_notification_id, -1),
              previous + 1);
}

TEST_F(AccessAndroidNotificationTest, GoingToTheBackgroundReschedulesEverythingWhileTheSettingIsOn) {
    auto app = root->add<frame::ApplicationController>();
    at(20, 21);
    // Set an hour before the clock, this leaves one hour of the two and uses up id 1 before the
    // lines are recorded.
    profile().SetLastCollectTimeBonusDateTime(*DateTime::make(2026, 12, 20, 20));
    frame::GUIPersistenceData::SetDate(frame::PlayerData::key_daily_bonus_collect_time,
                                       *DateTime::make(2026, 12, 20, 8));
    auto first = calls(linesOf([&] { world.applicationPause(true); }));
    // At 21:00 the bonus collected at 08:00 is next announced at noon tomorrow, 15 hours or 54000
    // seconds away. Today's 20:00 has passed, so the first invitation is 23 hours away and the
    // others follow at steps of 86400.
    EXPECT_EQ(first,
              (Lines{"cancel 1", "schedule 2 3600 hourly", "schedule 3 54000 daily",
                     "schedule 4 82800 invite", "schedule 5 169200 invite", "schedule 6 255600 invite"}))
        << "the invitations are at 20:00 on the next three evenings";

    at(21, 19);
    auto second = calls(linesOf([&] { world.applicationPause(true); }));
    // The gift reminder has lapsed, so id 2 is cancelled without a successor. At 19:00 today's
    // invitation is still ahead, hence 3600 for the first one, and noon tomorrow is 17 hours away.
    EXPECT_EQ(second,
              (Lines{"cancel 2", "cancel 3", "schedule 7 61200 daily", "cancel 4", "cancel 5", "cancel 6",
                     "schedule 8 3600 invite", "schedule 9 90000 invite", "schedule 10 176400 invite"}));

    EXPECT_TRUE(linesOf([&] { world.applicationPause(false); }).empty()) << "coming back changes nothing";
    profile().NotificationSetting(false);
    // With the setting off, the pause writes neither cancels nor schedules.
    EXPECT_TRUE(linesOf([&] { world.applicationPause(true); }).empty()) << "the player turned them off";
    // The two lines are the cancel of the old daily reminder and the schedule of the new one.
    EXPECT_EQ(calls(linesOf([&] { profile().UpdateCollectDailyBonusTime(); })).size(), 2u)
        << "a collection moves its own reminder whatever the setting";
}

} // namespace
} // namespace commerce
