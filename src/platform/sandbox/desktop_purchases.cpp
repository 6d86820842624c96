/*
 * Simulates an app store: a price list, a purchase dialog and receipts, with paid purchases kept
 * in the preferences until they are confirmed. initialize must have finished before purchase can
 * find a product; purchase then opens the dialog, and choose settles it, storing a paid purchase
 * before its delivery is scheduled. The listener is called from update, through a queue ordered by
 * time. A set of delivered transaction ids stops a purchase from being handed over twice while it
 * awaits confirmation.
 */
#include "platform/sandbox/desktop_purchases.h"

#include "platform/base64.h"
#include "platform/services_bundle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace platform {

std::string_view reasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::Unknown:
        // Leaves the switch so that Unknown shares the final return with values that have no case.
        break;
    }
    return "Unknown";
}

std::string_view reasonName(InitializationFailureReason reason) {
    return reason == InitializationFailureReason::NoProductsAvailable ? "NoProductsAvailable"
                                                                      : "PurchasingUnavailable";
}

namespace {

using J = ServiceJournal;

// Also the prefix of the catalogue's product ids, so changing it changes which ids initialize
// recognises.
constexpr const char* packageName = "com.merovanta.slot.machines";

// A stand-in signature: fixed-looking bytes that depend on the signed text, so that each receipt
// carries its own and a leak of one can be searched for.
std::string signatureOf(std::string_view text) {
    std::string bytes;
    std::uint64_t h = 1469598103934665603ull;
    // Each round keeps one byte per character until there are 48: a text of 12 characters fills
    // them in four rounds, a longer one sooner.
    for (int round = 0; round < 4; ++round)
        for (char c : text) {
            h = (h ^ (unsigned char)c) * 1099511628211ull;
            // For a long text only the first 48 characters count. The receipt's order id comes
            // first in its JSON, so the serial number affects these bytes.
            if (bytes.size() < 48) bytes += char(h >> 24);
        }
    return base64Encode(bytes);
}

} // namespace

const std::vector<StoreProduct>& DesktopPurchases::catalogue() {
    static const std::vector<StoreProduct> products = [] {
        std::vector<StoreProduct> list;
        auto add = [&](const char* name, double price) {
            list.push_back(
                {fmt::format("{}.{}", packageName, name), "USD", fmt::format("${:.2f}", price), price});
        };
        add("chips1", 0.99);
        add("chips2", 1.99);
        add("chips3", 4.99);
        add("chips4", 9.99);
        add("chips5", 19.99);
        add("chips6", 49.99);
        add("chips7", 99.99);
        add("newchips1", 0.99);
        add("newchips2", 2.99);
        add("newchips3", 3.99);
        return list;
    }();
    return products;
}

DesktopPurchases::DesktopPurchases(ServiceJournal& journal, Covers* covers, Preferences* store)
    : journal_(journal), covers_(covers), store_(store) {}

// Preferences handed to the constructor win over the shared ones. The result is null when there
// are neither, and callers must check for that.
Preferences* DesktopPurchases::store() const {
    if (store_) return store_;
    return hasServices() ? &services().preferences : nullptr;
}

void DesktopPurchases::after(float delay, std::function<void()> fire) {
    // A negative delay counts as 0.
    Due due{clock_ + std::max(delay, 0.0f), std::move(fire)};
    auto at =
        std::upper_bound(due_.begin(), due_.end(), due.at, [](float t, const Due& d) { return t < d.at; });
    // The place found lies behind entries with the same time, so calls due together run in the
    // order they were scheduled.
    due_.insert(at, std::move(due));
}

void DesktopPurchases::initialize(const std::vector<std::string>& productIds, PurchaseListener& listener) {
    journal_.record("purchases", "initialize", {J::number(int(productIds.size()))});
    // Only the address is kept, so a listener must be detached before it is destroyed.
    listener_ = &listener;
    after(script.startDelay, [this, productIds] {
        if (!listener_) return;
        if (script.failStart) {
            journal_.record("purchases", "initialize-failed", {J::quoted("PurchasingUnavailable")});
            listener_->onInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                          "the simulated store is switched off");
            return;
        }
        // Initializing again replaces the list, which invalidates pointers that product returned
        // earlier.
        products_.clear();
        for (auto& id : productIds) {
            auto known =
                std::find_if(catalogue().begin(), catalogue().end(), [&](auto& p) { return p.id == id; });
            // An id missing from the catalogue is still listed, with no price text, so product
            // finds it once the store is ready.
            StoreProduct product =
                known != catalogue().end() ? *known : StoreProduct{id, "USD", "", 0, false};
            if (script.unavailable.contains(id)) product.availableToPurchase = false;
            products_.push_back(std::move(product));
        }
        // Set before the callback, so that the listener can already look up and buy products
        // inside onInitialized.
        initialized_ = true;
        journal_.record("purchases", "initialized");
        listener_->onInitialized();
        // Purchases paid for in an earlier run and never confirmed come now, in the order bought.
        for (auto& purchase : pending()) {
            // The listener is checked on each pass because it may detach itself during a delivery.
            // The loop walks a copy of the stored list, so confirming inside the callback does not
            // disturb it.
            if (!listener_ || delivered_.contains(purchase.transactionId)) continue;
            // Marked before the callback: a confirm made inside it removes the mark, and marking
            // afterwards would leave a stale one behind.
            delivered_.insert(purchase.transactionId);
            journal_.record("purchases", "deliver",
                            {J::quoted(purchase.transactionId), J::quoted(purchase.productId)});
            listener_->onPurchaseDelivered(purchase);
        }
    });
}

