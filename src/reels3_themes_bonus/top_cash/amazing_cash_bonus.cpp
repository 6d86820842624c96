/*
 * Runs the bonus as a chain of delayed calls in which each step queues the next, from the opening
 * scroll through the offers to the payment. An offer is drawn whole before its first item lights
 * up, and selectOfferItemIndex then feeds the reveal, the shown worth, the debt and the payment
 * alike. leftChances counts the offers still to come, and didTakeOffer closes the game to further
 * presses. onStart has to run before StartCashBonus, because it collects the nodes to scroll and
 * the heights to scroll by.
 */
#include "reels3_themes_bonus/top_cash/amazing_cash_bonus.h"

#include "reels3_themes_bonus/chained_action.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_bet_info.h"
#include "reels3/victor_animation_controller.h"
#include "reels3_themes_bonus/bonus_tables.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/owed_coins.h"
#include "frame/player_data.h"

#include <algorithm>

namespace reels3::top_cash {

namespace {

OfferTables offerTables() {
    OfferTables tables;
    if (auto symbols = TopCashSymbolEntityManager::Instance()) {
        tables.itemsType = symbols->offerItemsType;
        tables.itemsValue = symbols->offerItemsValue;
        // The selected probabilities go in as the only row of each table, which is why
        // StartRevealItems draws with row 0. Without a symbol manager the tables stay as
        // default-constructed.
        tables.itemsProbability = {symbols->selectedOfferItemsProbability};
        tables.selectItemNumber = {symbols->selectedOfferSelectItemNumber};
        tables.selectItemNumberProbability = {symbols->selectedOfferSelectItemNumberProbability};
    }
    return tables;
}

constexpr const char* brightness = "_Brightness";

} // namespace

void AmazingCashBonus::play(const engine::Ref<engine::AudioSource>& source) {
    if (source && soundIsOn()) source->play();
}

void AmazingCashBonus::stop(const engine::Ref<engine::AudioSource>& source) {
    if (source && soundIsOn()) source->stop();
}

// Measures the scroll distances and builds the lists that the later steps index by candidate.
void AmazingCashBonus::onStart() {
    if (lookupHeightReference && lookup) {
        const float w = lookupHeightReference->size().x;
        // The banner keeps a 1024 to 88 shape. A width of 1024 gives a height of 88 and a
        // lookupHeight of 88 * 99 / 102.1, about 85.3.
        lookup->node()->setSizeDelta({w, w * 88 / 1024});
        const float hl = lookup->node()->size().y;
        lookupHeight = hl * 99 / 102.1f;
        if (gameview) gameview->setAnchoredPosition({0, lookupHeight});
    }
    auto& world = engine::World::current();
    // The bonus's own node is in the list too, so it travels with the machine on every scroll.
    sceneObjectsRects = {engine::Ref<engine::Node>(&owner())};
    for (const char* path : {"Canvas/background", "Canvas/slotFrame", "Canvas/slotMachineObject",
                             "Canvas/Top", "Canvas/Board", "Canvas/Buttom"})
        if (auto node = world.find(path)) sceneObjectsRects.push_back(node);
    if (auto background = world.find("Canvas/background")) screenHeight = background->size().y;
    MaterialAnimators.clear();
    itemAudios.clear();
    // A missing candidate still adds an empty entry to both lists. Item indices from the draw
    // address all three lists, so dropping an entry would pair items with the wrong sound or
    // animator.
    for (auto& candidate : CandidatesTreasure) {
        MaterialAnimators.push_back(candidate ? candidate->node()->get<toolkit::MaterialPropertyAnimation>()
                                              : engine::Ref<toolkit::MaterialPropertyAnimation>());
        itemAudios.push_back(candidate ? candidate->node()->get<engine::AudioSource>()
                                       : engine::Ref<engine::AudioSource>());
    }
    for (int i = 0; i < int(CandidatesTreasure.size()); ++i)
        setCandidate(i, 1);
    if (titleMaterial) titleMaterial->setFloat("_brightness", 1);
    play(bonusStartSound);
    enableButtons(false);
}

// Moves every scene node by the same distance, measured from where each stands at the time of the
// call. A scroll begun while another is still running would therefore end in the wrong place.
void AmazingCashBonus::scroll(float by, float seconds, std::function<void()> done) {
    bool first = true;
    for (auto& node : sceneObjectsRects) {
        if (!node) continue;
        auto move = engine::tween::anchorPosY(node, node->anchoredPosition().y + by, seconds);
        // Only the first node present carries the callback, so it runs once and not once per node.
        // With no node at all it runs at once below, which keeps the chain going.
        if (first && done) move.onComplete(done);
        first = false;
    }
    if (first && done) done();
}

void AmazingCashBonus::holdUntilDrawn() {
    frame::OwedCoins(cashBonusRound).holdFeature(heldCashBonusText(SlotBetInfo::TotalBet(), offerTables()));
}

// Scrolls in two parts, first by the banner's height and then, a second after that ends, by a full
// screen. With heights of 85.3 and 720 the scene drops 805.3 in total, which FinishBonus undoes in
// one move.
void AmazingCashBonus::StartCashBonus() {
    engine::Ref<AmazingCashBonus> self(this);
    scroll(-lookupHeight, 0.5f, [self] {
        if (!self) return;
        self->invoke("ScrollToBoard", 1, [self] {
            if (self) self->scroll(-self->screenHeight, 1, nullptr);
        });
    });
    invoke("CandidatesBrightnessAnimationOnStart", 1,
           &AmazingCashBonus::CandidatesBrightnessAnimationOnStart);
}

void AmazingCashBonus::CandidatesBrightnessAnimationOnStart() {
    // The flicker repeats every 0.2 s until the stop call, queued here for 3 s later, ends it.
    invokeRepeating("CandidatesBrightnessAnimation", 0.2f, 0.2f,
                    &AmazingCashBonus::CandidatesBrightnessAnimation);
    invoke("StopCandidateBrihtnessAnimation", 3, &AmazingCashBonus::StopCandidateBrihtnessAnimation);
}

void AmazingCashBonus::setCandidate(int index, float value) {
    if (index < 0 || index >= int(CandidatesTreasure.size()) || !CandidatesTreasure[std::size_t(index)])
        return;
    if (auto& material = CandidatesTreasure[std::size_t(index)]->material)
        material->setFloat(brightness, value);
}

void AmazingCashBonus::pulseCandidate(int index, float max, float min, float seconds, int loops, float delay,
                                      float end) {
    // Checking the animator is enough to use the candidate as well, since onStart stores an
    // animator only for a candidate that exists.
    if (index < 0 || index >= int(MaterialAnimators.size()) || !MaterialAnimators[std::size_t(index)]) return;
    MaterialAnimators[std::size_t(index)]->AnimationFloatProperty(
        CandidatesTreasure[std::size_t(index)]->material, brightness, max, min, seconds, loops, nullptr,
        delay, true, end);
}

void AmazingCashBonus::CandidatesBrightnessAnimation() {
    const int count = int(CandidatesTreasure.size());
    if (count == 0) return;
    // Two to four distinct candidates, never more than there are.
    const int k = std::min(world().random().range(2, 5), count);
    std::vector<int> lit;
    while (int(lit.size()) < k) {
        const int j = world().random().range(0, count);
        if (std::find(lit.begin(), lit.end(), j) == lit.end()) lit.push_back(j);
    }
    // Each pulse starts 0.02 s after the one before, so four candidates start at 0, 0.02, 0.04 and
    // 0.06 s.
    for (std::size_t m = 0; m < lit.size(); ++m)
        pulseCandidate(lit[m], maxBrightness, 1, 0.1f, 1, 0.02f * float(m), 1);
}

void AmazingCashBonus::StopCandidateBrihtnessAnimation() {
    // This has to come before the calls queued below, or it would cancel them too. The second
    // opening scroll starts about 1.5 s into the opening and this runs at about 4 s, so that
    // scroll is not cut off.
    cancelInvoke();
    // The title starts to beat and glow.
    if (titleScaleAnimation) titleScaleAnimation->setEnabled(true);
    if (titleAlphaAnimation) titleAlphaAnimation->setEnabled(true);
    invoke("TitleMaterialShining", 0.3f, &AmazingCashBonus::TitleMaterialShining);
    invoke("SetAllCandidatesBrightnessToMaxBrightness", 0.5f,
           &AmazingCashBonus::SetAllCandidatesBrightnessToMaxBrightness);
    invoke("StartOffer", 1, &AmazingCashBonus::StartOffer);
}

void AmazingCashBonus::TitleMaterialShining() {
    if (titleShineMaterial && titleMaterial)
        titleShineMaterial->AnimationFloatProperty(titleMaterial, "_brightness", 2, 1, 0.7f, 1, nullptr, 0,
                                                   true, 1);
}

void AmazingCashBonus::TitleStartAnimation() {
    for (auto& rotation : titleStarRotation)
        if (rotation) rotation->setEnabled(true);
    for (auto& twinkle : titleStarAlphaMotion)
        if (twinkle) twinkle->setEnabled(true);
}

void AmazingCashBonus::SetAllCandidatesBrightnessToMaxBrightness() {
    for (int i = 0; i < int(CandidatesTreasure.size()); ++i)
        setCandidate(i, maxBrightness);
}

void AmazingCashBonus::SetAllCandidatesBrightnessToMinBrightness() {
    for (int i = 0; i < int(CandidatesTreasure.size()); ++i)
        setCandidate(i, 1);
}

// Uses up one chance and clears the previous offer from the screen. The new offer is drawn 0.6 s
// later, once the bank notes have flashed.
void AmazingCashBonus::StartOffer() {
    if (leftChances <= 0) return;
    stop(waitingUserDecideSound);
    --leftChances;
    enableButtons(false);
    // The last offer's items still pulse with a practically endless loop count, so each animator
    // is stopped before its brightness is reset; otherwise the pulse would overwrite the reset. On
    // the first offer the list is empty.
    for (int j : selectOfferItemIndex) {
        if (j >= 0 && j < int(MaterialAnimators.size()) && MaterialAnimators[std::size_t(j)])
            MaterialAnimators[std::size_t(j)]->cancelInvoke();
        setCandidate(j, 1);
    }
    SetAllCandidatesBrightnessToMinBrightness();
    flashBankNotes();
    invoke("SetAllCandidatesBrightnessToMinBrightness", 0.6f,
           &AmazingCashBonus::SetAllCandidatesBrightnessToMinBrightness);
    invoke("StartRevealItems", 0.6f, &AmazingCashBonus::StartRevealItems);
}

void AmazingCashBonus::flashBankNotes() {
    // The rows are copied once, on the first flash, so later changes to the four lists are not
    // picked up. Row 4 comes first and flashes at once; row 1 follows 0.3 s later.
    if (tableImages_.empty())
        tableImages_ = {tableLine4Image, tableLine3Image, tableLine2Image, tableLine1Image};
    for (std::size_t k = 0; k < tableImages_.size(); ++k)
        for (auto& image : tableImages_[k]) {
            if (!image || !image->material) continue;
            auto animation = image->node()->get<toolkit::MaterialPropertyAnimation>();
            if (animation)
                animation->AnimationFloatProperty(image->material, brightness, maxBrightness, 1, 0.1f, 1,
                                                  nullptr, 0.1f * float(k), true, 1);
        }
}

void AmazingCashBonus::frameLights(bool on) {
    if (displayStar) displayStar->setEnabled(on);
    for (auto& light : displayFrameLights)
        if (light) light->setEnabled(on);
    for (auto& blink : frameLightAlpha)
        if (blink) blink->setEnabled(on);
    for (auto& run : frameLightAnchor)
        if (run) run->setEnabled(on);
}

void AmazingCashBonus::StartRevealItems() {
    // The outcome is settled here and the reveal only displays it. The indices must stay unchanged
    // until the next draw or the payment, since CalculateWin works from them each time.
    selectOfferItemIndex = drawOffer(offerTables(), 0, world().random());
    // Drawn, the offer is what a cut pays: the player could take it, and the fourth is taken.
    frame::OwedCoins debt(cashBonusRound);
    // The debt is recorded before the held feature is released, so there is no moment at which
    // neither stands. An offer worth 12 at a total bet of 100 is owed as 1200.
    debt.owe(SlotBetInfo::TotalBet() * CalculateWin());
    debt.releaseFeature();
    if (resultObject) resultObject->setActive(false);
    if (CurrentOfferDetailObject) CurrentOfferDetailObject->setActive(false);
    if (displayBoard) {
        displayBoard->setEnabled(true);
        // StartOffer has already lowered leftChances, so the first offer gives 4 - 3 = 1 and the
        // fourth gives 4. An index beyond the sprites keeps the current picture.
        const int number = totalChances - leftChances;
        if (number >= 0 && number < int(displayBoardSprite.size()))
            displayBoard->setSprite(displayBoardSprite[std::size_t(number)]);
        if (displayBoard->material) displayBoard->material->setFloat(brightness, 1);
        if (displayBrightnessAnimation && displayBoard->material)
            displayBrightnessAnimation->AnimationFloatProperty(displayBoard->material, brightness, 1.5f, 1,
                                                               0.5f, 1024, nullptr, 0, true, 1);
    }
    frameLights(true);
    play(waitingItemSelectionSound);
    invoke("revealItems", 1.7f, &AmazingCashBonus::revealItems);
}

void AmazingCashBonus::revealItems() {
    // The counter goes back to zero for each offer, as revealEachItem advances it with every item.
    revealedItem = 0;
    invoke("revealEachItem", 0.5f, &AmazingCashBonus::revealEachItem);
}

void AmazingCashBonus::revealEachItem() {
    // The size is cast to int before 1 is subtracted, so an empty offer compares 0 with -1 and
    // ends at once. With three items the calls come 1.2 s apart, and the fourth call ends the
    // offer.
    if (revealedItem > int(selectOfferItemIndex.size()) - 1) {
        OneOfferEnd();
        return;
    }
    const int item = selectOfferItemIndex[std::size_t(revealedItem)];
    if (item >= 0 && item < int(itemAudios.size())) play(itemAudios[std::size_t(item)]);
    setCandidate(item, 2);
    ++revealedItem;
    invoke("revealEachItem", 1.2f, &AmazingCashBonus::revealEachItem);
}

// Shows the offer's worth and either waits for the player or, with no chances left, takes the
// offer itself.
void AmazingCashBonus::OneOfferEnd() {
    if (displayBoard) displayBoard->setEnabled(false);
    if (displayBrightnessAnimation) displayBrightnessAnimation->cancelInvoke();
    if (currentOfferDetailText) currentOfferDetailText->setText("x" + std::to_string(CalculateWin()));
    if (leftOfferText) leftOfferText->setText(std::to_string(leftChances));
    if (CurrentOfferDetailObject) CurrentOfferDetailObject->setActive(true);
    // These pulses run on while the player decides, and StartOffer stops them if another offer is
    // asked for.
    for (int j : selectOfferItemIndex)
        pulseCandidate(j, overMaxBrightness, 1, 1, 655350, 0, maxBrightness);
    frameLights(false);
    enableButtons(true);
    if (leftChances > 0) {
        play(waitingUserDecideSound);
        return;
    }
    // The fourth offer is taken as it stands.
    didTakeOffer = true;
    DisplayYouWin();
    invoke("FinishBonus", 2.2f, &AmazingCashBonus::FinishBonus);
}

std::int64_t AmazingCashBonus::CalculateWin() const {
    return offerValue(offerTables(), selectOfferItemIndex);
}

void AmazingCashBonus::enableButtons(bool on) {
    for (auto& button : {takeOfferButton, tryAgainButton})
        if (button) button->setInteractable(on);
    const std::pair<engine::MaterialPtr, engine::Ref<toolkit::MaterialPropertyAnimation>> glows[] = {
        {takeOfferMaterial, takeOfferMaterialAnimation}, {tryAgainMaterial, tryAgainMaterialAnimation}};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& [material, animation] = glows[k];
        if (!material || !animation) continue;
        if (on) {
            // The second button's glow starts 0.33 s after the first, the length of one fade, so
            // the two are out of step.
            animation->AnimationFloatProperty(material, brightness, 1.5f, 0.6f, 0.33f, 1024000, nullptr,
                                              0.33f * float(k), true, 1);
        } else {
            // The glow is stopped before the dim level is set, because a running animation would
            // write over it.
            animation->cancelInvoke();
            material->setFloat(brightness, 0.6f);
        }
    }
}

