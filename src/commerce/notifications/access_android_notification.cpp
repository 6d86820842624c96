/*
 * Schedules the messages that call the player back and keeps their ids in the preferences, so that
 * a later run, even after a restart, can cancel them. Each of the three update methods follows the
 * same path: cancel what the stored ids name, work out the next moment from the clock and the
 * player's data, schedule, and store the new id. UpdateTasks runs all three behind the player's
 * setting, and Set goes through it after changing that setting. Without a notification service
 * nothing is scheduled or cancelled.
 */
#include "commerce/notifications/access_android_notification.h"

#include "frame/gui_persistence_data.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

namespace commerce {
namespace {

using frame::GUIPersistenceData;
using platform::DateTime;

constexpr std::int64_t giftDelaySeconds = 2 * 3600;

DateTime now() {
    return platform::services().clock->now();
}

DateTime todayAt(int hour) {
    return now().date().plusTicks(hour * 3600 * DateTime::ticksPerSecond);
}

// Negative for a moment in the past; parts of a second are dropped.
std::int64_t secondsFromNow(const DateTime& when) {
    return (when.ticks() - now().ticks()) / DateTime::ticksPerSecond;
}

platform::LocalNotifications* notifications() {
    return platform::outsideServices().localNotifications.get();
}

// The stored id stays in place after the cancel, so the caller has to overwrite it. A missing id
// reads as -1 and is skipped.
void cancelStored(const char* key) {
    int id = GUIPersistenceData::GetInt(key, -1);
    if (id > 0 && notifications()) notifications()->cancel(id);
}

} // namespace

AccessAndroidNotification AccessAndroidNotification::Instance;

// The size in the type must match the number of messages: with fewer, the array would end in empty
// views that RandomMessage could draw.
const std::array<std::string_view, 6> AccessAndroidNotification::hourlyMsg{
    "Hey High Roller! Your FREE Bonus Chips are ready! Tap!",
    "Just for you! Come in to get your FREE Chips!",
    "Free credits! Your FREE coins is ready to collect!",
    "Don\u2019t miss your chance to WIN BIG right now! Play with Hourly Free Coins!",
    "Hourly Free Coins is waiting for you! Maybe another chance to be a billionaire!",
    "Did you collect your FREE Daily Bonus today? Grab it right away and start spin!"};

const std::array<std::string_view, 6> AccessAndroidNotification::dailyMsg{
    "Knock Knock! Your Free Coins are waiting! Claim them & login daily for More Surprise. Tap!",
    "Your FREE Daily is ready NOW! Tap to SPIN and WIN BIG!",
    "Don\u2019t Miss Your BONUS COINS! Tap to COLLECT NOW!",
    "Don\u2019t Forget Your FREE CHIPS! Tap to CLAIM NOW!",
    "Forget Your BONUS COINS? CLAIM Right Now!",
    "The Reels are HOT-HOT-HOT\u2026 Ready, Set, SPIN-SPIN-SPIN with Free Coins! Tap & Win Now!"};

const std::array<std::string_view, 7> AccessAndroidNotification::inviteMsg{
    "It\u2019s SLOT TIME! Come and WIN with your favorite machine!",
    "WINNING HOUR! Have some fun with this HOT machine!",
    "Time to spin for surprising Wins! Tap to Play!",
    "Hard Working Day? Treat yourself with some BIG WINs!",
    "Don\u2019t Miss your BIG WIN! It\u2019s TIME to SPIN!",
    "Your BIG WIN is slipping! Catch it RIGHT NOW!",
    "FUN-tastic! Feel the thrill of Amazing JACKPOTS! Tap, Spin, Win!"};

void AccessAndroidNotification::UpdateTasks() {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !profile->NotificationSetting()) return;
    UpdateHoulyRewardTask();
    UpdateDailyRewardTask();
    UpdateInviteTask();
}

// The setting has to be stored before UpdateTasks, which reads it: after switching on it schedules
// all three kinds, after switching off it returns at once.
void AccessAndroidNotification::Set(bool on) {
    if (!on && notifications()) notifications()->cancelAll();
    if (auto profile = frame::PlayerData::Instance()) profile->NotificationSetting(on);
    UpdateTasks();
}

// The id is not kept, so the update methods never cancel this message; only the cancelAll in Set
// reaches it. 25,000,000 ticks become 2 seconds, as the division drops the rest.
void AccessAndroidNotification::FakeFeatureMessage(std::string_view message, std::int64_t ticks) {
    if (notifications()) notifications()->schedule(title, message, ticks / 10'000'000);
}

void AccessAndroidNotification::UpdateHoulyRewardTask() {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !notifications()) return;
    cancelStored(key_hourly_notification_id);
    int id = GUIPersistenceData::GetInt(key_hourly_notification_id, -1);
    auto passed = -secondsFromNow(profile->GetLastCollectTimeBonusDateTime());
    // Collected 30 minutes ago, passed is 1800 and the message is due in 7200 - 1800 = 5400
    // seconds. From two hours on nothing is scheduled and the id read above is written back
    // unchanged.
    if (passed < giftDelaySeconds)
        id = notifications()->schedule(title, RandomMessage(hourlyMsg), giftDelaySeconds - passed);
    GUIPersistenceData::SetInt(key_hourly_notification_id, id);
}

void AccessAndroidNotification::UpdateDailyRewardTask() {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !notifications()) return;
    cancelStored(key_daily_notification_id);
    auto target = todayAt(12);
    if (profile->CanCollectDailyBonus()) {
        // With the bonus open at 15:00, today's noon has gone and the message moves to noon
        // tomorrow.
        if (target < now()) target = target.plusDays(1);
    } else {
        // Noon of the day on which the next collection is allowed, or the day after when that
        // collection only opens in the afternoon.
        auto next = profile->NextCanCollectDailyTime();
        // If the next collection opens tomorrow at 00:00, one step gives tomorrow's noon; if it
        // opens tomorrow at 15:00, a second step gives the noon after. Two steps are the limit,
        // however far away next is.
        for (int day = 0; day < 2 && target < next; ++day)
            target = target.plusDays(1);
    }
    GUIPersistenceData::SetInt(
        key_daily_notification_id,
        notifications()->schedule(title, RandomMessage(dailyMsg), secondsFromNow(target)));
}

void AccessAndroidNotification::UpdateInviteTask() {
    if (!notifications()) return;
    // The first id stands for all three, because the loop below always writes them together.
    if (GUIPersistenceData::GetInt(key_invite_notification_ids[0], -1) > 0)
        for (auto key : key_invite_notification_ids)
            cancelStored(key);
    auto target = todayAt(20);
    // At 19:59 the first invitation is still for today; from 20:00 on it is for tomorrow.
    if (now().hour() >= 20) target = target.plusDays(1);
    for (auto key : key_invite_notification_ids) {
        GUIPersistenceData::SetInt(
            key, notifications()->schedule(title, RandomMessage(inviteMsg), secondsFromNow(target)));
        target = target.plusDays(1);
    }
}

} // namespace commerce
