#pragma once

#include "frame/mono_singletion.h"
#include "frame/owed_coins.h"

#include <string>

namespace commerce {

// The bridge to the offer-wall service, on the service root. It keeps the placement "offerwall"
// loaded, shows it on request and turns what the player earned there into coins, one coin per unit
// of the wall's currency: after the player closes the wall, the balance is asked for and spent at
// once, and the coins are owed from the confirmation and added 0.4 s after it (a failed spend adds nothing,
// so nothing is paid twice). A failed connect is tried again every 30 s.
class TapjoyManager : public frame::MonoSingletion<TapjoyManager> {
public:
    static constexpr const char* OFFERWALL = "offerwall";
    static constexpr float reconnectSeconds = 30;
    static constexpr float addCoinDelay = 0.4f;

    bool isConnected = false;

    // Whether the wall can be shown now. Asking starts what is missing: a connect, or a content
    // request for the placement.
    bool IsOfferWallReady();
    void ShowOfferWall();
    // The tracking event "Reach Level <level>" with the value 0, sent for every player.
    void SendEvent(int level);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void onConnectSuccess();
    void onConnectFailure();
    void ReConnect();
    void onContentDismissed(std::string placement);
    void onBalance(std::string currencyName, int balance);
    void onBalanceFailure(std::string error);
    void onSpend(std::string currencyName, int balance);
    void onSpendFailure(std::string error);
    // Pays what the confirmed spends owe, 0.4 s after the confirmation.
    engine::Routine AddCoin();

    bool placementMade_ = false;
    bool subscribed_ = false;
    // The amount asked to be spent and not yet confirmed.
    int spending_ = 0;
    // The coins of confirmed spends, owed until `AddCoin` pays them.
    frame::OwedCoins debt_{"OfferWall"};
};

// The offer-wall button's action, placed with a scene.
class TapjoyWall : public engine::Component {
public:
    void OpenWall();
};

} // namespace commerce
