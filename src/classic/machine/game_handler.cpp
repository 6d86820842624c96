/*
 * Links the scene's parts at start and undoes the links at destroy, and in between turns a won
 * bonus into running behaviour. Free spins take two steps: IntoBonus runs ShowBonusText, which
 * writes the counts and raises the panel, and the panel's handler then builds the SpinBehaviour
 * that plays them. Both steps read slotResultInfo.freeSpinNumbersOfTime, so that result must stay
 * untouched between them. The spin count lives in two places, the behaviour's RepeatTimes and the
 * controller's LeftSpinCounts, and MoreFreeSpin raises both by the same amount.
 */
#include "classic/machine/game_handler.h"

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_handler.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/bonus/spin_behaviour.h"
#include "classic/config/symbol_manager.h"
#include "classic/machine/slot_machine.h"
#include "classic/respin/respin_action_controller.h"
#include "classic/spin/spin_manager.h"
#include "classic/state/slot_state.h"
#include "commerce/wheel/win_mulitipiler_board.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"
#include "frame/sound/sound_manager.h"
#include "frame/ui_switch_manager.h"

namespace classic {

namespace {

constexpr int leprechaunScene = 8;

int sceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    // Without a switch manager the type is 0, which selects the common sounds.
    return switcher ? switcher->sceneType : 0;
}

} // namespace

engine::Ref<GameHandler> GameHandler::Instance() {
    static engine::Ref<GameHandler> cached;
    return engine::findCached(cached, "Player");
}

void GameHandler::SpinProcess(int value) {
    const int target = slotMachine::targetSpinLineNumber;
    // With a target of 5, a value of 7 becomes 2, while 5 itself is not wrapped and completes the
    // count below. The target is subtracted once only.
    if (target > 0 && value > target) value -= target;
    spinProcess = value;
    if (value == target) {
        // Reset before raising, so listeners already see a count of 0 and a count they start is
        // not overwritten.
        spinProcess = 0;
        OnHandlerSpinStop.raise();
    }
}

void GameHandler::SlotMachine(engine::Ref<slotMachine> machine) {
    slotMachine_ = std::move(machine);
    if (!slotMachine_) return;
    slotMachine_->gameHandler = engine::Ref<GameHandler>(this);
    // Passes on the selector held at this moment; BetHandler only stores its argument, so one set
    // later does not reach the controller from there.
    slotMachine_->_betControler(betHandler_);
    OnHandlerSpinStop.add(slotMachine_, &slotMachine::AnimationPanels);
}

void GameHandler::BetHandler(engine::Ref<BetController> bets) {
    betHandler_ = std::move(bets);
}

void GameHandler::SpinHandler(engine::Ref<SpinManager> spin) {
    spinHandler_ = std::move(spin);
    if (spinHandler_) spinHandler_->gameHandler = engine::Ref<GameHandler>(this);
}

const std::shared_ptr<SpinBehaviour>& GameHandler::AutoSpinManager() {
    // Starts with a count of 0; ToggleAutoSpinForTime sets the real one before each start.
    if (!autoSpinManager_) autoSpinManager_ = std::make_shared<SpinBehaviour>(0, false);
    return autoSpinManager_;
}

void GameHandler::onStart() {
    // The bet selector first: the controller takes it over when it is linked.
    if (auto node = world().find("betManager")) BetHandler(node->get<BetController>());
    if (auto node = world().find("slotMachine")) SlotMachine(node->get<slotMachine>());
    if (auto canvas = world().find("Canvas")) SpinHandler(canvas->getInChildren<SpinManager>(true));
    bonusHandler_ = BonusHandler::forSceneType(sceneType());
}

void GameHandler::onDestroy() {
    isAutoSpinOn = false;
    if (bonusHandler_ && bonusHandler_->ActionBehaviour) bonusHandler_->ActionBehaviour->ReleaseBonus();
    // Tests the member directly, because AutoSpinManager() would create a behaviour just to
    // release it.
    if (autoSpinManager_) autoSpinManager_->ReleaseBonus();
    if (slotMachine_) OnHandlerSpinStop.remove(slotMachine_, &slotMachine::AnimationPanels);
    OnHandlerSpinStop.clear();
}