void AmazingCashBonus::sideLights() {
    for (auto& light : sideLight)
        if (light) light->setEnabled(true);
    invoke("SideLightGlowOff", 1, &AmazingCashBonus::SideLightGlowOff);
    play(bonusButtonSound);
}

void AmazingCashBonus::SideLightGlowOff() {
    for (auto& light : sideLight)
        if (light) light->setEnabled(false);
}

void AmazingCashBonus::TakeOffer() {
    // Guards against a second press, which would queue FinishBonus again and so pay the offer
    // twice.
    if (didTakeOffer) return;
    sideLights();
    didTakeOffer = true;
    DisplayYouWin();
    invoke("FinishBonus", 2.2f, &AmazingCashBonus::FinishBonus);
}

void AmazingCashBonus::TryAgain() {
    if (didTakeOffer) return;
    if (leftChances <= 0) {
        TakeOffer();
        return;
    }
    sideLights();
    // Gives up the offer on show: the next draw replaces its items and the amount owed.
    StartOffer();
}

void AmazingCashBonus::DisplayYouWin() {
    stop(waitingUserDecideSound);
    play(lastOfferWinningSound);
    if (CurrentOfferDetailObject) CurrentOfferDetailObject->setActive(false);
    if (resultText) resultText->setText(std::to_string(SlotBetInfo::TotalBet() * CalculateWin()));
    if (resultObject) resultObject->setActive(true);
}

