#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace platform {

// The offer-wall service, where a player earns the service's currency by trying other apps: it
// connects, loads a placement's content and shows it, and keeps the player's balance, which the
// game asks for and spends. Answers come as events on the main thread, never inside the call that
// asked. Level milestones are reported to it as tracking events.
class OfferWall {
public:
    virtual ~OfferWall() = default;

    virtual void trackEvent(std::string_view name, int value) = 0;

    virtual bool isConnected() const = 0;
    virtual void connect() = 0;
    virtual void requestContent(std::string_view placement) = 0;
    virtual bool isContentReady(std::string_view placement) const = 0;
    virtual void showContent(std::string_view placement) = 0;
    virtual void getCurrencyBalance() = 0;
    virtual void spendCurrency(int amount) = 0;

    engine::Event<> connectSucceeded;
    engine::Event<> connectFailed;
    // The player closed a placement's content.
    engine::Event<std::string> contentDismissed;
    // Currency name and balance.
    engine::Event<std::string, int> balanceReceived;
    engine::Event<std::string> balanceFailed;
    // Currency name and the balance left after spending.
    engine::Event<std::string, int> spendSucceeded;
    engine::Event<std::string> spendFailed;
};

} // namespace platform
