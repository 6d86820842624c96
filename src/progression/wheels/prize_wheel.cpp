/*
 * Takes one prize wheel from the button press to the end of the prize count-up. The press draws a
 * record, books its prize as owed and starts the turn; the end of the turn pays and starts a
 * routine that counts the label up and then calls endStep. selectData carries the record from the
 * draw to the payment, so it must not be replaced while the wheel turns. The virtual hooks let a
 * derived wheel refuse a spin and add its own steps.
 */
#include "progression/wheels/prize_wheel.h"

#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/util/random_controller.h"

namespace progression {

// The division drops up to 29, so a remainder gets a step of its own: 100 gives delta 3 and left
// 10, hence 3, 6, ..., 90 and then 100. A prize of 5 gives thirty zeros before the 5.
std::vector<int> countUpSteps(int prize) {
    std::vector<int> steps;
    const int delta = prize / 30;
    const int left = prize % 30;
    for (int i = 1; i <= 30; ++i)
        steps.push_back(delta * i);
    if (left != 0) steps.push_back(delta * 30 + left);
    return steps;
}

void PrizeWheel::loadTable() {
    mArea = BonusXML::getInstance()->GetProbabilityAll(BonusXML::turntable);
}

void PrizeWheel::comfirmOk() {
    if (!takeSpin()) return;
    if (mArea.empty()) loadTable();
    if (burst) {
        burst->setActive(false);
        burst->setActive(true);
    }
    if (auto sound = frame::SoundManager::Instance()) sound->PlayAudioEffect(spinSound);
    const int top = toolkit::RandomController::GetInstance()->GetRanking(mArea);
    selectData = BonusXML::getInstance()->GetTopInfo(top, BonusXML::turntable);
    frame::OwedCoins debt{owedRound()};
    // Owed before the turn starts, because DesTween settles the debt under the same owedRound name
    // and runs at once when there is no wheel node.
    debt.owe(selectData.name);
    // A wheel shown and held for a restart is spun now: its prize is owed instead.
    debt.releaseFeature();
    jiaodu = world().random().rangeFloat(selectData.min, selectData.max);
    // A stop angle of 90 gives -1800 - 90 = -1890, five full turns and a quarter.
    RotationZhuanpan(-wheelTurns - jiaodu);
    // Without a wheel node the prize is already paid here, so afterPaid has then run before
    // afterSpinStarts.
    afterSpinStarts();
}

void PrizeWheel::RotationZhuanpan(float radius) {
    if (!zhuanpan) {
        DesTween();
        return;
    }
    // Starting from zero keeps the angle left by an earlier spin out of this one.
    zhuanpan->setLocalEulerAngles({0, 0, 0});
    mNowTween =
        engine::tween::rotate(zhuanpan, {0, 0, radius}, spinSeconds, engine::RotateMode::FastBeyond360)
            .ease(engine::Ease::OutQuart)
            .onComplete([this] { DesTween(); });
}

void PrizeWheel::DesTween() {
    mNowTween.kill();
    frame::OwedCoins{owedRound()}.handOver(selectData.name, frame::CoinReason::Gift);
    afterPaid();
    if (auto sound = frame::SoundManager::Instance())
        sound->PlayMarivosSound(frame::SoundManager::Balance_Increasing);
    if (rewardText) {
        rewardText->owner().setActive(true);
        rewardText->setText("0");
    }
    run(jumpMoneyText(0, selectData.name / 30, selectData.name % 30));
}

engine::Routine PrizeWheel::jumpMoneyText(int start, int delta, int left) {
    int shown = start;
    for (int i = 0; i < 30; ++i) {
        shown += delta;
        if (rewardText) rewardText->setText(toolkit::groupedDigits(std::int64_t(shown)));
        co_await engine::wait(0.02f);
    }
    if (left != 0) {
        if (rewardText) rewardText->setText(toolkit::groupedDigits(std::int64_t(shown) + left));
        co_await engine::wait(0.02f);
    }
    co_await engine::wait(finalPause());
    if (rewardText) rewardText->owner().setActive(false);
    endStep();
}

} // namespace progression
