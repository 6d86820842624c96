/*
 * Compares the wall clock with a stored start instant on every tick. GetSetGo loads or creates
 * that instant, and StartCountDown schedules countDown, which works out the remaining time anew
 * each time, so late ticks add no drift.
 */
#include "toolkit/timers/gui_count_down.h"

#include "platform/clock.h"
#include "platform/services_bundle.h"

#include <charconv>

namespace toolkit {
namespace {

constexpr float tickSeconds = 1;

std::int64_t nowTicks() {
    return platform::services().clock->now().ticks();
}

} // namespace

void GUICountDown::GetSetGo(const std::string& key, std::int32_t time) {
    auto& preferences = platform::services().preferences;
    const std::string stored = preferences.getString(key);
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // The whole string has to be a number: for "12x" parsing stops at the x, end falls short, and
    // the value is replaced.
    if (!stored.empty() && error == std::errc() && end == stored.data() + stored.size()) {
        lastCountTime = ticks;
    } else {
        lastCountTime = nowTicks();
        preferences.setString(key, std::to_string(lastCountTime));
    }
    _time = time;
    StartCountDown();
}

void GUICountDown::setTimeToGo(std::int32_t seconds) {
    _time = seconds;
    StartCountDown();
}

void GUICountDown::StartCountDown() {
    invokeRepeating("countDown", tickSeconds, tickSeconds, &GUICountDown::countDown);
}

void GUICountDown::countDown() {
    // Integer division drops the part of a second, so 899.9 s count as 899 and a 900 s countdown
    // is not over yet.
    const std::int64_t elapsed = (nowTicks() - lastCountTime) / platform::DateTime::ticksPerSecond;
    if (elapsed < _time) {
        const std::int64_t remaining = _time - elapsed;
        timeSpan = remaining;
        // With 900 s set and 65 elapsed, 835 remain and are reported as 13 and 55.
        if (UpdateAction) UpdateAction(remaining % 3600 / 60, remaining % 60);
        return;
    }
    timeSpan = elapsed;
    if (FinishCountDownAction) FinishCountDownAction();
    cancelInvoke();
}

} // namespace toolkit
