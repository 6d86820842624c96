/*
 * Shows the win board's picture, rolls its amount frame by frame and passes on the collect click.
 * A new roll stops the one still running, so two never write the same text.
 */
#include "classic/scene/slot_result_board.h"

#include "engine/scene/world.h"
#include "toolkit/numbers/number_text.h"

#include <algorithm>

namespace classic {

void SlotResultBoard::SetRandomImage() {
    if (!CongratulationImage || Images.empty()) return;
    CongratulationImage->sprite = Images[std::size_t(world().random().range(0, int(Images.size())))];
}

void SlotResultBoard::click() {
    // Emptied before the call, so a second click does nothing and the callback may destroy this
    // board.
    if (auto collect = std::exchange(DidClickCollect, nullptr)) collect();
}

void SlotResultBoard::rollMoney(std::int64_t money, float seconds) {
    if (!MoneyText) return;
    if (roll_) stopRoutine(*roll_);
    roll_ = run(rolling(money, seconds));
}

engine::Routine SlotResultBoard::rolling(std::int64_t money, float seconds) {
    // One step a frame at 60 steps a second, ending exactly on the amount.
    const int steps = std::max(1, int(seconds * 60));
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the end exact: 1000 over 72 steps (1.2 seconds) shows
        // 13, 27 and finally 1000.
        MoneyText->setText(toolkit::groupedDigits(money * step / steps));
        co_await engine::nextFrame();
    }
    roll_.reset();
}

} // namespace classic
