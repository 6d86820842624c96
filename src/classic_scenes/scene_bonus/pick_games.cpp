/*
 * Deals a pick game, mirrors its counters into texts, and pays out when the last stop is found.
 * The buttons write the base class's counters, whose events lead to the text handlers and to
 * `bonusEnd`. `Bonus6UIScript` also listens to the shared stop event, which arrives after the
 * counter's own events.
 */
#include "classic_scenes/scene_bonus/pick_games.h"

#include "classic/bets/bet_controller.h"
#include "classic/bonus/bonus_manager.h"
#include "classic/machine/game_handler.h"
#include "classic_scenes/scene_bonus/guess_button.h"
#include "commerce/analytics/stastics_reporter.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"

#include <string>

namespace classic {

namespace {

// The bet per line of the bet selector the game handler on "Player" holds.
std::int64_t betPerLine(engine::World& world) {
    auto player = world.find("Player");
    auto handler = player ? player->get<GameHandler>() : engine::Ref<GameHandler>();
    auto bets = handler ? handler->BetHandler() : engine::Ref<BetController>();
    return bets ? bets->BET_PER_LINE : 0;
}

} // namespace

void PickGameUIScript::onStart() {
    stopTarget = stopTargetOf(game_);
    // Dealt before `initButtons`, which would otherwise find no rewards to hand out.
    rewards = dealPickValues(game_, BonusManager::BonusLevl(), world().random());
    engine::Ref<PickGameUIScript> self(this);
    OnWinCountChange.add(self, &PickGameUIScript::wintextChange);
    OnLostCountChange.add(self, &PickGameUIScript::losttextChange);
    OnUIDismiss.add(self, &PickGameUIScript::bonusEnd);
    subscribed_ = true;
    initButtons();
}

void PickGameUIScript::onDestroy() {
    if (!subscribed_) return;
    OnWinCountChange.remove(this, &PickGameUIScript::wintextChange);
    OnLostCountChange.remove(this, &PickGameUIScript::losttextChange);
    OnUIDismiss.remove(this, &PickGameUIScript::bonusEnd);
}

void PickGameUIScript::wintextChange() {
    if (winText) winText->setText(std::to_string(winCount));
}

void PickGameUIScript::losttextChange() {
    if (lostText) lostText->setText(std::to_string(lostCount));
}

void PickGameUIScript::bonusEnd() {
    // With a bet per line of 50, a collected 120 pays 6000; in Bonus3, nothing collected pays the
    // fallback of 40 times 50, or 2000.
    paid = pickGamePayout(game_, winCount, betPerLine(world()));
    if (resultText) resultText->setText("恭喜你获得了" + std::to_string(paid) + "个金币");
    if (ResultView) ResultView->setActive(true);
    if (auto profile = frame::PlayerData::Instance()) profile->credit(paid, frame::CoinReason::BonusWin);
    commerce::StasticsReporter::reportReward(commerce::StasticsReporter::Slot_build_in_bonus, paid);
}

void Bonus6UIScript::onStart() {
    PickGameUIScript::onStart();
    GuessButton::SpecialTouch.add(engine::Ref<Bonus6UIScript>(this), &Bonus6UIScript::touchStar);
}

void Bonus6UIScript::onDestroy() {
    // The event is static and outlives this screen, so the handler must come off here.
    GuessButton::SpecialTouch.remove(this, &Bonus6UIScript::touchStar);
    PickGameUIScript::onDestroy();
}

void Bonus6UIScript::touchStar() {
    // The count already includes this stop, so the first gives index 0. A count past the end of
    // `doubleImage` leaves the covers as they are.
    const auto cover = lostCount >= 1 && std::size_t(lostCount - 1) < doubleImage.size()
                           ? doubleImage[std::size_t(lostCount - 1)]
                           : engine::SpritePtr();
    for (auto& node : allButtons) {
        auto button = node ? node->get<GuessButton>() : engine::Ref<GuessButton>();
        if (!button) continue;
        if (cover && button->MaskImage) button->MaskImage->sprite = cover;
        // Picked buttons double too, but only in value and text: the collected sum stays, and on
        // the last stop the payout was already made.
        button->doubleReward();
    }
}

} // namespace classic
