/*
 * Ties the slot machine on the same node to the jackpot pool of its scene. Setup subscribes to the
 * pool's manager and puts two hooks into the machine, through which the settlement asks for a win
 * and has it paid. Each spin passes its bet to the manager, whose events answer whether the player
 * wins; a win is marked and held as owed at once, then released and paid by PlayerWin. Wins of
 * other players arrive from every manager and appear in a sliding banner.
 */
#include "classic/machine/slot_machine_jackpot.h"

#include "classic/bets/bet_controller.h"
#include "classic/machine/round_debts.h"
#include "classic/machine/slot_machine.h"
#include "classic_scenes/jackpot/all_jackpot_controller.h"
#include "classic_scenes/jackpot/jack_pot_manager.h"
#include "classic_scenes/jackpot/jackpot_ui_view_controller.h"
#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/timing/tween_node.h"
#include "frame/language_service.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"
#include "toolkit/celebrations/animate_score_text_script.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/timers/reward_time_controller.h"

#include <algorithm>
#include <limits>

namespace classic {

namespace {

// The panel sits in the middle of the top bar.
constexpr engine::Vec2 panelPosition{0, 0};
constexpr float barSlideSeconds = 0.5f;

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again and the loop ends. The pattern must not be empty, since an empty one matches at
// every position.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

engine::Ref<SlotMachineJackpot> SlotMachineJackpot::Instance() {
    auto node = engine::World::current().find("slotMachine");
    return node ? node->get<SlotMachineJackpot>() : engine::Ref<SlotMachineJackpot>();
}

// Builds the panel on first use and keeps it. When the template cannot be instantiated the result
// is null and the next call tries again, so callers test what they get.
engine::Ref<JackpotUIViewController> SlotMachineJackpot::jackpotUIVC() {
    if (_jackpotUIVC) return _jackpotUIVC;
    auto topBar = world().find("Canvas/TopBar");
    auto panel = engine::resources(world()).instantiate(JackpotUIViewController::templatePath, topBar);
    if (!panel) return {};
    if (topBar) {
        panel->setLocalScale(1);
        panel->setAnchoredPosition(panelPosition);
    }
    _jackpotUIVC = panel->get<JackpotUIViewController>();
    return _jackpotUIVC;
}

// Needs the machine's slotID, which slotMachine::onStart sets; while it is empty, or the scene has
// no jackpot, the mode stays off and the spin and bet calls do nothing. What is subscribed here
// must be removed in CleanManagerEvent.
void SlotMachineJackpot::setJackpotManager() {
    if (!AJC) AJC = AllJackpotController::Instance();
    auto machine = get<slotMachine>();
    const std::string slotID = machine ? machine->slotID : std::string();
    if (!AJC || slotID.empty() || !AJC->haveJackpotInThisScene(slotID, currentManager)) {
        JackPotModeOn = false;
        return;
    }
    auto panel = jackpotUIVC();
    currentManager->CanJoinJackPotEvent.add(this, &SlotMachineJackpot::SetUIForEnableJackpot);
    currentManager->CanNotJoinJackPotEvent.add(this, &SlotMachineJackpot::SetUIForDisableJackpot);
    currentManager->PlayerWillWinsJackpotEvent.add(this, &SlotMachineJackpot::PlayerWillWinJackpot);
    currentManager->PlayerWillNotWinJackpotEvent.add(this, &SlotMachineJackpot::PlayerWillNotWinJackpot);
    currentManager->OthersWinsJackpotEvent.add(this, &SlotMachineJackpot::OthersWin);
    if (panel && panel->ScoreDisplayBar) {
        currentManager->DisplayEvent.add(panel->ScoreDisplayBar, &UINotificationBanner::ShowScore);
        currentManager->UpdateCurrentJackpotEvent.add(panel->ScoreDisplayBar,
                                                      &UINotificationBanner::UpdateCurrentForm);
    }
    // Subscribes to every manager, not just this scene's, so wins at other machines are announced
    // here too.
    for (const auto& m : AJC->managers)
        if (m) m->OthersWinEvent.add(this, &SlotMachineJackpot::OthersWinMoney);
    subscribed_ = true;
    run(delayDisplayJackpot());
    JackPotModeOn = true;
    if (machine) {
        // The hooks live in the machine and may be called later, so they hold a reference to this
        // component and test it first.
        engine::Ref<SlotMachineJackpot> self(this);
        machine->jackpot.wonThisSpin = [self] { return self && self->ShouldShowPlayerGetJackpotAnimation(); };
        machine->jackpot.PlayerWin = [self] {
            if (self) self->PlayerWin();
        };
    }
    if (panel) panel->node()->setActive(true);
    AJC->activtyAllFakeUserInGame();
    // Has to follow JackPotModeOn = true, because PlayerChangeBet returns at once while the mode
    // is off.
    PlayerChangeBet();
}

// Undoes the subscriptions of setJackpotManager. The flag makes a second call, or one without a
// subscription, do nothing.
void SlotMachineJackpot::CleanManagerEvent() {
    if (!subscribed_ || !currentManager) return;
    subscribed_ = false;
    currentManager->CanJoinJackPotEvent.remove(this, &SlotMachineJackpot::SetUIForEnableJackpot);
    currentManager->CanNotJoinJackPotEvent.remove(this, &SlotMachineJackpot::SetUIForDisableJackpot);
    currentManager->PlayerWillWinsJackpotEvent.remove(this, &SlotMachineJackpot::PlayerWillWinJackpot);
    currentManager->PlayerWillNotWinJackpotEvent.remove(this, &SlotMachineJackpot::PlayerWillNotWinJackpot);
    currentManager->OthersWinsJackpotEvent.remove(this, &SlotMachineJackpot::OthersWin);
    // Reads the stored panel and not jackpotUIVC(), which would build a new one during the
    // cleanup.
    if (_jackpotUIVC && _jackpotUIVC->ScoreDisplayBar) {
        currentManager->DisplayEvent.remove(_jackpotUIVC->ScoreDisplayBar, &UINotificationBanner::ShowScore);
        currentManager->UpdateCurrentJackpotEvent.remove(_jackpotUIVC->ScoreDisplayBar,
                                                         &UINotificationBanner::UpdateCurrentForm);
    }
    if (AJC)
        for (const auto& m : AJC->managers)
            if (m) m->OthersWinEvent.remove(this, &SlotMachineJackpot::OthersWinMoney);
}

void SlotMachineJackpot::PlayerSpin() {
    if (!JackPotModeOn || !currentManager) return;
    // Cleared before the bet is made: the manager's answer sets the mark again through
    // PlayerWillWinJackpot, and clearing it afterwards would lose the win.
    PlayerWinJackpot = false;
    auto machine = get<slotMachine>();
    auto bets = machine ? machine->_betControler() : engine::Ref<BetController>();
    currentManager->PlayerMakeBet(bets ? bets->betMoney() : 0);
}

void SlotMachineJackpot::PlayerChangeBet() {
    if (!JackPotModeOn || !currentManager) return;
    currentManager->BetChanges();
    currentManager->UpdateCurrentDisplayJackpotNumber();
}

bool SlotMachineJackpot::ShouldShowPlayerGetJackpotAnimation() const {
    return JackPotModeOn && currentManager && PlayerWinJackpot;
}

std::int64_t SlotMachineJackpot::PlayerWin() {
    if (!ShouldShowPlayerGetJackpotAnimation()) return 0;
    // Once per spin, whatever calls the settlement tail again.
    PlayerWinJackpot = false;
    // Read before the reward is given, so the report, the popup and the return value share the
    // amount from before the payout.
    const std::int64_t amount = currentManager->AmountForPlayer(currentManager->wonIndex);
    // The pool pays the player as it stands now; the payout held since the draw goes in the same step.
    frame::OwedCoins(jackpotRound).releaseFeature();
    currentManager->GiveRewardToWinner(true);
    auto machine = get<slotMachine>();
    // The report takes a 32-bit amount; a larger jackpot reports the largest it can hold.
    const auto reported = static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
    commerce::StasticsReporter::reportJackpot(machine ? machine->slotID : "",
                                              currentManager->JackPotSceneName, reported);
    run(showJackpotWin(jackpotWin, amount));
    return amount;
}

engine::Routine SlotMachineJackpot::delayDisplayJackpot() {
    co_await engine::wait(2);
    if (currentManager) currentManager->DisplayJckpotInGame();
}

engine::Routine SlotMachineJackpot::showJackpotWin(engine::Ref<engine::Node> go, std::int64_t amount) {
    toolkit::RewardTimeController::setRewardLevel(5);
    if (animateScore) animateScore->setScore(amount);
    if (go) go->setActive(true);
    co_await engine::wait(popupSeconds);
    if (go) go->setActive(false);
}

void SlotMachineJackpot::SetUIForEnableJackpot() {
    if (auto panel = jackpotUIVC()) panel->UpdateUIForSituation(true);
}

void SlotMachineJackpot::SetUIForDisableJackpot() {
    if (auto panel = jackpotUIVC()) panel->UpdateUIForSituation(false);
}

void SlotMachineJackpot::PlayerWillWinJackpot() {
    auto profile = frame::PlayerData::Instance();
    const auto& clock = platform::services().clock;
    profile->LastHitJackpotTime(std::to_string(clock ? clock->now().ticks() : 0));
    profile->JackpotHitCnt(profile->JackpotHitCnt() + 1);
    PlayerWinJackpot = true;
    // Decided with the bet and paid in the settlement's tail seconds later: held from here, as the pool
    // stands, so a cut in between still pays it and takes it out of the pool.
    const int won = currentManager ? currentManager->wonIndex : -1;
    // The index is tested before it reaches into AllJackPots; without a manager it is -1 and
    // nothing is held. PlayerWin later releases the hold under the same jackpotRound key.
    if (won >= 0 && won < int(currentManager->AllJackPots.size()))
        frame::OwedCoins(jackpotRound)
            .holdFeature(heldPayoutText(*currentManager->AllJackPots[std::size_t(won)],
                                        currentManager->AmountForPlayer(won)));
}

void SlotMachineJackpot::PlayerWillNotWinJackpot() {
    PlayerWinJackpot = false;
}

void SlotMachineJackpot::OthersWin() {
    engine::Log::info("others win the jackpot");
}

// Fills the numbered places of a translated format one after another. The amount has two
// spellings: {1:N0} takes grouped digits and {1} plain ones, so 1250000 goes in unchanged for the
// latter. A place the format lacks is skipped.
std::string SlotMachineJackpot::othersWinMessage(const std::string& format, const std::string& name,
                                                 std::int64_t money, const std::string& machine,
                                                 const std::string& tier) {
    std::string text = format;
    replaceAll(text, "{0}", name);
    replaceAll(text, "{1:N0}", toolkit::groupedDigits(money));
    replaceAll(text, "{1}", std::to_string(money));
    replaceAll(text, "{2}", machine);
    replaceAll(text, "{3}", tier);
    replaceAll(text, "{4}", "28");
    replaceAll(text, "{5}", "#FCFC0CFF");
    return text;
}

// Bound by method to the jackpot managers' event, so it takes the name by value as the event hands it out.
// NOLINTBEGIN(performance-unnecessary-value-param)
void SlotMachineJackpot::OthersWinMoney(std::int64_t money, int index, bool multiple,
                                        std::string JackpotName) {
    // The tier is named only for a manager with several jackpots: index 1 gives Major, while a
    // single jackpot or an index outside 0 to 2 leaves it empty.
    static constexpr const char* tiers[] = {"Minor", "Major", "Mega"};
    const std::string tier = multiple && index >= 0 && index < 3 ? tiers[index] : "";
    auto& random = world().random();
    std::string name;
    const auto& names = JackPotManager::NameList();
    // The upper bound is exclusive, as the list lookup below relies on. Draws of 0 to 900 out of 0
    // to 999 give a guest number, about nine in ten; an empty list gives one too, so the lookup
    // always has a name.
    if (random.range(0, 1000) <= 900 || names.empty())
        name = "Guest " + std::to_string(random.range(1000, 9999));
    else
        name = "Player " + names[std::size_t(random.range(0, int(names.size())))];
    const auto format = frame::Language::LanguageService::Instance().GetStringByKey(othersWinMessageKey,
                                                                                    othersWinMessageFallback);
    if (othersWinText) othersWinText->setText(othersWinMessage(format, name, money, JackpotName, tier));
    auto panel = OthersWinPanel;
    if (!panel) return;
    // Runs on unscaled time, so the banner still moves while slotMachine::pauseForLevelUp holds
    // the time scale at 0. It slides in for 0.5 seconds, rests for 3 and slides out for 0.5, about
    // 4 in all.
    engine::tween::anchorPosX(panel, othersWinShownX, barSlideSeconds).unscaled().onComplete([panel] {
        if (!panel) return;
        engine::tween::anchorPosX(panel, othersWinHiddenX, barSlideSeconds).unscaled().delay(3);
    });
}
// NOLINTEND(performance-unnecessary-value-param)

void SlotMachineJackpot::HideJackpotScoreBar() {
    if (!JackPotModeOn || !currentManager || !_jackpotUIVC) return;
    auto bar = _jackpotUIVC->node();
    // The target is reckoned from where the bar is now, not from a fixed place: at y 0 with a
    // height of 80 it goes to 80, and a second call would take it to 160. Calls must therefore
    // alternate with ShowJackpotScoreBar, each after the last slide has ended.
    engine::tween::anchorPosY(bar, bar->anchoredPosition().y + bar->size().y, barSlideSeconds);
}

void SlotMachineJackpot::ShowJackpotScoreBar() {
    if (!JackPotModeOn || !currentManager || !_jackpotUIVC) return;
    auto bar = _jackpotUIVC->node();
    // The exact reverse of the hiding step: from 80 with a height of 80 the bar returns to 0.
    engine::tween::anchorPosY(bar, bar->anchoredPosition().y - bar->size().y, barSlideSeconds);
}

} // namespace classic
