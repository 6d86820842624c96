/*
 * Runs a special-offer view from its opening to its close or purchase. The preferences supply the
 * offer, which fills the labels and is looked up again when the player buys; the store's success
 * event then leads back to AfterPurchase. Two routines run while the view is open, one for the
 * countdown and one that brings in the close button. Close and AfterPurchase both end in finish,
 * and ended_ lets only the first of them act until the view is enabled again.
 */
#include "commerce/sale/limited_sale_controller.h"

#include "commerce/analytics/stastics_reporter.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/store/in_apps_integration.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"

namespace commerce {

namespace {

constexpr float closeButtonDelay = 1.5f;

SaleOffer storedOffer(int index) {
    auto& prefs = platform::services().preferences;
    // The step comes from the preferences on each call and is 2 when none is stored.
    return saleOfferFor(index, prefs.getInt(LimitedSaleController::youHuiLiDuKey, 2));
}

void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->setText(std::string(text));
}

} // namespace

void LimitedSaleController::DiscountIndex(int index) {
    auto offer = storedOffer(index);
    // The index and step are taken from the offer, not from the argument, and MaiMaiMai later
    // looks the offer up by this index.
    discountIndex = offer.discountIndex;
    youHuiLiDu = offer.step;
    setText(discountText, offer.ratioText());
    // The labels mix two sides of the offer: the coins and the original price are those of
    // credited(), the discount price is that of paid().
    setText(coinDisplay, offer.credited().coinsDisplay);
    setText(OriginPricesText, offer.credited().price);
    setText(DiscountPriceText, offer.paid().price);
}

void LimitedSaleController::onStart() {
    // Subscribed from start to destruction, not from enable to disable, so a purchase confirmed
    // while the view is disabled is still heard.
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.add(this, &LimitedSaleController::AfterPurchase);
    DiscountIndex(platform::services().preferences.getInt(onsaleKey, 0));
    // Must be read before showCountdown, which measures from this stamp.
    lastCountTime = PromotionController::readStamp(true);
    showCountdown();
}

void LimitedSaleController::onEnable() {
    ended_ = false;
    // The countdown waits on game time, so it would stand still if the view opened while the game
    // was paused.
    if (world().timeScale() != 1) world().setTimeScale(1);
    if (closeButton) {
        closeButton->setActive(false);
        // On real time: a page opened with the view pauses the game again, and the view must still
        // be closable.
        closeDelay_ = run(showCloseButtonLater());
    }
    run(countdown());
    StoreType = InAppsIntegration::IriKuchiTypeSpecialOffer;
    // An opener that sets showType beforehand keeps its own text. The field is not cleared on
    // disable, so a filled-in value also stays for the next opening.
    if (showType.empty())
        showType =
            ShowAtLaunch ? InAppsIntegration::IriKuchiJikanOpening : InAppsIntegration::IriKuchiJikanHome;
    StasticsReporter::reportShowStore(showType + ":" + StoreType);
}

void LimitedSaleController::onDisable() {
    // Reported first, because StoreType is cleared at the end of this method.
    StasticsReporter::reportCloseStore(StoreType);
    // Ends a wait still running, so that a quick reopening does not get its close button early
    // from the previous one.
    stopRoutine(closeDelay_);
    if (closeButton) closeButton->setActive(false);
    StoreType.clear();
}

void LimitedSaleController::onDestroy() {
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.remove(this, &LimitedSaleController::AfterPurchase);
}

engine::Routine LimitedSaleController::showCloseButtonLater() {
    co_await engine::waitRealtime(closeButtonDelay);
    if (closeButton) closeButton->setActive(true);
}

void LimitedSaleController::showCountdown() {
    auto now = platform::services().clock->now().ticks();
    // This is the time elapsed since the stamp, not the time remaining.
    timespan = (now - lastCountTime) / ticksPerSecond;
    // Past its window the view stays buyable and its label keeps the last time shown.
    if (auto text = saleCountdownText(lastCountTime, now)) setText(TimeText, *text);
}

engine::Routine LimitedSaleController::countdown() {
    for (;;) {
        // Shown before the wait, so the label is refreshed as soon as the routine runs. The loop
        // has no end of its own and runs until the view's routines are stopped.
        showCountdown();
        co_await engine::wait(1);
    }
}

void LimitedSaleController::MaiMaiMai() {
    // The entry type and occasion are static fields of the store, so they are set before
    // BuyProductID starts the purchase.
    InAppsIntegration::StoreEnterType = StoreType;
    InAppsIntegration::StoreEnterOpportunity = showType;
    StasticsReporter::reportClickStoreItem(StoreType);
    auto offer = storedOffer(discountIndex);
    // The amount noted is the credited side's coins, while the product bought below is the paid
    // side's: the player pays the lower offer and is to receive the higher one.
    if (auto profile = frame::PlayerData::Instance()) profile->BuyMoney = int(offer.credited().coins);
    if (auto store = InAppsIntegration::Instance()) store->BuyProductID(offer.paid().productId);
}

void LimitedSaleController::Close() {
    if (ended_) return;
    auto target = parent ? parent : node();
    // Unscaled, so the view also shrinks while the game is paused. The flag and the target are
    // captured by value because the tween ends after this call; without closeToDestroy the node
    // stays at scale 0.
    engine::tween::scale(target, 0.0f, 0.5f).unscaled().onComplete([destroy = closeToDestroy, target] {
        if (destroy) engine::destroy(target);
    });
    if (closeButton) closeButton->setActive(false);
    // Also stops the close button's wait, which could otherwise show the button again during the
    // shrink.
    stopAllRoutines();
    finish();
}

void LimitedSaleController::AfterPurchase(const PurchaseRecord&) {
    if (ended_) return;
    auto target = parent ? parent : node();
    // Unlike Close, this destroys the target whatever closeToDestroy says.
    engine::tween::scale(target, 0.0f, 0.2f).ease(engine::Ease::InBack).unscaled().onComplete([target] {
        engine::destroy(target);
    });
    stopAllRoutines();
    finish();
}

void LimitedSaleController::finish() {
    // Set before the action runs, so that a Close called from within it returns at once.
    ended_ = true;
    limitedSaleCompleteAction.run();
}

} // namespace commerce
