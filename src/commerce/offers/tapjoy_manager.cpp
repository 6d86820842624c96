/*
 * Turns offer-wall events into coins through a chain of callbacks: a dismissed wall asks for the
 * balance, a positive balance is spent whole, and the confirmed spend becomes a debt that a
 * delayed routine pays. The field spending_ carries the amount from the request to its
 * confirmation and bars a second spend meanwhile. Beside this chain, a connect, whether heard as
 * an event or found at start, requests the wall's content. The service is looked up for each use,
 * and calls to it are skipped when there is none.
 */
#include "commerce/offers/tapjoy_manager.h"

#include "engine/core/log.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"

#include <fmt/format.h>

namespace commerce {

namespace {

platform::OfferWall* wall() {
    return platform::outsideServices().offerWall.get();
}

} // namespace

void TapjoyManager::onStart() {
    auto* service = wall();
    if (!service) return;
    service->connectSucceeded.add(this, &TapjoyManager::onConnectSuccess);
    service->connectFailed.add(this, &TapjoyManager::onConnectFailure);
    service->contentDismissed.add(this, &TapjoyManager::onContentDismissed);
    service->balanceReceived.add(this, &TapjoyManager::onBalance);
    service->balanceFailed.add(this, &TapjoyManager::onBalanceFailure);
    service->spendSucceeded.add(this, &TapjoyManager::onSpend);
    service->spendFailed.add(this, &TapjoyManager::onSpendFailure);
    subscribed_ = true;
    // Connected before this bridge listened: the same as hearing it now.
    if (service->isConnected()) onConnectSuccess();
}

void TapjoyManager::onDestroy() {
    auto* service = wall();
    // Without a subscription made in onStart there is nothing to take back.
    if (!service || !subscribed_) return;
    service->connectSucceeded.remove(this, &TapjoyManager::onConnectSuccess);
    service->connectFailed.remove(this, &TapjoyManager::onConnectFailure);
    service->contentDismissed.remove(this, &TapjoyManager::onContentDismissed);
    service->balanceReceived.remove(this, &TapjoyManager::onBalance);
    service->balanceFailed.remove(this, &TapjoyManager::onBalanceFailure);
    service->spendSucceeded.remove(this, &TapjoyManager::onSpend);
    service->spendFailed.remove(this, &TapjoyManager::onSpendFailure);
}

bool TapjoyManager::IsOfferWallReady() {
    auto* service = wall();
    if (!service) return false;
    // An unconnected query only starts the connect and answers false, so the caller has to ask
    // again; by then onConnectSuccess may have requested the content.
    if (!isConnected) {
        service->connect();
        return false;
    }
    if (!placementMade_) {
        placementMade_ = true;
        service->requestContent(OFFERWALL);
        return false;
    }
    return service->isContentReady(OFFERWALL);
}

void TapjoyManager::ShowOfferWall() {
    if (auto* service = wall()) service->showContent(OFFERWALL);
}

void TapjoyManager::SendEvent(int level) {
    if (auto* service = wall()) service->trackEvent(fmt::format("Reach Level {}", level), 0);
}

void TapjoyManager::onConnectSuccess() {
    // Both onStart and the service's event lead here; the second arrival stops, so the content is
    // not requested twice.
    if (isConnected) return;
    isConnected = true;
    placementMade_ = true;
    if (auto* service = wall()) service->requestContent(OFFERWALL);
    engine::Log::info("[OfferWall] connected");
}

void TapjoyManager::onConnectFailure() {
    engine::Log::info("[OfferWall] connect failed; trying again in {} s", reconnectSeconds);
    // A connect that fails again comes back here, so the attempts go on at this interval until one
    // succeeds.
    invoke("ReConnect", reconnectSeconds, &TapjoyManager::ReConnect);
}

void TapjoyManager::ReConnect() {
    if (auto* service = wall()) service->connect();
}

// Bound by method to the service's event, so it takes the placement by value as the event hands it out.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TapjoyManager::onContentDismissed(std::string placement) {
    auto* service = wall();
    if (!service) return;
    service->getCurrencyBalance();
    // Requested again at once, so that a later IsOfferWallReady can find the placement loaded.
    service->requestContent(placement);
}

void TapjoyManager::onBalance(std::string currencyName, int balance) {
    engine::Log::info("[OfferWall] balance {} {}", balance, currencyName);
    // While a spend is unanswered a further report is dropped: with 50 in flight, a second balance
    // of 50 starts nothing, and the same units are not spent twice.
    if (balance <= 0 || spending_ > 0) return;
    // Set before the call, so that a confirmation arriving during spendCurrency already finds the
    // amount.
    spending_ = balance;
    if (auto* service = wall()) service->spendCurrency(balance);
}

void TapjoyManager::onBalanceFailure(std::string error) {
    engine::Log::info("[OfferWall] balance failed: {}", error);
}

void TapjoyManager::onSpend(std::string currencyName, int balance) {
    engine::Log::info("[OfferWall] spent, {} {} left", balance, currencyName);
    // The argument is what is left on the wall, so the earned amount comes from spending_. Taking
    // it also clears it: after a spend of 250 the first confirmation owes 250, and a repeated one
    // finds 0 and stops.
    const int earned = std::exchange(spending_, 0);
    if (earned <= 0) return;
    // Spent on the wall's side: owed from here, so a kill before the coins arrive cannot lose them.
    debt_.add(earned);
    run(AddCoin());
}

void TapjoyManager::onSpendFailure(std::string error) {
    engine::Log::info("[OfferWall] spend failed: {}", error);
    // Opens the gate in onBalance again, so the next balance report can retry the spend.
    spending_ = 0;
}

engine::Routine TapjoyManager::AddCoin() {
    co_await engine::wait(addCoinDelay);
    debt_.pay(frame::CoinReason::Offer);
}

void TapjoyWall::OpenWall() {
    auto manager = TapjoyManager::Instance();
    // A tap may do no more than start the connect or the content request; the wall opens on a tap
    // that finds the content ready.
    if (manager && manager->IsOfferWallReady()) manager->ShowOfferWall();
}

} // namespace commerce
