// The classic controller's free spins: the counter and multiplier, the running total and its
// display, the music, and the end of the bonus.

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_handler.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/bonus/free_spin_end_info_view.h"
#include "classic/bonus/spin_behaviour.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine.h"
#include "classic/respin/after_spin_controller.h"
#include "classic/respin/respin_action_controller.h"
#include "classic/state/slot_state.h"
#include "classic/stats/rtp_controller.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/wheel/win_mulitipiler_board.h"
#include "engine/assets/resources.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"
#include "frame/ui_switch_manager.h"
#include "progression/tournament/tournament.h"
#include "toolkit/numbers/number_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace classic {

namespace {

constexpr int leprechaunScene = 8;
constexpr const char* multiplierBadgeSprite = "NewSlotResources/GameBottom/_Marivoss/Game/Texture2/倍数";
constexpr const char* freeSpinEndWindow = "prefab/game/FreeSpinEnd窗口";
constexpr float bonusRollStepSeconds = 0.05f;

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

bool inFreeSpins() {
    auto state = SlotState::getInstance();
    return state && state->State() == SlotState::Bonus;
}

} // namespace

void slotMachine::recordDecidedWin(const ScoredSpin& spin) {
    const auto win = creditedWin(spin.result.rewardMoney);
    if (!inFreeSpins()) {
        if (win > 0) frame::OwedCoins(lineWinRound).owe(win);
        // The round end enters the bonus when the last result of the round won it: a result that a
        // respin follows holds nothing, as the round end would drop what it won.
        auto decision = AfterSpinController::Instance();
        const bool respinFollows = respinPolicy && decision && decision->paidSpinRespins(*this, spin.result);
        if (spin.result.isHitFreeSpin && !respinFollows) holdWonBonus(spin.result);
        holdRespinsLeft(spin, respinFollows);
        return;
    }
    if (win > 0) frame::OwedCoins(freeSpinsRound).add(win);
    countFreeSpinInHold(spin);
}

// The bonus a paid spin wins (free spins, or the pirate's pick bonus) is owed from the moment the
// spin is decided: a cut before it is played out leaves it for the next launch to play out.
void slotMachine::holdWonBonus(const SlotResult& won) {
    auto symbols = SymbolManager::Instance();
    if (!symbols) return;
    const bool freeSpins = symbols->selectedWheel.hasFreeWheel();
    const HeldBonus held{symbols->loadedScene,
                         symbols->selectedSetIndex,
                         BetController::StaticPlayedLines,
                         BetController::StaticBetPerLine,
                         {won.freeSpinNumbersOfTime, 0, won.freeSpinMultiplier, {}},
                         freeSpins ? 0 : std::clamp(won.scatterSymbolCount - 3, 0, 2)};
    frame::OwedCoins(freeSpins ? freeSpinsRound : pickBonusRound).holdFeature(heldBonusText(held));
}

// A free spin decided: one fewer left (a respin within it is part of it), a retrigger's spins added as
// the game handler adds them, the wilds the held-wild machine holds now, and the wild reels of the
// respin the wild-stack machine plays next within the spin.
void slotMachine::countFreeSpinInHold(const ScoredSpin& spin) {
    frame::OwedCoins debt(freeSpinsRound);
    auto held = readHeldBonus(debt.heldFeature());
    auto symbols = SymbolManager::Instance();
    if (!held || !symbols) return;
    if (!reSpinOn) ++held->bonus.played;
    if (freeSpinsWonCount(spin.result))
        held->bonus.retrigger(spin.result, symbols->tables.MaxFreeSpinNumbersOfTime);
    held->bonus.multiplier = BonusManager::FreeSpinMultipilier;
    held->bonus.held = freeSpinHeldWilds(symbols->tables, symbols->selectedWheel, spin.held);
    auto decision = AfterSpinController::Instance();
    held->bonus.wildReels =
        respinPolicy && decision ? decision->freeSpinRespinWildReels(*this, spin.result) : std::vector<int>{};
    debt.holdFeature(heldBonusText(*held));
}

