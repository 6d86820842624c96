/*
 * Runs the lucky wheel from its opening to its payment. onEnable stages the opening with timed
 * calls, OnTapSpin draws the segment and records the win before anything turns, turnTableStop
 * counts the amount up, and PlayResultAnimation hands over the coins and starts the victory board.
 * The tap fixes the segment and multiplier that the later steps share, so the turning only shows a
 * result already decided. In the coins' records the wheel goes from held feature to owed win to
 * coins handed over.
 */
#include "reels3_themes_bonus/hot_seven/lucky_wheel_game.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"

#include "reels3_themes_bonus/chained_action.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/victor_animation_controller.h"
#include "reels3_themes_bonus/bonus_tables.h"

#include "engine/scene/node.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "toolkit/animation/graphic_tweens.h"
#include "toolkit/numbers/number_text.h"

namespace reels3::hot_seven {
void LuckyWheelGame::addCompleteAction(std::function<void()> action) {
    chainAction(completeAction_, std::move(action));
}

void LuckyWheelGame::holdUntilSpun() {
    auto symbols = HotSevenSymbolEntityManager::Instance();
    if (!symbols) return;
    // Bet and segment lists are written out as they are now, so a later settlement does not depend
    // on the bet or set in force then.
    frame::OwedCoins(luckyWheelRound)
        .holdFeature(heldLuckyWheelText({.totalBet = SlotBetInfo::TotalBet(),
                                         .multipliers = symbols->SelectedLuckyWheelMultiplier,
                                         .probabilities = symbols->SelectedLuckyWheelProbability}));
}

void LuckyWheelGame::play(const engine::Ref<engine::AudioSource>& source) {
    if (source && soundIsOn()) source->play();
}

void LuckyWheelGame::stop(const engine::Ref<engine::AudioSource>& source) {
    if (source && soundIsOn()) source->stop();
}

void LuckyWheelGame::onEnable() {
    // Enabling the node again neither replays the opening nor schedules its steps twice.
    if (opened_) return;
    opened_ = true;
    if (appearObject) appearObject->setActive(true);
    play(luckywheelStart);
    // The wheel comes up at 1.2 s, 0.2 s before the next step switches the opening flash off, so
    // the two overlap.
    invoke("ShowWheelObject", 1.2f, &LuckyWheelGame::ShowWheelObject);
    invoke("AnimateTopPointerMaterial", 1.4f, &LuckyWheelGame::AnimateTopPointerMaterial);
}

void LuckyWheelGame::ShowWheelObject() {
    if (wheelObject) wheelObject->setActive(true);
}

void LuckyWheelGame::AnimateTopPointerMaterial() {
    if (topPointerMaterialAnimation && topPointerMaterial)
        topPointerMaterialAnimation->AnimationFloatProperty(
            topPointerMaterial, "_Brightness", 1.3f, 0.9f, 0.25f, 1024, [] {}, 0, true, 1);
    if (appearObject) appearObject->setActive(false);
    play(luckywheelWaitloop);
    ShowCoinParticle();
}

void LuckyWheelGame::ShowCoinParticle() {
    // The shower repeats by scheduling itself: on for 2.6 s, off for 0.7 s, on again at 3.3 s,
    // until canShowCoin is cleared.
    if (!canShowCoin || !coinParticleObject) return;
    coinParticleObject->setActive(true);
    invoke("HideCoinParticle", 2.6f, [this] {
        if (coinParticleObject) coinParticleObject->setActive(false);
    });
    invoke("ShowCoinParticle", 3.3f, &LuckyWheelGame::ShowCoinParticle);
}

void LuckyWheelGame::StopCoinParticle() {
    canShowCoin = false;
    cancelInvoke("ShowCoinParticle");
    // A hide still pending from before the tap could otherwise cut short the shower that
    // turnTableStop starts.
    cancelInvoke("HideCoinParticle");
    if (coinParticleObject) coinParticleObject->setActive(false);
}

std::int64_t LuckyWheelGame::winMoney() const {
    // Worked out anew from the current bet at each call, so the amounts owed, counted up and paid
    // agree only while the bet stays unchanged under the wheel.
    return std::int64_t(wheelMulitiplier) * SlotBetInfo::TotalBet();
}

void LuckyWheelGame::OnTapSpin() {
    // One wheel gives one draw; further taps do nothing.
    if (didTap) return;
    didTap = true;
    stop(luckywheelWaitloop);
    play(luckywheelSpin);
    if (auto symbols = HotSevenSymbolEntityManager::Instance()) {
        const int drawn = drawSegment(symbols->SelectedLuckyWheelProbability, world().random());
        // A draw that names no segment leaves the wheel's existing segment and multiplier in
        // force.
        if (drawn >= 0 && drawn < int(symbols->SelectedLuckyWheelMultiplier.size())) {
            mulIdx = drawn;
            wheelMulitiplier = symbols->SelectedLuckyWheelMultiplier[std::size_t(drawn)];
        }
    }
    // Drawn, the wheel's win is owed in place of the feature held until now.
    frame::OwedCoins debt(luckyWheelRound);
    // Owed before the feature is released, so there is no moment at which the records hold
    // neither.
    debt.owe(winMoney());
    debt.releaseFeature();
    if (nonspinBall) nonspinBall->setActive(false);
    if (blueBall) blueBall->setActive(true);
    if (redBall) redBall->setActive(true);
    for (auto& arrows : bottomArrows)
        if (arrows) arrows->StopUntilComplete(true);
    StopCoinParticle();
    if (rotateingLight) rotateingLight->StopWithOriginAlpha(0.1f);
    if (goodluckYellowLight) goodluckYellowLight->Play();
    if (goodluckParticleObject) goodluckParticleObject->setActive(true);
    if (spinImage) {
        // Copied so that the callback holds its own reference to the text and tests it when the
        // shrink ends.
        auto text = goodluckText;
        engine::tween::scale(spinImage, 0, 0.6f).ease(engine::Ease::InBack).onComplete([text] {
            if (text) text->node()->setActive(true);
        });
    }
    // Segment 3 stops at 54 degrees, less fullTurns, which must be whole turns for the pointer to
    // meet the drawn segment. Ball and turntable share end angle, time and easing, so they move in
    // step.
    const engine::Vec3 end{0, 0, segmentDegrees * float(mulIdx) - fullTurns};
    if (redBallRT)
        engine::tween::rotate(redBallRT, end, turnSeconds, engine::RotateMode::FastBeyond360)
            .ease(engine::Ease::OutQuart);
    // Only the turntable's tween leads on to turnTableStop; without a turntable it is called
    // directly, so the win is still paid.
    if (turntableRT)
        engine::tween::rotate(turntableRT, end, turnSeconds, engine::RotateMode::FastBeyond360)
            .ease(engine::Ease::OutQuart)
            .onComplete([this] { turnTableStop(); });
    else
        turnTableStop();
}

void LuckyWheelGame::turnTableStop() {
    stop(luckywheelSpin);
    if (goodluckText) goodluckText->node()->setActive(false);
    if (totalWinTitleText) totalWinTitleText->node()->setActive(true);
    if (totalWinDetailText) totalWinDetailText->node()->setActive(true);
    const std::int64_t win = winMoney();
    // The win is split into equal steps and a remainder: with 30 steps, 1,000 would be 33 a step
    // and 10 left over.
    run(jumpMoneyText(0, win / countSteps, win % countSteps));
    if (blueBall) blueBall->setActive(false);
    if (redBall) redBall->setActive(false);
    if (alftrSpinBall) alftrSpinBall->setActive(true);
    if (turntableShadow) toolkit::tweenAlpha(turntableShadow, 0.5f, 0.5f);
    if (SelectYellowLight) {
        auto light = SelectYellowLight;
        // Rises to 0.7 first, then swings between 0.7 and 0.3 for as long as the light exists.
        toolkit::tweenAlpha(light, 0.7f, 0.5f).onComplete([light] {
            if (light) toolkit::tweenAlpha(light, 0.3f, 0.5f).yoyoForever();
        });
    }
    loopTriangle();
    // The tap cleared this flag, and ShowCoinParticle returns at once unless it is set again
    // first.
    canShowCoin = true;
    ShowCoinParticle();
}

void LuckyWheelGame::loopTriangle() {
    if (!selectTriangleFrame || !selectTriangleCenter) return;
    auto frame = selectTriangleFrame;
    auto centre = selectTriangleCenter;
    constexpr float rest = 88.f / 255.f;
    auto fill = [](engine::Ref<engine::Image> image, float to, float seconds) {
        return engine::tween::value<float>(*image, image->fillAmount(), to, seconds, [image](float v) {
            if (image) image->setFillAmount(v);
        });
    };
    // The frame fills in 0.2 s and the centre in the next 0.2 s, then both fade together until 0.6
    // s. The next round is scheduled 1.2 s after the frame is full, so one cycle takes about 1.4
    // s.
    fill(frame, 1, 0.2f).onComplete([this, frame, centre, fill] {
        if (!frame || !centre) return;
        fill(centre, 1, 0.2f).onComplete([centre] {
            if (centre)
                toolkit::tweenAlpha(centre, 0, 0.2f).onComplete([centre] {
                    if (!centre) return;
                    centre->setFillAmount(0);
                    centre->setAlpha(rest);
                });
        });
        toolkit::tweenAlpha(frame, 0, 0.2f).delay(0.2f).onComplete([frame] {
            if (!frame) return;
            // fill() starts from the current amount, so it must be back at 0 for the next round to
            // show any movement.
            frame->setFillAmount(0);
            frame->setAlpha(rest);
        });
        invoke("loopTriangle", 1.2f, [this] { loopTriangle(); });
    });
}

engine::Routine LuckyWheelGame::jumpMoneyText(std::int64_t start, std::int64_t delta, std::int64_t left) {
    std::int64_t from = start;
    auto show = [this](std::int64_t value) {
        if (totalWinDetailText)
            totalWinDetailText->setText("<color=#a1d736>$</color>" + toolkit::groupedDigits(value));
    };
    for (int i = 0; i < countSteps; ++i) {
        // A win smaller than countSteps has a step of 0; these rounds pass without waiting a
        // frame, and the remainder below shows the whole amount at once.
        if (delta == 0) continue;
        from += delta;
        co_await engine::nextFrame();
        show(from);
    }
    if (left != 0) {
        co_await engine::nextFrame();
        // Adding the remainder makes the last number shown exactly the win.
        from += left;
        show(from);
    }
    co_await engine::waitRealtime(0.5f);
    if (totalWinDetailText) totalWinDetailText->setText("Bonus\nComplete!");
    if (totalWinTitleText) totalWinTitleText->node()->setActive(false);
    StopCoinParticle();
    invoke("Exit", 2, &LuckyWheelGame::Exit);
}

void LuckyWheelGame::Exit() {
    play(luckywheelEnd);
    if (appearObject) appearObject->setActive(true);
    invoke("HideWheelObject", 0.3f, [this] {
        if (wheelObject) wheelObject->setActive(false);
    });
    // Has to run before the destruction at 2 s below, since it is a call pending on this
    // component; 0.5 s lie between them.
    invoke("PlayResultAnimation", 1.5f, &LuckyWheelGame::PlayResultAnimation);
    owner().destroy(2);
}

void LuckyWheelGame::PlayResultAnimation() {
    const std::int64_t win = winMoney();
    // Hands over the win owed since the tap, under the same record name.
    frame::OwedCoins(luckyWheelRound).handOver(win, frame::CoinReason::BonusWin);
    if (auto hub = GameEventHandler::Instance()) hub->WinExtraMoney(win);
    // Added to the settle's income as well, because the wheel is paid outside the spin's line win.
    if (auto machine = GUISlotMachine::Instance()) machine->Settle().extraIncome += win;
    // The board outlives this node: it gets the completion actions themselves.
    startVictoryBoard(win, luckyWheelLevel(win, SlotBetInfo::TotalBet()),
                      std::exchange(completeAction_, nullptr), 0.3f);
}

} // namespace reels3::hot_seven