void AmazingCashBonus::FinishBonus() {
    if (lookup && congratulationSprite) lookup->setSprite(congratulationSprite);
    for (auto& arrow : arrows)
        if (arrow) arrow->setActive(false);
    // Adds both opening distances to bring everything back. The scroll takes 1.5 s and the payment
    // step waits 1.6 s, so the scene is at rest by then.
    scroll(lookupHeight + screenHeight, 1.5f, nullptr);
    invoke("PlayWinAnimation", 1.6f, &AmazingCashBonus::PlayWinAnimation);
}

void AmazingCashBonus::PlayWinAnimation() {
    const std::int64_t bet = SlotBetInfo::TotalBet();
    const std::int64_t win = bet * CalculateWin();
    // The win is worked out again from the same indices as the debt and handed over under the same
    // round, cashBonusRound.
    frame::OwedCoins(cashBonusRound).handOver(win, frame::CoinReason::BonusWin);
    if (auto hub = GameEventHandler::Instance()) hub->WinExtraMoney(win);
    if (auto machine = GUISlotMachine::Instance()) machine->Settle().extraIncome += win;
    // The board gets the completion itself, so it does not need this node.
    startVictoryBoard(win, cashBonusLevel(win, bet), std::exchange(AmazingCashBonusCompleteAction, nullptr),
                      0.1f);
    // This node goes once its payment is made; the scene is back in place.
    owner().destroy(0.1f);
}

} // namespace reels3::top_cash
