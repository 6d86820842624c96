/*
 * Runs the small pack offer from its buttons to the end of its chain step. A pack button fills the
 * shared purchase fields and starts the purchase; the credited purchase comes back later through
 * the integration's event and sets `didIAP`, which `closing` passes on to the chain. The swap
 * between packs and full store is a pair of opposite vertical scalings.
 */
#include "commerce/store/small_iap_page.h"

#include "commerce/analytics/stastics_reporter.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/store/in_apps_integration.h"
#include "commerce/store/store_manager.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "frame/player_data.h"

namespace commerce {

namespace {

constexpr float swapSeconds = 0.45f;

// The page runs on real time: the store it opens, or a page opened under it, may pause the game.
void scaleY(const engine::Ref<engine::Node>& node, float y, std::function<void()> done = {}) {
    if (!node) return;
    // A swap tapped while the last one still runs replaces it: the last tap decides what shows.
    engine::tween::killAll(node);
    auto tween =
        engine::tween::scale(node, engine::Vec3{1, y, 1}, swapSeconds).ease(engine::Ease::OutBack).unscaled();
    if (done) tween.onComplete(std::move(done));
}

} // namespace

void SmallIAPPage::onStart() {
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.add(this, &SmallIAPPage::PurchaseProcessSuccess);
}

// The event was given a bare `this`, so the handler has to be taken off before the page is gone.
void SmallIAPPage::onDestroy() {
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.remove(this, &SmallIAPPage::PurchaseProcessSuccess);
}

// The product is not looked at, so a purchase made in the full store inside the page counts as
// well as one of the three packs.
void SmallIAPPage::PurchaseProcessSuccess(const PurchaseRecord&) {
    didIAP = true;
}

void SmallIAPPage::buy(int index) {
    // Indexes 0 to 2 are valid; others leave before the shared fields are touched.
    if (index < 0 || index >= int(buyMoneys.size())) return;
    // These fields and `BuyMoney` have to be set before `BuyProductID`, which records them for the
    // product when the purchase starts.
    InAppsIntegration::StoreEnterType = InAppsIntegration::IriKuchiTypeSmallIAP;
    auto controller = SlotActionController::Instance();
    // With no controller the occasion is reset, so that an earlier button's value is not reported
    // for this purchase.
    InAppsIntegration::StoreEnterOpportunity = controller ? controller->matchConditionString : std::string();
    StasticsReporter::reportClickStoreItem(clickReport);
    if (auto profile = frame::PlayerData::Instance()) profile->BuyMoney = int(buyMoneys[std::size_t(index)]);
    if (auto store = InAppsIntegration::Instance()) store->BuyProductID(iapIDs[std::size_t(index)]);
}

void SmallIAPPage::showMoreOption() {
    if (!moreStore) return;
    if (!storeScript) storeScript = moreStore->getInChildren<StoreManager>(true);
    if (storeScript) storeScript->showTime = InAppsIntegration::IriKuchiTypeSmallIAP;
    // Activated before the scaling starts, so the panel is visible while it grows.
    moreStore->setActive(true);
    scaleY(mainRT, 0);
    scaleY(moreRT, 1);
}

void SmallIAPPage::hideMoreOption() {
    scaleY(mainRT, 1);
    auto store = moreStore;
    // The store is switched off only once it has shrunk, or it would vanish at once. The callback
    // holds the node reference rather than `this`, so it does not depend on the page component.
    scaleY(moreRT, 0, [store] {
        if (store) store->setActive(false);
    });
}

void SmallIAPPage::close() {
    // A second tap during the closing would start another routine and continue the chain twice.
    if (didTouchClose) return;
    didTouchClose = true;
    run(closing());
}

engine::Routine SmallIAPPage::closing() {
    // After this wait the 0.25 second fade and the 0.5 second shrink start together, so the node
    // is destroyed about 0.7 seconds after the tap. The chain is continued as they start, not when
    // they end, and a purchase credited during the wait still counts.
    co_await engine::waitRealtime(0.2f);
    if (pageImage) {
        auto image = pageImage;
        engine::tween::to(
            image, [image] { return image->color(); }, [image](engine::Color c) { image->setColor(c); },
            engine::Color{1, 1, 1, 0}, 0.25f)
            .unscaled();
    }
    auto page = node();
    engine::tween::scale(page, 0.0f, 0.5f).ease(engine::Ease::InBack).unscaled().onComplete([page] {
        engine::destroy(page);
    });
    // A purchase here ends the chain; otherwise its next offer runs.
    continueChain(didIAP);
}

} // namespace commerce
