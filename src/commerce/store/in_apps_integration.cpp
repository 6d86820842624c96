/*
 * Takes a coin purchase from the tap to the credit and keeps a record of the tap in the
 * preferences in between. BuyProductID stores the record and starts the purchase.
 * onPurchaseDelivered takes the record back, confirms the transaction, credits the player and
 * raises the success event, while onPurchaseFailed drops the record. PurchaseVerify then asks the
 * server, whose answer steers the analytics reports and leaves the credited coins alone. Purchases
 * are refused until the service has reported onInitialized.
 */
#include "commerce/store/in_apps_integration.h"

#include "commerce/analytics/stastics_reporter.h"
#include "commerce/store/purchase_receipt.h"
#include "commerce/store/store_products.h"
#include "engine/core/log.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace commerce {

namespace {

// A borrowed pointer, null when there is no purchase service; each caller tests it before use.
platform::PurchaseService* purchases() {
    return platform::outsideServices().purchases.get();
}

nlohmann::json storedRecords() {
    if (!platform::hasServices()) return nlohmann::json::object();
    // The last argument turns parse exceptions off: damaged text gives a discarded value, which is
    // not an object, so the callers get an empty object they can search and add to.
    auto parsed = nlohmann::json::parse(
        platform::services().preferences.getString(InAppsIntegration::recordsKey, "{}"), nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

void storeRecords(const nlohmann::json& records) {
    if (platform::hasServices())
        platform::services().preferences.setString(InAppsIntegration::recordsKey, records.dump());
}

// Trailing slashes of the configured host are dropped before the path is appended; with no host
// set, the address is built from the settings' origin. The platform services have to exist, which
// PurchaseVerify checks before it calls this.
std::string verificationAddress() {
    auto& settings = platform::services().settings;
    auto host = settings.text(InAppsIntegration::verificationHostSetting, "");
    if (host.empty()) return platform::originUrl(settings, InAppsIntegration::verificationPath);
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + InAppsIntegration::verificationPath;
}

} // namespace

// The ids are taken from the coin table in its order, so a product added there is registered with
// the service without a change here.
InAppsIntegration::InAppsIntegration() {
    for (auto& product : coinProducts)
        iapids.emplace_back(product.id);
}

engine::Ref<InAppsIntegration> InAppsIntegration::Instance() {
    return frame::findRootService<InAppsIntegration>();
}

void InAppsIntegration::onStart() {
    InitializePurchasing();
}

void InAppsIntegration::onUpdate() {
    // The service's callbacks come from here, on the main thread, in real time: a purchase goes
    // through while a page holds the game's time still.
    if (auto* service = purchases()) service->update(time().unscaledDeltaTime);
}

void InAppsIntegration::onDestroy() {
    // initialize gave the service a reference to this object as its listener, so the service has
    // to let go of it before it is destroyed.
    if (auto* service = purchases()) service->detach(*this);
}

bool InAppsIntegration::IsInitialized() const {
    return initialised_;
}

void InAppsIntegration::InitializePurchasing() {
    if (IsInitialized()) {
        engine::Log::info("did finish InitializePurchasing");
        return;
    }
    auto* service = purchases();
    // A call made while a start is under way is ignored. Both outcomes clear initialising_, so a
    // failed start can be tried again.
    if (!service || initialising_) return;
    // Set before initialize is called, so an answer that comes within that call is not overwritten
    // afterwards.
    initialising_ = true;
    kProductIDConsumableArray = iapids;
    service->initialize(iapids, *this);
    engine::Log::info("done InitializePurchasing function");
}

void InAppsIntegration::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Consumables are never restored, and the desktop's service keeps what was not yet credited
    // and hands it over at every start anyway.
    engine::Log::info("RestorePurchases FAIL. Not supported on this platform. Current = desktop");
}

void InAppsIntegration::BuyProductID(std::string_view productId) {
    auto* service = purchases();
    if (!IsInitialized() || !service) {
        engine::Log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    try {
        auto* product = service->product(productId);
        if (!product || !product->availableToPurchase) {
            engine::Log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                              "available for purchase");
            return;
        }
        engine::Log::info("Purchasing product asychronously: '{}'", productId);
        pdToBuy = std::string(productId);
        auto profile = frame::PlayerData::Instance();
        // The record is stored before the purchase starts, so it is there however soon the service
        // answers, and it outlasts a restart. It holds BuyMoney as it stands at the tap; a later
        // change in the profile does not alter what this purchase credits.
        keepRecord({pdToBuy, profile ? profile->BuyMoney : 0, StoreEnterType, StoreEnterOpportunity});
        service->purchase(productId);
    } catch (const std::exception& e) {
        engine::Log::info("BuyProductID: FAIL. Exception during purchase. {}", e.what());
    }
}

// Answers nothing when the product has no entry or the entry is not an object. A field missing
// from the entry reads as 0 coins or an empty text.
std::optional<PurchaseRecord> InAppsIntegration::recordFor(std::string_view productId) const {
    auto records = storedRecords();
    auto it = records.find(std::string(productId));
    if (it == records.end() || !it->is_object()) return std::nullopt;
    PurchaseRecord record{std::string(productId), it->value("coins", std::int64_t(0)),
                          it->value("type", std::string()), it->value("occasion", std::string())};
    return record;
}

void InAppsIntegration::keepRecord(const PurchaseRecord& record) {
    auto records = storedRecords();
    // Records are keyed by product id, so a new tap on the same product replaces its earlier
    // record.
    records[record.productId] = {
        {"coins", record.coins}, {"type", record.entryType}, {"occasion", record.occasion}};
    storeRecords(records);
}

void InAppsIntegration::dropRecord(std::string_view productId) {
    auto records = storedRecords();
    // erase returns how many entries it removed, so the preferences are written only when there
    // was a record to drop.
    if (records.erase(std::string(productId))) storeRecords(records);
}

void InAppsIntegration::onInitialized() {
    engine::Log::info("OnInitialized: PASS");
    initialising_ = false;
    initialised_ = true;
}

void InAppsIntegration::onInitializeFailed(platform::InitializationFailureReason reason,
                                           std::string_view message) {
    // initialised_ stays false, so BuyProductID goes on refusing until a later start succeeds.
    initialising_ = false;
    engine::Log::info("OnInitializeFailed InitializationFailureReason:{} message:{}",
                      platform::reasonName(reason), message);
}

void InAppsIntegration::onPurchaseFailed(std::string_view productId, platform::PurchaseFailureReason reason) {
    engine::Log::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId,
                      platform::reasonName(reason));
    // Nothing was bought, so nothing of this tap may be credited to a later delivery.
    dropRecord(productId);
}

