/*
 * Simulates an offer wall whose connection, content and balance answers arrive later, through a
 * queue that advance moves on. Content must be requested while connected and become ready before
 * it can be shown, and one showing uses it up. The coin balance lives in the preferences, where
 * completed offers add to it and spending takes from it.
 */
#include "platform/sandbox/desktop_offer_wall.h"

#include "platform/services_bundle.h"

namespace platform {

DesktopOfferWall::DesktopOfferWall(ServiceJournal& journal, Covers& covers)
    : journal_(journal), covers_(covers) {}

void DesktopOfferWall::trackEvent(std::string_view name, int value) {
    journal_.record(service, "event", {ServiceJournal::quoted(name), ServiceJournal::number(value)});
}

void DesktopOfferWall::advance(double seconds) {
    // The service connects by itself shortly after the game starts, as the phone's library does.
    if (!launched_) {
        launched_ = true;
        tryConnect();
    }
    due_.advance(seconds);
}

void DesktopOfferWall::connect() {
    journal_.record(service, "connect", {});
    tryConnect();
}

void DesktopOfferWall::tryConnect() {
    // A call while connecting or connected schedules nothing, so one attempt raises one result.
    if (connected_ || connecting_) return;
    connecting_ = true;
    // The failure switches in the script are read when an answer falls due, so a change made
    // during the wait still counts.
    due_.after(script.connectSeconds, [this] {
        // Cleared before the events are raised, so that a handler of the failure can call connect
        // again at once.
        connecting_ = false;
        // Only the game's calls are journalled; the service's own answers are not.
        if (script.connectFails) {
            connectFailed.raise();
            return;
        }
        connected_ = true;
        connectSucceeded.raise();
    });
}

void DesktopOfferWall::requestContent(std::string_view placement) {
    journal_.record(service, "request", {ServiceJournal::quoted(placement)});
    if (!connected_) return;
    // The name is copied because the caller's view may be gone when the answer comes.
    due_.after(script.answerSeconds, [this, name = std::string(placement)] {
        if (connected_) ready_.insert(name);
    });
}

void DesktopOfferWall::showContent(std::string_view placement) {
    journal_.record(service, "show", {ServiceJournal::quoted(placement)});
    auto it = ready_.find(placement);
    if (it == ready_.end()) return;
    ready_.erase(it);
    Covers::Cover cover;
    cover.service = service;
    cover.titleKey = "simulated_offer_wall_title";
    cover.title = "SIMULATED OFFER WALL";
    cover.message = "Offers from other apps would show here. Each one completed earns " +
                    std::to_string(script.offerValue) + " coins.";
    cover.buttons = {{"Complete offer", "simulated_complete_offer", "COMPLETE OFFER", false},
                     {"Close", "simulated_close", "CLOSE", true}};
    covers_.open(std::move(cover), [this, name = std::string(placement)](std::string_view button) {
        journal_.record(service, "cover", {ServiceJournal::quoted(button)});
        if (button == "Complete offer") {
            // The page stays open, so each press earns again: with the default 500, two presses
            // raise a balance of 0 to 1000.
            setBalance(balance() + script.offerValue);
            return;
        }
        due_.after(0, [this, name] { contentDismissed.raise(name); });
    });
}

void DesktopOfferWall::getCurrencyBalance() {
    journal_.record(service, "balance", {});
    due_.after(script.answerSeconds, [this] {
        if (script.balanceFails || !connected_) {
            balanceFailed.raise("simulated balance failure");
            return;
        }
        balanceReceived.raise(currency, balance());
    });
}

void DesktopOfferWall::spendCurrency(int amount) {
    journal_.record(service, "spend", {ServiceJournal::number(std::int64_t(amount))});
    due_.after(script.answerSeconds, [this, amount] {
        // The balance is checked when the answer falls due, not when the call is made. Two quick
        // spends of 400 from 500 coins leave 100 after the first, and the second fails. Spending
        // the exact balance is allowed.
        if (script.spendFails || !connected_ || amount > balance()) {
            spendFailed.raise("simulated spend failure");
            return;
        }
        setBalance(balance() - amount);
        spendSucceeded.raise(currency, balance());
    });
}

int DesktopOfferWall::balance() const {
    // Without services the balance reads 0, so spending any positive amount fails.
    return hasServices() ? services().preferences.getInt(balanceKey, 0) : 0;
}

void DesktopOfferWall::setBalance(int balance) {
    if (hasServices()) services().preferences.setInt(balanceKey, balance);
}

} // namespace platform
