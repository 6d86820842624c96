/*
 * Runs the machine carousel: three cards on a strip, of which the middle one shows the current
 * machine and the outer two its neighbours. A move changes _ci, slides the strip by one canvas
 * width, then redraws the cards around the new index and puts the strip back, so three cards serve
 * a list of any length. StartGame enters the current machine, after a download if its package is
 * absent; the downloader reports back through FinishDownloadAsset or FailedToDownload.
 */
#include "frame/lobby/slot_introduction_manager.h"

#include "classic/bets/bet_controller.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/ui_system.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/language_service.h"
#include "frame/lobby/introduce_rules.h"
#include "frame/lobby/machine_entry.h"
#include "frame/player_data.h"
#include "frame/switching/loading_page.h"
#include "frame/time_controller.h"
#include "frame/ui_switch_manager.h"

namespace frame {

// ---- the cards ----

void SlotIntroduceViewController::currentIndex(int value) {
    index = value;
    UpdateViewForSlot(value);
}

// Redraws the card for one list position. A position outside the list leaves the card as it was.
void SlotIntroduceViewController::UpdateViewForSlot(int position) {
    if (!parent || position < 0 || position >= int(parent->allSlotEntity.size())) return;
    index = position;
    const auto& entity = parent->allSlotEntity[std::size_t(position)];
    // Covers are matched to machines by position, as FetchAllSlotICovers adds one for each entry
    // in list order.
    if (CoverImage && std::size_t(position) < parent->allSlotCovers.size())
        CoverImage->sprite = parent->allSlotCovers[std::size_t(position)];
    if (slotNameText) slotNameText->setText(machineTitle(entity.slotID));

    std::string description;
    const auto& language = Language::LanguageService::Instance();
    // Lines are joined with a break between them and none at the end. A key without a translation
    // leaves an empty line.
    for (std::size_t i = 0; i < entity.guides.size(); ++i) {
        if (i > 0) description += "\n";
        description += language.GetStringByKey(entity.guides[i], "");
    }
    if (introducingText) introducingText->setText(description);

    // Made on first use and kept with the card; the bar of the previous machine is removed before
    // the next is set up.
    if (!jackpotDisplay) jackpotDisplay = owner().add<classic::IntroduceJackpotDisplay>();
    jackpotDisplay->destroyBar();
    // "0" for both names is how a machine without a jackpot is passed on; close() uses the same
    // pair.
    jackpotDisplay->updateJackpot(entity.haveJackpot ? entity.slotID : "0",
                                  entity.haveJackpot ? entity.BannerStyle : "0");
    updateButtonImage(entity, entity.haveJackpot);
}

void SlotIntroduceViewController::updateButtonImage(const SlotIntroduceEntity& entity, bool haveJackpot) {
    auto profile = PlayerData::Instance();
    // The ladder below is built from this list, so it has to be filled first.
    if (profile->betNumberList.empty()) profile->updateBetNumberList();
    const introduce::Ladder ladder{profile->betNumberList, profile->Money(), PlayerData::keyList,
                                   &profile->MaxBetDic()};
    IntroduceSlotButton::paylines = entity.paylineNumber;
    IntroduceSlotButton::isSlot33 = entity.is3X3;
    classic::BetController::MaxPayLinesNumbers = entity.paylineNumber;
    const auto values = introduce::betButtonValues(entity, ladder);
    for (std::size_t i = 0; i < slotButtons.size(); ++i) {
        betMoneys[i] = values[i];
        if (auto button = slotButtons[i]) {
            button->Bet(values[i]);
            // Asks the display about the current machine's jackpot, so UpdateViewForSlot has to
            // call updateJackpot before it comes here.
            if (haveJackpot && jackpotDisplay && jackpotDisplay->canJoinForBet(values[i]))
                button->SetSpriteForJackpot();
            else
                button->SetSpriteForNormal();
        }
    }
}

void SlotIntroduceViewController::close() {
    if (!jackpotDisplay) return;
    jackpotDisplay->destroyBar();
    jackpotDisplay->updateJackpot("0", "0");
}

// ---- the page ----

float SlotIntroductionManager::nextPositionX() const {
    // To the left, since going on to the next machine moves the strip left. On a canvas 1280 wide
    // this is -1280.
    return canvasRt ? -canvasRt->size().x : 0;
}

float SlotIntroductionManager::previousPositionX() const {
    return canvasRt ? canvasRt->size().x : 0;
}

void SlotIntroductionManager::FetchSlotEntity() {
    auto text = engine::resources(world()).text(slotIntroducePath);
    allSlotEntity = text ? readSlotIntroduce(*text) : std::vector<SlotIntroduceEntity>{};
}

void SlotIntroductionManager::FetchAllSlotICovers() {
    auto& res = engine::resources(world());
    allSlotCovers.clear();
    for (const auto& entity : allSlotEntity)
        allSlotCovers.push_back(res.sprite(entity.imagePath));
}

void SlotIntroductionManager::onEnable() {
    // The list and the covers are read on the first opening and reused on later ones.
    if (!finishInitializtion) {
        FetchSlotEntity();
        FetchAllSlotICovers();
        finishInitializtion = true;
    }
    // The locked-machine view pauses the game; the page sets the normal speed again when it opens.
    if (world().timeScale() != 1) world().setTimeScale(1);
    // A slide cut short by closing the page never reached its end, which puts the strip back.
    if (subviewTransfromRect) {
        // The tween is stopped before the reset, or it would go on moving the strip away from its
        // place.
        engine::tween::killAll(subviewTransfromRect);
        subviewTransfromRect->setAnchoredPosition(stayPosition);
    }
    // Set directly and not through currentIndex(int), which would slide from the machine shown
    // last time.
    _ci = selectIndex;
    UpdateViewForSlot(moveType::stay);
}

void SlotIntroductionManager::onStart() {
    const auto screen = engine::ui(world()).screenSize();
    if (screen.y > 0 && screen.x / screen.y > wideAspect) {
        for (auto& card : subViews)
            if (card) card->owner().setLocalScale(1);
        for (auto& arrow : {nextButton, priviousButton})
            if (arrow) {
                auto& node = arrow->owner();
                // Dividing x by the factor moves both arrows in proportion to their distance from
                // the middle, whichever side they are on.
                node.setLocalPosition({node.localPosition().x / wideArrowFactor, 0, 0});
            }
    }
    // Card 0 waits on the left and card 2 on the right: when the strip slides left to
    // nextPositionX, card 2 comes to the middle.
    if (subViews[0]) subViews[0]->owner().setAnchoredPosition({nextPositionX(), 0});
    if (subViews[2]) subViews[2]->owner().setAnchoredPosition({previousPositionX(), 0});
}

void SlotIntroductionManager::currentIndex(int value) {
    const int old = _ci;
    _ci = value;
    // The direction comes from comparing the two indices: from 3 to 4 is next, from 3 to 2
    // previous. A larger jump would still slide by one card.
    UpdateViewForSlot(value < old ? moveType::previous : value == old ? moveType::stay : moveType::next);
}

void SlotIntroductionManager::changeCurrentIndex(bool Increase) {
    if (Increase) {
        // Checked here as well as in updateButtonState, so the move does not rely on the arrow
        // being disabled.
        if (introduce::canMoveNext(allSlotEntity, _ci, PlayerData::Instance()->Level()))
            currentIndex(_ci + 1);
    } else if (introduce::canMovePrevious(_ci)) {
        currentIndex(_ci - 1);
    }
}

void SlotIntroductionManager::updateButtonState() {
    if (_ci < 0 || _ci > int(allSlotEntity.size())) return;
    if (priviousButton) priviousButton->setInteractable(introduce::canMovePrevious(_ci));
    if (nextButton)
        nextButton->setInteractable(
            introduce::canMoveNext(allSlotEntity, _ci, PlayerData::Instance()->Level()));
}

void SlotIntroductionManager::updateSubview() {
    for (int i = 0; i < int(subViews.size()); ++i) {
        // With _ci at 4 the cards show positions 3, 4 and 5. At the first machine card 0 would get
        // -1 and is skipped.
        const int position = _ci - 1 + i;
        if (subViews[std::size_t(i)] && position >= 0 && position < int(allSlotEntity.size()))
            subViews[std::size_t(i)]->UpdateViewForSlot(position);
    }
}

void SlotIntroductionManager::UpdateViewForSlot(moveType type) {
    // The arrows follow the new index at once, while the cards wait for the end of the slide.
    updateButtonState();
    if (type == moveType::stay || !subviewTransfromRect) {
        updateSubview();
        return;
    }
    const float target = type == moveType::next ? nextPositionX() : previousPositionX();
    engine::tween::anchorPosX(subviewTransfromRect, target, slideSeconds)
        .ease(engine::Ease::Linear)
        .onComplete([self = engine::Ref<SlotIntroductionManager>(this)] {
            // The page may be gone by the time the slide ends. Otherwise the cards are redrawn and
            // the strip jumps back in the same step, so the middle card takes over the machine
            // that has just slid in.
            if (!self) return;
            self->updateSubview();
            if (self->subviewTransfromRect)
                self->subviewTransfromRect->setAnchoredPosition(self->stayPosition);
        });
}

void SlotIntroductionManager::StartGame() {
    if (didPrepareEnterSlot) return;
    if (_ci < 0 || _ci >= int(allSlotEntity.size())) return;
    // A copy, so it does not depend on the list while the entry is under way.
    const auto entity = allSlotEntity[std::size_t(_ci)];
    auto downloader = SceneAssetDownloader::Instance();
    if (entity.assetOnServer && downloader && !downloader->assetExist(entity.downloadAssetName)) {
        // A progress view already exists, so its download is still running and a second one is not
        // started.
        if (dp) return;
        auto page = findLoadingPage(world());
        if (!page) return;
        if (!page->activeSelf()) {
            page->setAsLastSibling();
            // The scene type and the flag are set before the page becomes active, so they are in
            // place for whatever it does on activation.
            if (auto switcher = UISwitchManager::Instance()) switcher->sceneType = entity.index;
            if (auto handler = page->get<loadingHandler>()) handler->readyToLoadScene = false;
            page->setActive(true);
        }
        auto view = engine::resources(world()).instantiate(downloadProgressTemplate, page);
        if (!view) return;
        view->setActive(true);
        view->setLocalPosition({0, progressViewY, 0});
        view->setLocalScale(1);
        dp = view->get<DownloadProgress>();
        if (dp) dp->activity();
        downloader->StartDownloadingAssetFormIntroduceView(entity.downloadAssetName,
                                                           engine::Ref<SlotIntroductionManager>(this));
        return;
    }
    // Asked before the flag below is set, so a machine that cannot be played leaves the button
    // usable for the others.
    if (!machineSceneReady(world(), entity.index)) {
        showMachineLocked(world(), introduce::comingSoonLevel);
        return;
    }
    // Further presses are ignored from here on, so the same machine is not entered twice.
    didPrepareEnterSlot = true;
    enter(entity);
}

// The home page controller goes first when there is one; without it the switch manager starts the
// machine.
void SlotIntroductionManager::enter(const SlotIntroduceEntity& entity) {
    if (hpvc)
        hpvc->StartGame(entity.index);
    else if (auto switcher = UISwitchManager::Instance())
        switcher->startGame(entity.index);
}

void SlotIntroductionManager::FinishDownloadAsset() {
    // Without a progress view no download of this page is pending, so the report is ignored.
    if (!dp) return;
    engine::destroy(engine::Ref<engine::Node>(&dp->owner()), progressViewGoSeconds);
    dp = {};
    if (_ci < 0 || _ci >= int(allSlotEntity.size())) return;
    const auto& entity = allSlotEntity[std::size_t(_ci)];
    // StartGame went to the download before asking this, so it has to be asked now.
    if (machineSceneReady(world(), entity.index)) {
        enter(entity);
        return;
    }
    // The package is kept, but this build cannot play the machine yet: the page goes and says so.
    if (auto page = findLoadingPage(world())) {
        page->setAsFirstSibling();
        page->setActive(false);
    }
    showMachineLocked(world(), introduce::comingSoonLevel);
}

void SlotIntroductionManager::FailedToDownload() {
    if (dp) {
        dp->DeActivity();
        // The view stays up for a moment to show the failure, but dp is cleared at once.
        engine::destroy(engine::Ref<engine::Node>(&dp->owner()), failureShowSeconds);
        dp = {};
    }
    run(hideLoading());
}

engine::Routine SlotIntroductionManager::hideLoading() {
    // The same time as the failed progress view is given, so the page does not vanish before it
    // has been seen.
    co_await engine::wait(failureShowSeconds);
    auto page = findLoadingPage(world());
    if (page && page->activeSelf()) {
        page->setAsFirstSibling();
        page->setActive(false);
    }
}

// Clears the jackpot displays of the cards; the next onEnable sets them up again through
// UpdateViewForSlot.
void SlotIntroductionManager::close() {
    for (auto& card : subViews)
        if (card) card->close();
}

} // namespace frame