void InAppsIntegration::onPurchaseDelivered(const platform::DeliveredPurchase& purchase) {
    auto* service = purchases();
    // Empty for a product outside the coin table. The fallback record then holds 0 coins, and the
    // check further down ends the delivery before anything is credited.
    auto tableCoins = coinsOfProduct(purchase.productId);
    auto receipt = readPurchaseReceipt(purchase.receipt);
    // A purchase started by a tap credits what that tap recorded; one that arrives with no tap
    // behind it (finished after a restart) credits its pack.
    auto record = recordFor(purchase.productId);
    if (!record)
        record =
            PurchaseRecord{purchase.productId, tableCoins.value_or(0), StoreEnterType, StoreEnterOpportunity};
    // Dropped as soon as it is read, so a later delivery of the same product with no new tap falls
    // back to its pack's coins.
    dropRecord(purchase.productId);
    // Whatever happens below, the purchase is settled in this step: it is never handed over again.
    if (service) service->confirm(purchase.transactionId);

    // Three things must hold before coins are credited: the product is in the coin table, the
    // receipt can be read, and it names the delivered product. The record is filled in by now
    // either way, so the report can give its entry type.
    if (!tableCoins || !receipt || receipt->productId != purchase.productId) {
        engine::Log::warning("A purchase of '{}' came with a receipt that does not name it; nothing credited",
                             purchase.productId);
        StasticsReporter::reportPurchaseValidationResult(false, purchase.productId, record->entryType);
        return;
    }

    if (auto profile = frame::PlayerData::Instance()) {
        profile->credit(record->coins, frame::CoinReason::Purchase);
        profile->IAPCount(profile->IAPCount() + 1);
    }
    // Raised after the credit, so listeners run when the coins have already been handed to the
    // profile.
    if (!PurchaseProcessSuccessEvent.empty()) PurchaseProcessSuccessEvent.raise(*record);
    PurchaseVerify(*record, *receipt);
}

void InAppsIntegration::PurchaseVerify(const PurchaseRecord& record, const PurchaseReceipt& receipt) {
    // Without an http service the routine is never started, and this purchase gets no validation
    // report.
    if (!platform::hasServices() || !platform::services().http) return;
    run(IGetData(verificationQuery(verificationAddress(), receipt), record));
}

// Both arguments are taken by value because the routine goes on over many frames, while the record
// and receipt it was started from are locals of onPurchaseDelivered.
engine::Routine InAppsIntegration::IGetData(std::string queryString, PurchaseRecord record) {
    auto& http = *platform::services().http;
    std::optional<std::string> answer;
    // One request plus up to maxReConnectTimes repeats: a limit of 3 would allow four in all. Any
    // response ends the loop, even one with an empty body; only a request without a response is
    // repeated.
    for (int attempt = 0; attempt <= maxReConnectTimes && !answer; ++attempt) {
        auto handle = http.request(queryString);
        co_await engine::waitUntil(
            [&http, handle] { return http.state(handle) != platform::HttpState::Pending; });
        // The body is copied out before the handle is released, and the release happens with or
        // without a response, so each attempt gives its handle back before the next one starts.
        if (auto* response = http.response(handle)) answer = response->body;
        http.release(handle);
    }
    if (!answer) co_await engine::nextFrame();
    // No response after the last attempt counts as "no", so an unreachable server is reported like
    // a refusal.
    resultString = answer.value_or("no");

    auto* service = purchases();
    auto* product = service ? service->product(record.productId) : nullptr;
    // The comparison is exact: "Yes", or "yes" followed by a line break, is reported as not valid.
    if (resultString == "yes") {
        // The price is cut to whole units, so 4.99 is reported as 4. A product the service no
        // longer knows is reported as "USD" and 0.
        StasticsReporter::reportPurchaseDone(product ? product->currencyCode : "USD",
                                             product ? int(std::trunc(product->price)) : 0, int(record.coins),
                                             record.productId, record.entryType);
        StasticsReporter::reportPurchaseValidationResult(true, record.productId, record.entryType);
        StasticsReporter::reportPurchaseDoneWhereWhenWhat(record.productId, record.entryType,
                                                          record.occasion);
    } else {
        StasticsReporter::reportPurchaseValidationResult(false, record.productId, record.entryType);
    }
}

} // namespace commerce