void slotMachine::showLeftSpinCount() {
    const auto index = std::size_t(std::min(BonusManager::BonusLevl() + 3, 5));
    auto symbols = SymbolManager::Instance();
    int multiplier = 1;
    if (symbols && symbols->tables.freeSpinMultipilier && index < symbols->tables.freeSpinMultipilier->size())
        multiplier = (*symbols->tables.freeSpinMultipilier)[index];
    BonusManager::FreeSpinMultipilier = multiplier;
    if (multiplier > 1 && freeSpinMultiplier) {
        auto& res = engine::resources(world());
        const auto path = multiplierBadgeSprite + std::to_string(multiplier);
        if (res.exists(path)) freeSpinMultiplier->sprite = res.sprite(path);
    }
    if (freeSpinMultiplierLabel) freeSpinMultiplierLabel->setText(fmt::format("x{}", multiplier));
    if (freeSpinMultiplierObject) freeSpinMultiplierObject->setActive(multiplier > 1);
}

void slotMachine::updateLeftSpinText() {
    if (LeftFreeSpinTimesText)
        LeftFreeSpinTimesText->setText(fmt::format("{}/{}", freeSpinProcess, targetFreeSpinCnt));
}

void slotMachine::ShowBonusRecord() {
    bonusGetCoin = 0;
    if (bonusCoinText) bonusCoinText->setText("0");
    if (FreeSpinInfoObject) FreeSpinInfoObject->setActive(true);
    if (maxbetObject) maxbetObject->setActive(false);
}

void slotMachine::UpdateBonusGetCoin(std::int64_t old, std::int64_t newValue, int fps) {
    if (bonusRoll_) stopRoutine(*bonusRoll_);
    bonusRoll_.reset();
    currentEndBonusValue = newValue;
    if (newValue <= 0) {
        if (bonusCoinText) bonusCoinText->setText(toolkit::groupedDigits(newValue));
        return;
    }
    const std::int64_t difference = newValue - old;
    if (fps == 0 || difference / fps <= 0) fps = int(difference > 9 ? 10 : difference);
    if (fps <= 0) {
        // Nothing to count up: the display just shows where the total stands.
        if (bonusCoinText) bonusCoinText->setText(toolkit::groupedDigits(newValue));
        return;
    }
    bonusRoll_ = run(rollBonusCoin(old, difference / fps, fps, difference % fps));
}

engine::Routine slotMachine::rollBonusCoin(std::int64_t from, std::int64_t step, int steps,
                                           std::int64_t rest) {
    std::int64_t shown = from;
    for (int k = 1; k <= steps; ++k) {
        if (k > 1) co_await engine::wait(bonusRollStepSeconds);
        shown += step;
        if (bonusCoinText) bonusCoinText->setText(toolkit::groupedDigits(shown));
    }
    if (rest != 0) {
        co_await engine::wait(bonusRollStepSeconds);
        shown += rest;
        if (bonusCoinText) bonusCoinText->setText(toolkit::groupedDigits(shown));
    }
    bonusRoll_.reset();
}

void slotMachine::StopJumpBonusMoneyTextSetToEndValue() {
    if (bonusRoll_) stopRoutine(*bonusRoll_);
    bonusRoll_.reset();
    if (bonusCoinText) bonusCoinText->setText(toolkit::groupedDigits(currentEndBonusValue));
}

