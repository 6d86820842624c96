#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace commerce {

struct PurchaseRecord;

// The coin store page: seven packs, each buy button passing its product id. It reports being
// shown and closed, shows the coins of each credited purchase for a moment, and, when the
// out-of-coins view opened it and it is left without a purchase, hands over to the timed sale.
class StoreManager : public engine::Component {
public:
    // Entry type, "store" while the page is shown.
    std::string StoreType;
    // Entry occasion, set by the opener; else where the player is ("home" or "game").
    std::optional<std::string> showTime;
    // Set by the out-of-coins view: on close without a purchase, the sale may open.
    bool RequestCheckIfBuyCoin = false;
    // The coins of the last pack credited, as shown in the result.
    std::string resultMoneyString;
    std::int64_t MoneyAtStart = 0;

    // The purchase result overlay.
    engine::Ref<engine::Node> ResultPanel;
    engine::Ref<engine::Node> Result;
    engine::Ref<engine::Text> coinsText;

    // Bound to each buy button with its product id. Only the seven store packs buy; any other id
    // starts nothing.
    void sendBuyChips(std::string_view buyid);
    void ShowResult(const PurchaseRecord& purchase);
    void HideResultView();
    void ShowBuyResultView(std::string money) { resultMoneyString = std::move(money); }
    // The table of the store's packs: sets the pending amount and the result text for a product.
    // False, changing nothing, for an id the store does not sell.
    bool tryAddMoney(std::string_view buyid);

    // The host activity's older purchase path, which no button uses: asks the activity to buy a
    // key, and takes its JSON answer ({"success": "1", "item": id}), which only prepares the
    // pending amount and the result text; nothing is credited on that path.
    void sendBuyToAndroid(std::string_view buykey);
    void onInAppResult(std::string_view result);

    // The purchase result's timeline.
    static constexpr float resultGrow = 0.2f;
    static constexpr float resultSettle = 0.05f;
    static constexpr float resultHold = 3.0f;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

} // namespace commerce
