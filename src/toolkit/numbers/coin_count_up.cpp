/*
 * Spreads a balance change over frames in a single routine. `AnimationDone` decides the path: when
 * idle, `syncMoney` starts the routine, otherwise it adds to `MoneyToAdd`, which the routine
 * drains before it ends.
 */
#include "toolkit/numbers/coin_count_up.h"

#include <utility>

namespace toolkit {

void CoinCountUp::resetTo(std::int64_t balance) {
    CurMoney = balance;
    MoneyToAdd = 0;
    showMoney(balance);
}

void CoinCountUp::syncMoney(std::int64_t money) {
    if (!AnimationDone) {
        // Queued changes net out, since `CurMoney` moves at once: at 100, balances of 150 and then
        // 120 queue +50 and -30, leaving 20.
        MoneyToAdd += money - CurMoney;
        CurMoney = money;
        return;
    }
    AnimationDone = false;
    const std::int64_t change = money - CurMoney;
    countStarts(change);
    const std::int64_t from = CurMoney;
    CurMoney = money;
    // A change of 50 gives 24 steps of 2 and a rest of 2; -50 gives -2 and -2.
    run(countUp(from, change / countSteps, change % countSteps));
}

engine::Routine CoinCountUp::countUp(std::int64_t from, std::int64_t step, std::int64_t rest) {
    std::int64_t value = from;
    for (;;) {
        if (step != 0) {
            for (int i = 0; i < countSteps; ++i) {
                value += step;
                co_await engine::nextFrame();
                showMoney(value);
            }
        }
        if (rest != 0) {
            if (remainderWaitsFrame_) co_await engine::nextFrame();
            value += rest;
            showMoney(value);
        }
        // The queue is read a frame after the last draw, so a change arriving in between joins
        // this routine.
        co_await engine::nextFrame();
        if (MoneyToAdd == 0) break;
        const std::int64_t more = std::exchange(MoneyToAdd, 0);
        step = more / countSteps;
        rest = more % countSteps;
    }
    AnimationDone = true;
}

} // namespace toolkit
