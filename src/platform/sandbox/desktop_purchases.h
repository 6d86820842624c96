#pragma once

#include "platform/services/covers.h"
#include "platform/services/purchase_service.h"
#include "platform/services/service_journal.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Preferences;

// The purchase service on the desktop. No money moves: a purchase opens a dialog that says it is
// simulated, and the player (or a test) answers Buy, Cancel or Fail. Ten consumable products in
// US dollars are known to it; any other id registers as unavailable.
//
// The dialog is a cover page (see covers.h) with Buy, Cancel and Fail; a test may answer it through
// `choose` instead. A bought purchase is kept in the preferences (so in the same transaction as whatever the
// game does in that step) until the game confirms it; one that is still there at the next start is handed
// over again once the service has started. Every call is written to the journal under "purchases"; receipts
// are not, and their signatures are registered as secrets.
class DesktopPurchases final : public PurchaseService {
public:
    enum class Choice { Buy, Cancel, Fail };

    // What a test or the player's script can make the service do.
    struct Script {
        bool failStart = false;
        // Seconds from `initialize` to its answer, and from Buy to the delivery.
        float startDelay = 0.2f;
        float deliveryDelay = 0;
        // Products that register but cannot be bought.
        std::set<std::string> unavailable;
        // The next delivered receipts are not JSON.
        bool badReceipt = false;
    };

    // Where pending purchases are kept. With no store given, the running game's preferences are
    // used (and nothing is kept when no game runs).
    DesktopPurchases(ServiceJournal& journal, Covers* covers, Preferences* store = nullptr);

    Script script;

    void initialize(const std::vector<std::string>& productIds, PurchaseListener& listener) override;
    void detach(PurchaseListener& listener) override;
    bool initialized() const override { return initialized_; }
    const StoreProduct* product(std::string_view id) const override;
    void purchase(std::string_view productId) override;
    void confirm(std::string_view transactionId) override;
    void update(float seconds) override;

    // The product whose dialog is open, if one is.
    std::optional<std::string> openDialog() const { return dialog_; }
    // Answers the open dialog; false when none is open.
    bool choose(Choice choice);
    // The purchases bought and not yet confirmed, as kept on disk.
    std::vector<DeliveredPurchase> pending() const;

    // The price list of the known products, in US dollars.
    static const std::vector<StoreProduct>& catalogue();
    static constexpr const char* pendingKey = "SandboxPendingPurchases";
    static constexpr const char* serialKey = "SandboxPurchaseSerial";

private:
    struct Due {
        float at;
        std::function<void()> fire;
    };

    Preferences* store() const;
    void keep(const std::vector<DeliveredPurchase>& purchases);
    void after(float delay, std::function<void()> fire);
    DeliveredPurchase makePurchase(const std::string& productId);

    ServiceJournal& journal_;
    Covers* covers_;
    std::uint64_t cover_ = 0;
    Preferences* store_;
    PurchaseListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::optional<std::string> dialog_;
    // Handed over in this run and not yet confirmed: never handed over twice in one run.
    std::set<std::string> delivered_;
    std::deque<Due> due_;
    float clock_ = 0;
};

} // namespace platform
