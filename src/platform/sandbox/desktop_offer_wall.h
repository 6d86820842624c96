#pragma once

#include "platform/sandbox/due_queue.h"
#include "platform/services/covers.h"
#include "platform/services/offer_wall.h"
#include "platform/services/service_journal.h"

#include <set>
#include <string>

namespace platform {

// The offer-wall service on the desktop. It connects by itself a moment after launch; a placement's
// content is ready a moment after it is asked for and used up by showing it. The content is a cover
// page marked as simulated: "Complete offer" earns currency (the page stays), Close dismisses it.
// The balance is kept in the preferences, so it survives a restart until the game spends it.
// Connect, balance and spend can each be made to fail. Calls go to the journal under "offer-wall".
class DesktopOfferWall final : public OfferWall {
public:
    static constexpr const char* service = "offer-wall";
    static constexpr const char* balanceKey = "SandboxOfferWallBalance";
    static constexpr const char* currency = "Coins";

    struct Script {
        double connectSeconds = 1;
        double answerSeconds = 0.3;
        int offerValue = 500; // what one completed offer earns
        bool connectFails = false;
        bool balanceFails = false;
        bool spendFails = false;
    };

    DesktopOfferWall(ServiceJournal& journal, Covers& covers);

    void trackEvent(std::string_view name, int value) override;
    bool isConnected() const override { return connected_; }
    void connect() override;
    void requestContent(std::string_view placement) override;
    bool isContentReady(std::string_view placement) const override { return ready_.contains(placement); }
    void showContent(std::string_view placement) override;
    void getCurrencyBalance() override;
    void spendCurrency(int amount) override;

    Script script;
    void advance(double seconds);

private:
    int balance() const;
    void setBalance(int balance);
    void tryConnect();

    ServiceJournal& journal_;
    Covers& covers_;
    DueQueue due_;
    bool connected_ = false;
    bool connecting_ = false;
    bool launched_ = false;
    std::set<std::string, std::less<>> ready_;
};

} // namespace platform