void DesktopPurchases::detach(PurchaseListener& listener) {
    // Detaching a listener that has already been replaced leaves the current one in place.
    if (listener_ == &listener) listener_ = nullptr;
}

const StoreProduct* DesktopPurchases::product(std::string_view id) const {
    // Products are unknown until initialization has succeeded, so an earlier purchase fails as
    // unavailable.
    if (!initialized_) return nullptr;
    auto found = std::find_if(products_.begin(), products_.end(), [&](auto& p) { return p.id == id; });
    return found != products_.end() ? &*found : nullptr;
}

void DesktopPurchases::purchase(std::string_view productId) {
    journal_.record("purchases", "buy", {J::quoted(productId)});
    std::string id(productId);
    auto* known = product(id);
    if (!known || !known->availableToPurchase || dialog_) {
        // A second purchase while a dialog is open, or one that cannot be bought, fails as a
        // store would fail it.
        after(0, [this, id] {
            if (listener_) listener_->onPurchaseFailed(id, PurchaseFailureReason::ProductUnavailable);
        });
        return;
    }
    dialog_ = id;
    // Without covers no page opens, but the dialog still counts as open until choose is called.
    if (!covers_) return;
    Covers::Cover cover;
    cover.service = "purchases";
    cover.titleKey = "simulated_purchase_title";
    cover.title = "SIMULATED PURCHASE";
    // Shows the id after its last dot, such as chips1. An id without a dot is shown whole, because
    // npos + 1 wraps to 0.
    cover.message = fmt::format("{}  {}", known->priceText, id.substr(id.rfind('.') + 1));
    cover.buttons = {{"Buy", "simulated_buy", "BUY", true},
                     {"Cancel", "simulated_cancel", "CANCEL", true},
                     {"Fail", "simulated_fail", "FAIL", true}};
    cover_ = covers_->open(std::move(cover), [this](std::string_view button) {
        // Forgotten first, so that choose does not try to close the page whose button was just
        // pressed.
        cover_ = 0;
        // Any button other than Buy or Fail counts as a cancellation.
        choose(button == "Buy" ? Choice::Buy : button == "Fail" ? Choice::Fail : Choice::Cancel);
    });
}

bool DesktopPurchases::choose(Choice choice) {
    if (!dialog_) return false;
    auto id = *dialog_;
    dialog_.reset();
    if (covers_ && cover_) covers_->close(std::exchange(cover_, 0));
    // Indexed by the value of the choice, so the order must match the enum's.
    static constexpr const char* names[] = {"buy", "cancel", "fail"};
    journal_.record("purchases", "dialog", {J::quoted(names[int(choice)]), J::quoted(id)});
    if (choice != Choice::Buy) {
        auto reason = choice == Choice::Cancel ? PurchaseFailureReason::UserCancelled
                                               : PurchaseFailureReason::PaymentDeclined;
        // Queued, so the listener hears of the failure from a later update and not inside this
        // call.
        after(0, [this, id, reason] {
            if (listener_) listener_->onPurchaseFailed(id, reason);
        });
        return true;
    }
    // Paid: from here on the purchase survives the process, whatever happens to it.
    auto purchase = makePurchase(id);
    auto kept = pending();
    kept.push_back(purchase);
    keep(kept);
    after(script.deliveryDelay, [this, purchase] {
        // A new initialize may have delivered the purchase during the delay. If no listener is
        // attached, it stays stored and comes with the next successful initialize.
        if (!listener_ || delivered_.contains(purchase.transactionId)) return;
        // Read again because the purchase may have been confirmed during the delay, and a
        // confirmed one must not be delivered.
        auto stillPending = pending();
        if (std::none_of(stillPending.begin(), stillPending.end(),
                         [&](auto& p) { return p.transactionId == purchase.transactionId; }))
            return;
        delivered_.insert(purchase.transactionId);
        journal_.record("purchases", "deliver",
                        {J::quoted(purchase.transactionId), J::quoted(purchase.productId)});
        listener_->onPurchaseDelivered(purchase);
    });
    return true;
}

