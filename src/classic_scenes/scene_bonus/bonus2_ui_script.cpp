#include "classic_scenes/scene_bonus/bonus2_ui_script.h"

#include "classic/bonus/spin_behaviour.h"
#include "classic/machine/game_handler.h"
#include "classic_scenes/scene_bonus/scene_bonus_rules.h"

#include <string>

namespace classic {

void Bonus2UIScript::onStart() {
    for (int times : {10, 7, 5})
        rateDic[times] = freeSpinRatesFor(times);
}

void Bonus2UIScript::SelectRates(int times) {
    auto found = rateDic.find(times);
    if (found == rateDic.end() || actionBehaviour) return;
    repeatTimes = times;
    rates = found->second;
    for (std::size_t i = 0; i < ratesTexts.size() && i < rates.size(); ++i)
        if (ratesTexts[i]) ratesTexts[i]->setText(std::to_string(rates[i]) + "X");
    if (rateTextPanel) rateTextPanel->setActive(true);
    if (Panel) Panel->setActive(false);
    if (titleText) titleText->setActive(false);
    actionBehaviour = std::make_shared<SpinBehaviour>(times, false);
    actionBehaviour->OnFinishBonus.add(engine::Ref<Bonus2UIScript>(this), &Bonus2UIScript::destroySelf);
    auto behaviour = actionBehaviour;
    behaviour->StartBonus();
}

void Bonus2UIScript::destroySelf() {
    owner().destroy();
}

void Bonus2UIScript::onDestroy() {
    if (!actionBehaviour) return;
    actionBehaviour->OnFinishBonus.remove(this, &Bonus2UIScript::destroySelf);
    if (auto handler = GameHandler::Instance()) handler->MoneyMultiple = 1;
}

} // namespace classic
