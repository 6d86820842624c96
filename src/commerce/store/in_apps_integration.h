#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/services/purchase_service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commerce {

struct PurchaseReceipt;

// What a buy button asked for when its purchase started: the coins to credit, the entry type and
// the occasion to report. Kept per product until the product is delivered.
struct PurchaseRecord {
    std::string productId;
    std::int64_t coins = 0;
    std::string entryType;
    std::string occasion;
};

// The one bridge between the game and the in-app purchase service; placed on the service root.
//
// A buy button sets `StoreEnterType`, `StoreEnterOpportunity` and `PlayerData::BuyMoney`, reports
// its click and calls `BuyProductID`. When the purchase really starts, those three are recorded
// for the product (and kept in the preferences, so a purchase finished after a restart still
// credits what its button showed). When the service delivers a purchase, the record of the
// delivered product is credited, not whatever a later tap left behind; a product bought in no
// earlier tap credits the coins of its pack. Coins are credited only for a registered product
// whose receipt parses and names it; the crediting and the service's confirmation land in the same
// preferences transaction, so a purchase is credited once wherever the process is killed.
//
// The receipt is then reported to the verification server ("/slots/old.php"). Its answer only
// feeds analytics: coins are never withheld or taken back, so a player offline keeps what they
// paid for. Neither the receipt nor the query is ever logged.
class InAppsIntegration : public engine::Component, public platform::PurchaseListener {
public:
    // Raised after each credited purchase with what was credited.
    using StoreDelegate = engine::Event<const PurchaseRecord&>;

    static constexpr const char* IriKuchiTypeStore = "store";
    static constexpr const char* IriKuchiTypeSpecialOffer = "specialOffer";
    static constexpr const char* IriKuchiTypeSmallIAP = "small pack iap";
    static constexpr const char* IriKuchiTypeHighMulWheel = "high mul wheel";
    static constexpr const char* IriKuchiTypeLowMulWheel = "normal mul wheel";
    static constexpr const char* IriKuchiJikanHome = "home";
    static constexpr const char* IriKuchiJikanGame = "game";
    static constexpr const char* IriKuchiJikanOpening = "launch game";
    static constexpr const char* IriKuchiJikanGE = "GE";
    static constexpr const char* IriKuchiJikanLT = "LT";
    static constexpr const char* IriKuchiJikanSmallIAP = "small pack iap";
    static constexpr const char* ItikuchiJikanOutOfMoneyHome = "Out of money home";
    static constexpr const char* ItikuchiJikanOutOfMoneyGame = "Out of money game";

    static constexpr const char* kProductIDConsumable = "consumable";
    static constexpr const char* kProductIDNonConsumable = "nonconsumable";
    static constexpr const char* kProductIDSubscription = "subscription";

    // The setting that names the verification server; without it the game's own origin answers. It
    // applies only with a server host: the built-in origin answers every address by its path alone.
    static constexpr const char* verificationHostSetting = "store.verificationHost";
    static constexpr const char* verificationPath = "/slots/old.php";
    // Where the records of purchases under way are kept.
    static constexpr const char* recordsKey = "InAppsPurchaseRecords";

    // Entry type and occasion of the purchase a button is about to start; they keep their values.
    static inline std::string StoreEnterType;
    static inline std::string StoreEnterOpportunity;

    StoreDelegate PurchaseProcessSuccessEvent;
    std::vector<std::string> iapids;
    // The product of the last purchase started.
    std::string pdToBuy;
    // The verification server's last answer.
    std::string resultString;
    int maxReConnectTimes = 5;
    std::vector<std::string> kProductIDConsumableArray;

    InAppsIntegration();

    // The component on the service root; empty when the first scene did not place it.
    static engine::Ref<InAppsIntegration> Instance();

    void BuyProductID(std::string_view productId);
    void BuyConsumable() { BuyProductID(kProductIDConsumable); }
    void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
    void BuySubscription() { BuyProductID(kProductIDSubscription); }
    bool IsInitialized() const;
    void InitializePurchasing();
    void RestorePurchases();

    // The record kept for a product whose purchase is under way.
    std::optional<PurchaseRecord> recordFor(std::string_view productId) const;

    // Sends the receipt report for a credited purchase.
    void PurchaseVerify(const PurchaseRecord& record, const PurchaseReceipt& receipt);

    // ---- the purchase service's callbacks ----
    void onInitialized() override;
    void onInitializeFailed(platform::InitializationFailureReason reason, std::string_view message) override;
    void onPurchaseDelivered(const platform::DeliveredPurchase& purchase) override;
    void onPurchaseFailed(std::string_view productId, platform::PurchaseFailureReason reason) override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Routine IGetData(std::string queryString, PurchaseRecord record);
    void keepRecord(const PurchaseRecord& record);
    void dropRecord(std::string_view productId);

    bool initialising_ = false;
    bool initialised_ = false;
};

} // namespace commerce
