/*
 * Runs the double-up gamble from taking the stake to paying it out. `Open` debits the win, records
 * it as owed and activates the screen, and `onEnable` resets the state for a new gamble. A guess
 * starts the roll routine, whose last tick draws a face; `checkOut` turns that into a factor and
 * `MoneyMultiples` applies it to the stake. The stake is static and is the amount that counts,
 * while `shown_` merely follows it on the display. Leaving or destroying the screen hands the
 * stake over through `payStake`.
 */
#include "classic_scenes/gamble/double_up_handler.h"

#include "classic/machine/round_debts.h"
#include "classic_scenes/classic_text.h"
#include "classic_scenes/gamble/double_up_rules.h"
#include "commerce/analytics/flurry_manager.h"
#include "engine/scene/world.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"

#include <string>

namespace classic {

namespace {

// A roll shows one frame of the die this often.
constexpr float rollFrameSeconds = 1.f / 6.f;

// The key doubles as the English fallback, so "TAKE" reads TAKE when no translation exists.
std::string localised(const char* key) {
    return classicText(key, key);
}

} // namespace

std::int64_t DoubleUpHandler::moneyGetThisRoundToPlay = 600;

void DoubleUpHandler::takeStake(std::int64_t win) {
    moneyGetThisRoundToPlay = win;
    if (auto profile = frame::PlayerData::Instance()) profile->debit(win, frame::CoinReason::Gamble);
    frame::OwedCoins(doubleUpRound).owe(win);
}

void DoubleUpHandler::Open(std::int64_t win) {
    // The stake must be set before the node is activated, because `onEnable` shows it.
    takeStake(win);
    owner().setAsLastSibling();
    owner().setActive(true);
    commerce::FlurryManager::FlurryLog("[PlayerData]Double Up");
}

void DoubleUpHandler::onEnable() {
    // From here on `onDestroy` owes the player a payout until `payStake` clears the flag.
    holdingStake_ = true;
    selectBetMode(selectBet_);
    dropShaizi = false;
    moneyMultiples_ = 1;
    showMoney(moneyGetThisRoundToPlay);
    if (takeText) takeText->setText(localised("TAKE"));
    animateIndex = 0;
}

void DoubleUpHandler::onStart() {
    SelectBet(HighOrLow);
    showMoney(moneyGetThisRoundToPlay);
    dropShaizi = false;
    animateIndex = 0;
}

// The bet is the index of the panel to show; a number outside the list hides them all.
void DoubleUpHandler::SelectBet(int bet) {
    selectBet_ = bet;
    for (std::size_t k = 0; k < selectBetPanels.size(); ++k)
        if (selectBetPanels[k]) selectBetPanels[k]->setActive(static_cast<int>(k) == bet);
}

void DoubleUpHandler::selectBetMode(int bet) {
    SelectBet(bet);
    for (std::size_t k = 0; k < buttonToSelect.size(); ++k) {
        if (!buttonToSelect[k]) continue;
        const auto& looks = static_cast<int>(k) == bet ? EnableButtonSprites : DisableButtonSprites;
        // A look list shorter than the button list leaves the remaining buttons' sprites as they
        // are.
        if (k < looks.size()) buttonToSelect[k]->sprite = looks[k];
    }
}

void DoubleUpHandler::selectMyBetNumber(int myBet) {
    selectShaiziIndex = myBet;
    toggleChange();
}

void DoubleUpHandler::toggleChange() {
    // `moneyMultiples_` still holds the previous roll's factor, or 1 on a freshly opened screen,
    // so it is 0 just after a loss.
    if (dropShaizi && moneyMultiples_ != 0) return;
    dropShaizi = !dropShaizi;
    animateIndex = 0;
    // One roll at a time: a tap that ends a roll must not leave its old frames running beside a new one.
    stopRoutine(rollRoutine_);
    // If the tap has just cleared `dropShaizi`, the new routine finishes at once without drawing a
    // face.
    rollRoutine_ = run(roll());
}

// With six rolling frames the face is drawn on the seventh tick, about 1.17 seconds after the tap.
engine::Routine DoubleUpHandler::roll() {
    while (dropShaizi) {
        co_await engine::wait(rollFrameSeconds);
        // The flag can change during the wait, so it is checked again before the die moves on.
        if (!dropShaizi) co_return;
        changeShaiziImage();
    }
}

void DoubleUpHandler::changeShaiziImage() {
    const int frames = static_cast<int>(AnimateSprites.size());
    if (animateIndex < frames) {
        if (shaizi) shaizi->sprite = AnimateSprites[static_cast<std::size_t>(animateIndex)];
        ++animateIndex;
        return;
    }
    // The upper bound is exclusive, hence the + 1 to include face 6.
    resultShaiziIndex = world().random().range(1, dieFaces + 1);
    if (shaizi && resultShaiziIndex <= static_cast<int>(faceSprites.size()))
        shaizi->sprite = faceSprites[static_cast<std::size_t>(resultShaiziIndex - 1)];
    animateIndex = 0;
    dropShaizi = false;
    checkOut();
}

void DoubleUpHandler::checkOut() {
    // An unknown game gives no factor and leaves the stake alone, unlike a lost roll, whose factor
    // is 0.
    if (auto factor = doubleUpFactor(selectBet_, selectShaiziIndex, resultShaiziIndex))
        MoneyMultiples(*factor);
}

void DoubleUpHandler::MoneyMultiples(int factor) {
    moneyMultiples_ = factor;
    // Wins compound: 600 doubled is 1200, and an exact face after that makes 7200. After a 0 the
    // stake stays 0 whatever is rolled next.
    moneyGetThisRoundToPlay *= factor;
    frame::OwedCoins(doubleUpRound).owe(moneyGetThisRoundToPlay);
    dynamicSetMoneyText(moneyGetThisRoundToPlay);
    if (factor == 0 && takeText) takeText->setText(localised("LEAVE"));
}

void DoubleUpHandler::dynamicSetMoneyText(std::int64_t money) {
    // A count still running would keep writing older numbers between the new ones.
    stopRoutine(countRoutine_);
    countRoutine_ = run(jumpMoneyText(money));
}

engine::Routine DoubleUpHandler::jumpMoneyText(std::int64_t target) {
    // Counting starts from the number on display, so an interrupted count goes on from where it
    // stood.
    for (std::int64_t amount : countSteps(shown_, target)) {
        co_await engine::nextFrame();
        showMoney(amount);
    }
}

void DoubleUpHandler::showMoney(std::int64_t amount) {
    shown_ = amount;
    if (moneyDisplay) moneyDisplay->setText(std::to_string(amount));
}

void DoubleUpHandler::payStake() {
    // Cleared first so that destroying the screen later does not pay the same stake again.
    holdingStake_ = false;
    // The stake as it stands, not the number the display has counted to so far: leaving mid-count
    // must neither refund part of a lost stake nor hold back part of a win.
    frame::OwedCoins(doubleUpRound).handOver(moneyGetThisRoundToPlay, frame::CoinReason::Gamble);
}

void DoubleUpHandler::onDestroy() {
    if (holdingStake_) payStake();
}

void DoubleUpHandler::leaveDoubleUpPanel() {
    payStake();
    // The count is stopped before the final stake is shown, so it cannot overwrite that number.
    stopRoutine(countRoutine_);
    showMoney(moneyGetThisRoundToPlay);
    owner().setAsFirstSibling();
    owner().setActive(false);
}

void DoubleUpHandler::ShowHelpPanel() {
    if (!helpPanel) return;
    helpPanel->setActive(!helpPanel->activeSelf());
    // Opening the rules starts at the first page, whichever page was showing when they were
    // closed.
    if (helpPanel->activeSelf()) leftButtonClick();
}

void DoubleUpHandler::leftButtonClick() {
    if (helpPages[0]) helpPages[0]->setActive(true);
    if (helpPages[1]) helpPages[1]->setActive(false);
    if (leftButton) leftButton->setActive(false);
    if (rightButton) rightButton->setActive(true);
}

void DoubleUpHandler::rightButtonClick() {
    if (helpPages[1]) helpPages[1]->setActive(true);
    if (helpPages[0]) helpPages[0]->setActive(false);
    if (leftButton) leftButton->setActive(true);
    if (rightButton) rightButton->setActive(false);
}

} // namespace classic