void slotMachine::HideBonusRecord() {
    const auto bet = totalBet();
    const auto total = bonusGetCoin;
    commerce::StasticsReporter::reportRoundEnd(slotID, total, reportLevel(total, bet), false, total);
    // The total has been owed spin by spin; paying it ends the bonus's debt and its spins left.
    frame::OwedCoins debt(freeSpinsRound);
    debt.pay(frame::CoinReason::BonusWin);
    debt.releaseFeature();
    if (total > 0) RTPController::addWin(total);
    if (tournamentController && total > 0) tournamentController->UpdatePlayerGetFromPlayerData(total);
    StopJumpBonusMoneyTextSetToEndValue();
    if (winScoreText && bonusCoinText) winScoreText->setText(bonusCoinText->text());
    if (FreeSpinInfoObject) FreeSpinInfoObject->setActive(false);
    if (maxbetObject) maxbetObject->setActive(true);
    auto switcher = frame::UISwitchManager::Instance();
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(switcher && switcher->sceneType == leprechaunScene
                                     ? frame::SoundManager::Leprechaun_Freespin_End
                                     : frame::SoundManager::Common_Freespin_End);
    if (soundOn() && freeSpinMusic) {
        auto music = freeSpinMusic;
        DelayAction(1, [music] {
            if (music)
                music->fadeVolume(0, 1.5f).onComplete([music] {
                    if (music) music->stop();
                });
        });
    }
    auto offers = commerce::SlotActionController::Instance();
    if (offers && offers->IfSpinWinActionNeedPerfrom(bet > 0 ? total / bet : 0)) {
        slotResultInfo.rewardMoney = total;
        engine::Ref<slotMachine> self(this);
        offers->handleAction(
            0,
            [self] {
                if (self) self->afterFreeSpinAction();
            },
            0);
        return;
    }
    afterFreeSpinAction();
}

void slotMachine::afterFreeSpinAction() {
    if (respinPolicy) respinPolicy->handleExitFreeSpin();
    if (totalBet() >= bonusGetCoin) {
        AfterFreeSpinMultipilerDisappear();
        return;
    }
    auto canvas = world().find("Canvas");
    auto& res = engine::resources(world());
    auto window = res.hasTemplate(freeSpinEndWindow) ? res.instantiate(freeSpinEndWindow, canvas)
                                                     : engine::Ref<engine::Node>();
    auto view =
        window ? window->getInChildren<FreeSpinEndInfoView>(true) : engine::Ref<FreeSpinEndInfoView>();
    if (!view) {
        AfterFreeSpinMultipilerDisappear();
        return;
    }
    window->setLocalScale(1);
    window->setAnchoredPosition({0, 0});
    window->setAsLastSibling();
    // A multiplier wheel at the end of the bonus multiplied the total it paid.
    view->money(bonusGetCoin * commerce::WinMulitipilerBoard::winRatio);
    view->FreeSpinEndInfoViewDisappear.add(engine::Ref<slotMachine>(this),
                                           &slotMachine::AfterFreeSpinMultipilerDisappear);
}

void slotMachine::AfterFreeSpinMultipilerDisappear() {
    // The free-spin behaviour decides whether auto spin comes back only once it has finished, which
    // may be after this runs; the restore waits for that.
    run(restoreAutoSpinAfterFreeSpins());
}

engine::Routine slotMachine::restoreAutoSpinAfterFreeSpins() {
    co_await engine::nextFrame();
    auto bonus = gameHandler ? gameHandler->bonusHandler() : engine::Ref<BonusHandler>();
    auto freeSpins = bonus ? std::dynamic_pointer_cast<SpinBehaviour>(bonus->ActionBehaviour) : nullptr;
    if (!freeSpins || !freeSpins->restoreAutoSpin) co_return;
    freeSpins->restoreAutoSpin = false;
    freeSpins->RestoreAutoSpin();
}

void slotMachine::PlayFreeSpinBGM() {
    if (!soundOn() || !freeSpinMusic || !freeSpinMusic->clip) return;
    freeSpinMusic->volume = 0;
    freeSpinMusic->play();
    freeSpinMusic->fadeVolume(1, 2);
}

void slotMachine::FreeSpinMusicLower() {
    if (soundOn() && inFreeSpins() && freeSpinMusic) freeSpinMusic->fadeVolume(0.3f, 1);
}

void slotMachine::FreeSpinMusicUp() {
    if (soundOn() && inFreeSpins() && freeSpinMusic) freeSpinMusic->fadeVolume(1, 1);
}

} // namespace classic
