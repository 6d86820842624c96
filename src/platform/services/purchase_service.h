#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A product as the purchase service knows it.
struct StoreProduct {
    std::string id;
    std::string currencyCode; // "USD"
    std::string priceText;    // as the store shows it, "$4.99"
    double price = 0;         // 4.99
    bool availableToPurchase = true;
};

// A purchase the service hands over. It stays the service's pending purchase, and is handed over
// again at the next start, until the game confirms it: so a purchase paid for is never lost, and a
// game that credits the coins and confirms in the same preferences transaction credits it once.
struct DeliveredPurchase {
    std::string transactionId;
    std::string productId;
    // The store's receipt: JSON whose "Payload" is a JSON text holding "json" (the store's purchase
    // data, which names the product) and "signature" (Base64).
    std::string receipt;
};

enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, ProductUnavailable, Unknown };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

std::string_view reasonName(PurchaseFailureReason reason);
std::string_view reasonName(InitializationFailureReason reason);

// Who hears the purchase service. Every callback comes on the main thread, from `update`, never
// inside the call that asked for it.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
    virtual void onPurchaseDelivered(const DeliveredPurchase& purchase) = 0;
    virtual void onPurchaseFailed(std::string_view productId, PurchaseFailureReason reason) = 0;
};

// The in-app purchase service: consumable products, each bought through the service's own dialog.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // Registers the products and starts up; the listener hears the outcome later. The listener
    // must outlive the service's use of it or be taken back with `detach`.
    virtual void initialize(const std::vector<std::string>& productIds, PurchaseListener& listener) = 0;
    virtual void detach(PurchaseListener& listener) = 0;
    virtual bool initialized() const = 0;
    // The registered product of that id, once initialised; nullptr otherwise.
    virtual const StoreProduct* product(std::string_view id) const = 0;
    // Opens the purchase dialog for a registered, available product.
    virtual void purchase(std::string_view productId) = 0;
    // The game has credited the purchase: it is consumed and never handed over again.
    virtual void confirm(std::string_view transactionId) = 0;
    // Runs once a frame on the main thread with the real seconds since the last one; callbacks that
    // are due fire here.
    virtual void update(float seconds) = 0;
};

} // namespace platform