DeliveredPurchase DesktopPurchases::makePurchase(const std::string& productId) {
    // Without preferences there is no counter, and each purchase gets serial 1.
    int serial = 1;
    if (auto* prefs = store()) {
        serial = prefs->getInt(serialKey, 0) + 1;
        prefs->setInt(serialKey, serial);
    }
    // The serial is padded to six digits: 7 gives SANDBOX.000007.
    DeliveredPurchase purchase{fmt::format("SANDBOX.{:06}", serial), productId, {}};
    if (script.badReceipt) {
        // Deliberately broken JSON, to exercise a listener's handling of a receipt it cannot
        // parse.
        purchase.receipt = "{receipt";
        return purchase;
    }
    // The ordered type keeps the keys as listed; the signature is made from this exact text, so
    // the text is stored unchanged.
    nlohmann::ordered_json data{{"orderId", purchase.transactionId},
                                {"packageName", packageName},
                                {"productId", productId},
                                {"purchaseState", 0},
                                {"purchaseToken", fmt::format("sandbox-token-{}", serial)}};
    auto json = data.dump();
    auto signature = signatureOf(json);
    journal_.addSecret(signature);
    nlohmann::ordered_json payload{{"json", json}, {"signature", signature}};
    // The layers are nested as text: the receipt holds the payload as a string, which in turn
    // holds the signed JSON as a string. A reader has to parse at each level.
    nlohmann::ordered_json receipt{
        {"Store", "GooglePlay"}, {"TransactionID", purchase.transactionId}, {"Payload", payload.dump()}};
    purchase.receipt = receipt.dump();
    return purchase;
}

void DesktopPurchases::confirm(std::string_view transactionId) {
    journal_.record("purchases", "confirm", {J::quoted(transactionId)});
    auto kept = pending();
    // An unknown transaction id removes nothing, so confirming twice does no harm.
    std::erase_if(kept, [&](auto& p) { return p.transactionId == transactionId; });
    keep(kept);
    delivered_.erase(std::string(transactionId));
}

std::vector<DeliveredPurchase> DesktopPurchases::pending() const {
    std::vector<DeliveredPurchase> list;
    auto* prefs = store();
    if (!prefs) return list;
    // Parsing without exceptions gives a discarded value for broken text, which is not an array
    // and so yields an empty list.
    auto parsed = nlohmann::json::parse(prefs->getString(pendingKey, "[]"), nullptr, false);
    if (!parsed.is_array()) return list;
    for (auto& entry : parsed) {
        if (!entry.is_object()) continue;
        // A field that is missing or not a string becomes empty text, and the entry is kept.
        auto text = [&](const char* key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        list.push_back({text("transaction"), text("product"), text("receipt")});
        // Signatures kept from an earlier run must stay out of this run's journal too.
        if (auto payload = nlohmann::json::parse(list.back().receipt, nullptr, false); payload.is_object())
            if (auto inner = nlohmann::json::parse(payload.value("Payload", ""), nullptr, false);
                inner.is_object())
                if (auto s = inner.find("signature"); s != inner.end() && s->is_string())
                    journal_.addSecret(s->get<std::string>());
    }
    return list;
}

void DesktopPurchases::keep(const std::vector<DeliveredPurchase>& purchases) {
    auto* prefs = store();
    if (!prefs) return;
    auto list = nlohmann::json::array();
    for (auto& p : purchases)
        list.push_back({{"transaction", p.transactionId}, {"product", p.productId}, {"receipt", p.receipt}});
    prefs->setString(pendingKey, list.dump());
}

void DesktopPurchases::update(float seconds) {
    // Time does not run backwards. The loop below compares strictly, so a callback that schedules
    // with delay 0 at clock 5 gets an entry due at 5, which waits until a later update moves the
    // clock on.
    clock_ += std::max(seconds, 0.0f);
    // Callbacks may schedule more; only those due now run in this update.
    while (!due_.empty() && due_.front().at < clock_) {
        // Taken out and removed before it runs, because the callback may insert new entries into
        // the same queue.
        auto fire = std::move(due_.front().fire);
        due_.pop_front();
        fire();
    }
}

} // namespace platform
