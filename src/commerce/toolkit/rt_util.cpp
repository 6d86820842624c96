/*
 * Keeps launch records in the preferences and sorts players by them, by language and by time zone.
 * onStart seeds the ad settings, counts the launch and stamps the first one. rememberWinPopFlag
 * turns the launch count into lasting flags, which decideShowNewRt reads, while isNormalContent
 * weighs the first-launch stamp together with isA and isB.
 */
#include "commerce/toolkit/rt_util.h"

#include "commerce/ads/ad_settings.h"
#include "engine/core/log.h"
#include "platform/sandbox/desktop_toolkit.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

#include <array>
#include <charconv>
#include <ctime>
#include <string>

namespace commerce {

namespace {

// Ticks of 1970-01-01 00:00 counted from year 1, in 100-ns steps.
constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

struct SeededSetting {
    const char* key;
    std::string fallback;
    bool secret; // a value that must not be written to the log
};

platform::Preferences& prefs() {
    return platform::services().preferences;
}

// The offset in force now, daylight saving included, positive east of UTC.
long utcOffsetSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

int utcOffsetHours() {
    // Division drops the fraction toward zero: +5:30 gives 5 and -3:30 gives -3.
    return int(utcOffsetSeconds() / 3600);
}

} // namespace

void RtUtil::onStart() {
    const std::array<SeededSetting, 4> seeded{{
        {"ad", "videos", false},
        {"ad_id_i", ad_settings::read(ad_settings::interstitialUnitId, "interstitial-unit"), false},
        {"cb_id_a", "placeholder-app-id", true},
        {"cb_id_s", "placeholder-app-signature", true},
    }};
    auto& store = prefs();
    for (const auto& s : seeded) {
        // A stored empty string counts as missing and is replaced; any other saved value is kept.
        if (store.getString(s.key, "").empty()) {
            store.setString(s.key, s.fallback);
            engine::Log::info("[RT] {} set to its default", s.key);
        } else if (s.secret) {
            engine::Log::info("[RT] {} is saved", s.key);
        } else {
            engine::Log::info("[RT] {} is saved: {}", s.key, store.getString(s.key, ""));
        }
    }
    // The flag is static, so a second RtUtil started in the same process seeds again but does not
    // count another launch.
    if (launchflag) return;
    launchflag = true;
    const int count = store.getInt(LAUNCH_CNT, 0) + 1;
    store.setInt(LAUNCH_CNT, count);
    engine::Log::info("[RT]{}", count);
    // Written once and then kept. It is stored as text because a present-day millisecond count
    // does not fit a 32-bit int.
    if (!store.hasKey(firstinKey)) store.setString(firstinKey, std::to_string(CurrentTimeMillis()));
}

// One millisecond is 10,000 ticks. In a zone at UTC+2, a clock showing 02:00 on 1970-01-01 gives
// 7,200,000 - 7,200,000 = 0.
std::int64_t RtUtil::CurrentTimeMillis() {
    // The game's clock tells local time; the zone's offset takes it to UTC.
    return (platform::services().clock->now().ticks() - unixEpochTicks) / 10'000 -
           std::int64_t(utcOffsetSeconds()) * 1000;
}

void RtUtil::mailUs() {
    auto& outside = platform::outsideServices();
    if (!outside.toolkit) return;
    auto address = platform::services().settings.text(supportAddressSetting, defaultSupportAddress);
    outside.toolkit->compose(address, "Game Support", "Edit Your Suggestion", "Send mail...");
}

bool RtUtil::isA() {
    const int offset = utcOffsetHours();
    // Uses the current offset, so a zone at -6 in winter and -5 in summer matches only in winter.
    return platform::services().language == platform::Language::English && offset >= -9 && offset <= -6;
}

bool RtUtil::isB() {
    using platform::Language;
    const auto language = platform::services().language;
    // Excludes isA, so the two groups never overlap; a player in one of the three languages
    // belongs to neither.
    return !isA() && language != Language::Russian && language != Language::Portuguese &&
           language != Language::Spanish;
}

bool RtUtil::isNormalContent() {
    if (isA()) return true;
    auto& store = prefs();
    const auto now = CurrentTimeMillis();
    if (!store.hasKey(firstinKey)) store.setString(firstinKey, std::to_string(now));
    // Starting from now matters: from_chars leaves it untouched when the text is not a number, and
    // the player then counts as just arrived.
    std::int64_t first = now;
    const auto text = store.getString(firstinKey, "");
    std::from_chars(text.data(), text.data() + text.size(), first);
    engine::Log::info("[RT] first launch {} now {}", first, now);
    // For group B this holds until just under 30 minutes after the first launch. The stamp is
    // never renewed here, so later launches do not reopen the window.
    return isB() && now - first <= 1'799'999;
}

// Launch counts 1, 4 and 9 set nothing. Flags are only ever set here, so one earned at launch 2
// still stands at launch 4.
void RtUtil::rememberWinPopFlag() {
    auto& store = prefs();
    const int count = store.getInt(LAUNCH_CNT, 0);
    if (count == 2 || count == 3) store.setInt(FLAG_TWO, 1);
    if (count >= 5 && count <= 8) store.setInt(FLAG_FIVE, 1);
    if (count >= 10) store.setInt(FLAG_TEN, 1);
}

// A simple rule, as nothing calls it: from the second launch on, once per flag stage, and only for
// players whose content is normal.
bool RtUtil::decideShowNewRt() {
    auto& store = prefs();
    if (store.getInt("rted", 0) > 0) {
        engine::Log::info("[RT]Already rted");
        return false;
    }
    const int count = store.getInt(LAUNCH_CNT, 0);
    engine::Log::info("[RT] launches {} flags {} {} {} wins {}", count, store.getInt(FLAG_TWO, 0),
                      store.getInt(FLAG_FIVE, 0), store.getInt(FLAG_TEN, 0), win_cnt);
    if (count < 2) return false;
    const bool flagged =
        store.getInt(FLAG_TWO, 0) + store.getInt(FLAG_FIVE, 0) + store.getInt(FLAG_TEN, 0) > 0;
    // isA or isB together means any language but Russian, Portuguese and Spanish, whatever the
    // time zone.
    return flagged && (isA() || isB());
}

} // namespace commerce
