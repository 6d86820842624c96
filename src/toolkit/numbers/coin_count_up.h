#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <cstdint>

namespace toolkit {

// A bar's coin display that counts to each new balance instead of jumping: a 24th of the change a
// frame for 24 frames, then the remainder, both truncated toward zero so they add up to the change.
// A change that comes while a count runs is queued and counted after it from where it ended, so the
// display always ends on the last balance.
class CoinCountUp : public engine::Component {
public:
    static constexpr int countSteps = 24;

    // The balance the display is counting toward.
    std::int64_t CurMoney = 0;
    // A change that came while a count ran, not shown yet.
    std::int64_t MoneyToAdd = 0;
    // No count is running.
    bool AnimationDone = true;

    // The balance changed to `money`: counts there, or queues the change.
    void syncMoney(std::int64_t money);

protected:
    // `remainderWaitsFrame`: the remainder shows a frame after the last step instead of with it
    // (so a change smaller than 24 shows on the next frame rather than at once).
    explicit CoinCountUp(bool remainderWaitsFrame) : remainderWaitsFrame_(remainderWaitsFrame) {}

    // Draws one value of a count.
    virtual void showMoney(std::int64_t money) = 0;
    // A count starts toward a balance `change` away; queued changes do not call it.
    virtual void countStarts(std::int64_t /*change*/) {}
    // Shows `balance` at once as the one counted toward, forgetting any queued change.
    void resetTo(std::int64_t balance);

private:
    engine::Routine countUp(std::int64_t from, std::int64_t step, std::int64_t rest);

    bool remainderWaitsFrame_;
};

} // namespace toolkit
