#pragma once

#include "commerce/offers/continuation.h"
#include "commerce/sale/sale_rules.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>

namespace commerce {

struct PurchaseRecord;

// The timed sale's view: the day's pack at the price of a smaller one, its discount, a ten-minute
// countdown, a buy button and a close button that shows after a moment.
//
// The day's choice comes from the preferences ("onsale", "YouHuiLiDu"); a damaged choice shows the
// plain offer. Enabling the view sets the game's time scale back to 1. `limitedSaleCompleteAction`
// runs once when the view ends, closed or bought from, so whoever waits for it (the lobby's
// opening curtain) always goes on.
class LimitedSaleController : public engine::Component {
public:
    static constexpr const char* onsaleKey = "onsale";
    static constexpr const char* youHuiLiDuKey = "YouHuiLiDu";

    // Template parts.
    engine::Ref<engine::Node> closeButton;
    engine::Ref<engine::Text> TimeText;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> coinDisplay;
    engine::Ref<engine::Text> OriginPricesText;
    engine::Ref<engine::Text> DiscountPriceText;
    // The view's root, destroyed when the view ends.
    engine::Ref<engine::Node> parent;
    // The view belongs to the launch sequence (the sign-in's copy).
    bool ShowAtLaunch = false;

    bool closeToDestroy = false;
    std::string StoreType;
    // The occasion reported; the opener's, else "launch game" or "home".
    std::string showType;
    Continuation limitedSaleCompleteAction;
    std::int64_t lastCountTime = 0;
    std::int64_t timespan = 0;

    int DiscountIndex() const { return discountIndex; }
    void DiscountIndex(int index);
    int YouHuiLiDu() const { return youHuiLiDu; }

    void MaiMaiMai();
    void Close();
    void AfterPurchase(const PurchaseRecord& purchase);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine countdown();
    void showCountdown();
    engine::Routine showCloseButtonLater();
    void finish();

    engine::RoutineId closeDelay_{};
    int discountIndex = 0;
    int youHuiLiDu = 2;
    bool ended_ = false;
};

} // namespace commerce
