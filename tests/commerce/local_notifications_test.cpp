/*
 * Checks the desktop notification device and the player's switch that fills or empties its list.
 * The pending list and the id counter live in a store that every device instance reads, so a
 * second instance stands for the next run and its changes show through the first. Time is moved by
 * the manual clock, and a step then lets due notifications appear.
 */
#include "commerce/notifications/access_android_notification.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "platform/sandbox/desktop_local_notifications.h"

#include <gtest/gtest.h>

namespace commerce {
namespace {

using platform::DesktopLocalNotifications;

class LocalNotificationsTest : public testsupport::GameTest {
protected:
    DesktopLocalNotifications& device() {
        return dynamic_cast<DesktopLocalNotifications&>(*outside->localNotifications);
    }
    std::vector<int> pendingIds() {
        std::vector<int> ids;
        for (auto& p : device().pending())
            ids.push_back(p.id);
        return ids;
    }
};

TEST_F(LocalNotificationsTest, PendingNotificationsOutliveTheRunAndIdsAreNeverReused) {
    EXPECT_EQ(device().schedule("Slots", "first", 60), 1);
    EXPECT_EQ(device().schedule("Slots", "second", 7200), 2);
    // The next run's device reads the same store.
    DesktopLocalNotifications nextRun(outside->journal);
    // This has to stop the test on failure, since the lines below index the second entry.
    ASSERT_EQ(nextRun.pending().size(), 2u);
    EXPECT_EQ(nextRun.pending()[1].message, "second");
    EXPECT_EQ(nextRun.pending()[1].smallIcon, "message");
    EXPECT_EQ(nextRun.pending()[1].colour, "0,0.6,1,1");
    EXPECT_EQ(nextRun.schedule("Slots", "third", 60), 3);
    nextRun.cancel(1);
    nextRun.cancel(99); // unknown: ignored
    // The ids are read through the first device although the second one scheduled and cancelled,
    // which proves the list is shared.
    EXPECT_EQ(pendingIds(), (std::vector<int>{2, 3}));

    outside->journal.clear();
    // 61 seconds pass the 60 of the third notification but not the 7200 of the second; the first
    // was cancelled, so a single one is shown.
    clock->advanceSeconds(61);
    steps(1);
    EXPECT_EQ(pendingIds(), (std::vector<int>{2}));
    EXPECT_EQ(journal(), (std::vector<std::string>{R"(notifications shown 3 "Slots" "third")"}));
    device().cancelAll();
    EXPECT_TRUE(pendingIds().empty());
    // The list is empty by now, yet the id is 4: ids follow a stored counter, not the entries that
    // are left.
    EXPECT_EQ(device().schedule("Slots", "fourth", 60), 4);
    // Steps in between read the unchanged list once; it still shows when its time comes.
    steps(3);
    outside->journal.clear();
    clock->advanceSeconds(61);
    steps(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{R"(notifications shown 4 "Slots" "fourth")"}));
}

TEST_F(LocalNotificationsTest, SwitchingNotificationsOffCancelsEveryOne) {
    auto& notifications = AccessAndroidNotification::Instance;
    notifications.Set(true);
    // Scheduling happens within Set itself, so no step is needed before the list is read.
    EXPECT_GE(pendingIds().size(), 4u) << "the daily bonus and three invitations at least";
    notifications.Set(false);
    EXPECT_TRUE(pendingIds().empty());
    EXPECT_FALSE(frame::PlayerData::Instance()->NotificationSetting());
    notifications.UpdateTasks();
    EXPECT_TRUE(pendingIds().empty()) << "the refresh at pause respects the switch";
}

} // namespace
} // namespace commerce