void GameHandler::IntoBonus(float delayTime) {
    // A wheel of an earlier round must not multiply what this bonus's end shows.
    commerce::WinMulitipilerBoard::winRatio = 1;
    // The respin policy hears of the bonus at once, before the pause that ShowBonusText begins
    // with.
    if (slotMachine_ && slotMachine_->respinPolicy) slotMachine_->respinPolicy->handleEnterFreeSpin();
    run(ShowBonusText(delayTime));
}

engine::Routine GameHandler::ShowBonusText(float dt) {
    co_await engine::wait(dt);
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(sceneType() == leprechaunScene ? frame::SoundManager::Leprechaun_Freespin_Got
                                                                : frame::SoundManager::Common_Freespin_Got);
    if (!bonusHandler_ || !slotMachine_) co_return;
    if (bonusHandler_->isBonusTypeSpin) {
        if (auto state = SlotState::getInstance()) state->State(SlotState::prepareToBonus);
        // Rearms the start button, which ignores presses once this is true.
        didClick = false;
        // The display counts from 1: ten spins won read "1/10". Both numbers must be set before
        // updateLeftSpinText prints them.
        slotMachine_->freeSpinProcess = 1;
        slotMachine_->targetFreeSpinCnt = slotMachine_->slotResultInfo.freeSpinNumbersOfTime;
        slotMachine_->LeftSpinCounts(slotMachine_->targetFreeSpinCnt);
        slotMachine_->showLeftSpinCount();
        slotMachine_->updateLeftSpinText();
        slotMachine_->ShowBonusRecord();
        if (freeSpinTimeText) freeSpinTimeText->setText(std::to_string(slotMachine_->targetFreeSpinCnt));
        if (freeSpinStartObject) {
            freeSpinStartObject->setAsLastSibling();
            freeSpinStartObject->setActive(true);
        }
    } else {
        bonusHandler_->BonusLV(BonusManager::BonusLevl());
        if (auto behaviour = bonusHandler_->ActionBehaviour) behaviour->StartBonus();
    }
}

void GameHandler::startFreeSpinAndDismissFreeSpinStartPanel() {
    if (didClick || !bonusHandler_ || !slotMachine_) return;
    didClick = true;
    bonusHandler_->BonusLV(BonusManager::BonusLevl());
    // The count comes from the round that won the bonus, not from the level's behaviour.
    auto freeSpins =
        std::make_shared<SpinBehaviour>(slotMachine_->slotResultInfo.freeSpinNumbersOfTime, false);
    // Assigned after BonusLV so that this behaviour is the one MoreFreeSpin extends and onDestroy
    // releases.
    bonusHandler_->ActionBehaviour = freeSpins;
    slotMachine_->PlayFreeSpinBGM();
    if (freeSpinStartObject) freeSpinStartObject->setActive(false);
    freeSpins->StartBonus();
}

void GameHandler::ToggleAutoSpinForTime(int time) {
    auto& autoSpin = AutoSpinManager();
    autoSpin->PlayerToggleAutoSpinOn(true);
    autoSpin->RepeatTimes(time);
    autoSpin->StartBonus();
}

bool GameHandler::IsGameHandlerAutoSpinning() {
    return AutoSpinManager()->PlayerToggleAutoSpinOn();
}

void GameHandler::StopAutoSpin(bool sync) {
    AutoSpinManager()->PrepareToStop(sync);
}

void GameHandler::MoreFreeSpin(int spinTimes) {
    auto freeSpins = bonusHandler_ ? std::dynamic_pointer_cast<SpinBehaviour>(bonusHandler_->ActionBehaviour)
                                   : std::shared_ptr<SpinBehaviour>();
    // A bonus whose behaviour is not a SpinBehaviour has no spins to extend.
    if (!freeSpins || !slotMachine_) return;
    auto symbols = SymbolManager::Instance();
    const int most = symbols ? symbols->tables.MaxFreeSpinNumbersOfTime : 0;
    const int now = freeSpins->RepeatTimes();
    // A bonus that already holds more than the maximum keeps what it has.
    if (now + spinTimes > most) {
        // With a maximum of 50, 45 held and 10 won, both counts rise by 5 and the other 5 are
        // dropped.
        if (most > now) {
            slotMachine_->LeftSpinCounts(slotMachine_->LeftSpinCounts() + most - now);
            freeSpins->RepeatTimes(most);
        }
        return;
    }
    freeSpins->RepeatTimes(now + spinTimes);
    slotMachine_->LeftSpinCounts(slotMachine_->LeftSpinCounts() + spinTimes);
}

} // namespace classic
