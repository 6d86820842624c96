/*
 * Shows the free-spin total once at start, then ticks a countdown that ends in the same collect
 * step as the button; the amount itself arrives separately through the money setter.
 */
#include "classic/bonus/free_spin_end_info_view.h"

#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "engine/scene/node.h"
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/numbers/number_text.h"

#include <fmt/format.h>

namespace classic {

void FreeSpinEndInfoView::onStart() {
    auto handler = GameHandler::Instance();
    auto machine = handler ? handler->SlotMachine() : engine::Ref<slotMachine>();
    if (totolFreeSpinText && machine) totolFreeSpinText->setText(std::to_string(machine->targetFreeSpinCnt));
    invokeRepeating("AutoCollect", 1, 1, &FreeSpinEndInfoView::AutoCollect);
}

void FreeSpinEndInfoView::money(std::int64_t amount) {
    privateMoney = amount;
    if (auto roller = toolkit::JumpMoneyController::Instance())
        roller->JumpLongMoneyForFormatText(0, amount, moneyText, 30, 0.02f);
    else if (moneyText)
        moneyText->setText(toolkit::groupedDigits(amount));
}

void FreeSpinEndInfoView::AutoCollect() {
    // The check comes before the decrement, so a start value of 10 shows (9) down to (0) in ten
    // calls and the eleventh collects.
    if (autoCountDownSeconds <= 0) {
        Collect();
        return;
    }
    --autoCountDownSeconds;
    if (countDownText) countDownText->setText(fmt::format("({})", autoCountDownSeconds));
}

void FreeSpinEndInfoView::Collect() {
    // The button and the countdown can both get here; the flag lets the event go out once.
    if (collected_) return;
    collected_ = true;
    cancelInvoke("AutoCollect");
    FreeSpinEndInfoViewDisappear.raise();
    engine::destroy(node());
}

} // namespace classic
