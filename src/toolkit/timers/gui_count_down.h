#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace toolkit {

// Counts down a number of seconds from a start instant that survives restarts: the instant is kept
// in the preferences under a key the caller chooses, so the 15-minute gift (key
// "fifteen_minutes_count", 900 s) goes on while the game is closed.
//
//   countDown->UpdateAction = [label](std::int64_t m, std::int64_t s) { label->setText(...); };
//   countDown->FinishCountDownAction = [this] { offerGift(); };
//   countDown->GetSetGo("fifteen_minutes_count", 900);
//
// Once a second of scaled time it reports the remaining minutes and seconds (whole hours are left
// out: 4,000 s read 6:40) and, when the time is up, runs FinishCountDownAction and stops. The stored
// instant stays; removing the key to allow a fresh start is the caller's business. The wall clock
// decides, so a device clock set forward or back shortens or lengthens the wait.
class GUICountDown : public engine::Component {
public:
    std::function<void(std::int64_t minutes, std::int64_t seconds)> UpdateAction;
    std::function<void()> FinishCountDownAction;

    // Start instant as local wall-clock ticks (100 ns since the year 1).
    std::int64_t lastCountTime = 0;
    // The remaining seconds at the last tick (the elapsed seconds at the final one).
    std::int64_t timeSpan = 0;

    // Starts, or resumes, a countdown of `time` seconds whose start instant is stored under `key`. A
    // stored value that does not read as a number is replaced by the present instant. Every start
    // adds a series of ticks; they all end together when the time is up.
    void GetSetGo(const std::string& key, std::int32_t time);

    // Length of the countdown in seconds. Setting it starts the ticks again and keeps the start instant.
    std::int32_t TimeToGo() const { return _time; }
    void setTimeToGo(std::int32_t seconds);

    // The first tick one second from now, then one every second.
    void StartCountDown();
    // One tick.
    void countDown();

private:
    std::int32_t _time = 0;
};

} // namespace toolkit
