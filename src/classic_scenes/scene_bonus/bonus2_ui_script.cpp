/*
 * Runs a free-spin bonus from a table of choices filled at start. Choosing one publishes its
 * multipliers in `SlotTwoWilds`, subscribes to the finish of the spins and to the machine's wild
 * check, and starts the spins. Each wild check then repaints the indicators, and the finish
 * destroys the owner, whose teardown undoes the subscriptions.
 */
#include "classic_scenes/scene_bonus/bonus2_ui_script.h"

#include "classic/bonus/spin_behaviour.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic_scenes/scene_bonus/scene_bonus_rules.h"
#include "classic_scenes/scene_bonus/slot_two_wilds.h"

#include <algorithm>
#include <string>

namespace classic {

void Bonus2UIScript::onStart() {
    for (int times : {10, 7, 5})
        rateDic[times] = freeSpinRatesFor(times);
}

void Bonus2UIScript::SelectRates(int times) {
    auto found = rateDic.find(times);
    // A bonus already begun blocks a second choice, so the handlers are added once.
    if (found == rateDic.end() || actionBehaviour) return;
    repeatTimes = times;
    rates = found->second;
    for (std::size_t i = 0; i < ratesTexts.size() && i < rates.size(); ++i)
        if (ratesTexts[i]) ratesTexts[i]->setText(std::to_string(rates[i]) + "X");
    if (rateTextPanel) rateTextPanel->setActive(true);
    if (Panel) Panel->setActive(false);
    if (titleText) titleText->setActive(false);
    SlotTwoWilds::multiples = rates;
    auto behaviour = std::make_shared<SpinBehaviour>(times, false);
    actionBehaviour = behaviour;
    actionBehaviour->OnFinishBonus.add(engine::Ref<Bonus2UIScript>(this), &Bonus2UIScript::destroySelf);
    machine_ = behaviour->Slot();
    if (machine_)
        wildCheck_ =
            machine_->OnWildCheckDone.add(engine::Ref<Bonus2UIScript>(this), &Bonus2UIScript::setBetMultiple);
    // Started last, so that the handlers are in place for whatever the start raises.
    behaviour->StartBonus();
}

void Bonus2UIScript::setBetMultiple() {
    const int wilds = SlotTwoWilds::count;
    const std::size_t shown = wilds <= 0 ? 0 : wilds == 1 ? 2 : nanguatou.size();
    for (std::size_t i = 0; i < nanguatou.size(); ++i)
        if (nanguatou[i]) nanguatou[i]->setActive(i < shown);
    // The multiplier index trails the wild count by one and stops at the last text: 0 or 1 wild
    // gives 0, 2 gives 1, 3 or more gives 2.
    const std::size_t inForce = wilds >= 2 ? std::size_t(std::min(wilds - 1, 2)) : 0;
    for (std::size_t i = 0; i < ratesTexts.size(); ++i)
        if (ratesTexts[i])
            ratesTexts[i]->setColor(i == inForce ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
}

void Bonus2UIScript::destroySelf() {
    owner().destroy();
}

void Bonus2UIScript::onDestroy() {
    // No choice was made, so nothing was subscribed.
    if (!actionBehaviour) return;
    actionBehaviour->OnFinishBonus.remove(this, &Bonus2UIScript::destroySelf);
    if (machine_ && wildCheck_) machine_->OnWildCheckDone.remove(*wildCheck_);
    if (auto handler = GameHandler::Instance()) handler->MoneyMultiple = 1;
}

} // namespace classic
