/*
 * Runs the coin store page from opening to the thank-you animation. Enabling it records the
 * balance and fills in the entry labels; a buy tap passes those labels and the product id to
 * InAppsIntegration, whose success event comes back to ShowResult. Disabling it compares the
 * balance with the recorded one to decide on the sale view, reports the close and clears the
 * labels for the next opening. Nothing here raises the balance: tryAddMoney sets only a pending
 * amount and a text.
 */
#include "commerce/store/store_manager.h"

#include "commerce/analytics/flurry_manager.h"
#include "commerce/analytics/stastics_reporter.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/store/in_apps_integration.h"
#include "commerce/store/store_products.h"
#include "engine/assets/json_reader.h"
#include "engine/core/log.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "frame/application_controller.h"
#include "frame/player_data.h"
#include "platform/services/android_bridge.h"
#include "platform/services/outside_services.h"
#include "toolkit/numbers/number_text.h"

#include <algorithm>

namespace commerce {

namespace {

// Counts from the front of coinProducts, so the order of that table decides what this page sells.
constexpr int storePackCount = 7;

// Reads as 0 without player data.
std::int64_t money() {
    auto profile = frame::PlayerData::Instance();
    return profile ? profile->Money() : 0;
}

} // namespace

// The subscription lasts from start to destroy, not from enable to disable, so purchases are also
// heard while the page is hidden; ShowResult drops those.
void StoreManager::onStart() {
    FlurryManager::FlurryLog("[Game]OpenStore");
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.add(this, &StoreManager::ShowResult);
}

void StoreManager::onDestroy() {
    if (auto store = InAppsIntegration::Instance())
        store->PurchaseProcessSuccessEvent.remove(this, &StoreManager::ShowResult);
}

// An opener that wants its own showTime has to set it before switching the page on, because the
// report goes out here, for example as "home:store".
void StoreManager::onEnable() {
    MoneyAtStart = money();
    StoreType = InAppsIntegration::IriKuchiTypeStore;
    if (!showTime) {
        auto profile = frame::PlayerData::Instance();
        showTime = profile ? profile->CurrentScene : std::string(InAppsIntegration::IriKuchiJikanHome);
    }
    StasticsReporter::reportShowStore(*showTime + ":" + StoreType);
}

void StoreManager::onDisable() {
    // A page switched off because its scene is going away, or the app quits, opens nothing.
    const bool tearingDown = world().sceneUnloading() || frame::ApplicationController::AboutToQuit;
    // The request is used up by one closing, whether or not the sale opens. A page opened at 500
    // coins and left at 500 may lead to the sale; one left at 30,500 does not.
    if (RequestCheckIfBuyCoin) {
        RequestCheckIfBuyCoin = false;
        if (!tearingDown && MoneyAtStart >= money() && PromotionController::ShouldDisplayPromotionView())
            if (auto promotion = PromotionController::Instance())
                promotion->ShowPromotionView(std::string(PromotionController::ShowTypeStore));
    }
    // The report needs both labels, so they are cleared after it. An unset showTime makes the next
    // onEnable take the player's scene again.
    StasticsReporter::reportCloseStore(showTime.value_or("") + ":" + StoreType);
    StoreType.clear();
    showTime.reset();
}

bool StoreManager::tryAddMoney(std::string_view buyid) {
    auto coins = coinsOfProduct(buyid);
    auto index = std::size_t(std::find_if(coinProducts.begin(), coinProducts.end(),
                                          [&](const CoinProduct& p) { return p.id == buyid; }) -
                             coinProducts.begin());
    // An unknown id gives the table's size, 10, as its index. The id ending in newchips1 has coins
    // but sits at index 7, so it is refused too.
    if (!coins || index >= storePackCount) return false;
    // The cast to int holds for the packs that get here, the largest being 7,500,000 coins.
    if (auto profile = frame::PlayerData::Instance()) profile->BuyMoney = int(*coins);
    resultMoneyString = toolkit::groupedDigits(*coins);
    return true;
}

void StoreManager::sendBuyChips(std::string_view buyid) {
    // The click is reported before the id is checked, so a refused id counts as a click as well.
    StasticsReporter::reportClickStoreItem(StoreType);
    if (!tryAddMoney(buyid)) return;
    // The entry labels are set before the purchase starts, so they are in place for whatever it
    // triggers.
    InAppsIntegration::StoreEnterType = StoreType;
    InAppsIntegration::StoreEnterOpportunity = showTime.value_or("");
    if (auto store = InAppsIntegration::Instance()) store->BuyProductID(buyid);
}

void StoreManager::sendBuyToAndroid(std::string_view buykey) {
    auto& services = platform::outsideServices();
    if (!services.android) return;
    try {
        if (auto activity = services.android->hostActivity())
            activity->call("onBuyItem", {std::string(buykey)});
    } catch (const std::exception& e) {
        engine::Log::warning("onBuyItem failed: {}", e.what());
    }
}

void StoreManager::onInAppResult(std::string_view result) {
    auto parsed = engine::parseJson(result);
    if (parsed && parsed.value().is_object()) {
        auto& json = parsed.value();
        // Gives an empty string for a missing key or a value that is not a string, so a numeric 1
        // under "success" does not count as success.
        auto text = [&](const char* key) {
            auto it = json.find(key);
            return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        if (text("success") == "1") tryAddMoney(text("item"));
    }
    engine::Log::info("message from android {}", result);
}

void StoreManager::ShowResult(const PurchaseRecord& purchase) {
    if (!owner().activeInHierarchy() || !ResultPanel || !Result) return;
    // What was credited, whichever button was tapped last.
    resultMoneyString = toolkit::groupedDigits(purchase.coins);
    ResultPanel->setActive(true);
    if (coinsText) coinsText->setText("+" + resultMoneyString);
    // A purchase credited during an earlier result restarts the animation; otherwise the earlier
    // sequence would hide the new result too soon.
    engine::tween::killAll(Result);
    Result->setLocalScale(0.2f);
    auto result = Result;
    // Runs 0.2 + 0.05 + 3 + 0.01 = 3.26 seconds before hiding. It has to be unscaled, as the page
    // can be open at time scale 0, where scaled tweens stand still.
    engine::tween::sequence(Result)
        .append(engine::tween::scale(result, 1.1f, resultGrow))
        .append(engine::tween::scale(result, 1.0f, resultSettle))
        .appendInterval(resultHold)
        .append(engine::tween::scale(result, 1.0f, 0.01f))
        .appendCallback([this] { HideResultView(); })
        .unscaled();
}

void StoreManager::HideResultView() {
    if (!ResultPanel || !Result) return;
    ResultPanel->setActive(false);
    auto panel = ResultPanel;
    // Leaves Result at scale 0, which is harmless because ShowResult sets its scale again before
    // growing it.
    engine::tween::scale(Result, 0.0f, 0.5f).unscaled().onComplete([panel] {
        if (panel) panel->setActive(false);
    });
}

} // namespace commerce
