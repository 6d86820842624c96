#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace commerce {

class LimitedSaleController;

// Decides when the timed sale is on and opens its view. Placed on the service root with the sale
// view's template.
//
// A sale window opens at the first check three hours or more after the last one opened and lasts
// ten minutes; "LastPromotionDisplayTime" keeps the opening as decimal date ticks. The in-game
// sale (a spin short of coins) shows at most once a run.
class PromotionController : public engine::Component {
public:
    static constexpr int MAXInterval = 10'800;
    static constexpr int MINInterval = 600;
    static constexpr const char* PromotionTimeKey = "LastPromotionDisplayTime";
    static constexpr const char* ShowTypeGame = "game";
    static constexpr const char* ShowTypeStore = "store";
    static constexpr const char* ShowTypeMoneyLessThan50k = "money_Less_Than_50k";

    // The stamp last read or written.
    static inline std::int64_t lastCountTime = 0;

    // The sale view's template.
    std::string promotionView;
    bool didDisplayPromotionViewThisTime = false;

    static engine::Ref<PromotionController> Instance();

    // Whether a sale window is open now. A query with a side effect: it may restamp the window.
    static bool ShouldDisplayPromotionView();
    static bool Over1500();
    static bool Over50000();
    // The stored stamp. An unreadable one reads as now for the countdowns, or as 0 (long ago, and
    // stored so) for the window check.
    static std::int64_t readStamp(bool unreadableAsNow);

    // Opens the sale view under the screen's "Canvas", growing in after a moment, and answers it so
    // the opener can wait for its `limitedSaleCompleteAction`. Opens nothing (and answers none)
    // while a scene is torn down or the app quits.
    engine::Ref<LimitedSaleController> ShowPromotionView(std::optional<std::string> showForm = std::nullopt);
    bool TryShowPromotionInGame();
    void ShowPromotionInGame();
};

} // namespace commerce
