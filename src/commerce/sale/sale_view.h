#pragma once

#include "engine/scene/node.h"

namespace commerce {

class LimitedSaleController;

// The timed sale's view: a full-screen sheet that takes every tap, and on it a frame with the
// day's pack (coins, the crossed-out normal price, the discount), the price to pay on the buy
// button, the countdown, and a close button that shows after a moment.
inline constexpr const char* saleViewTemplate = "prefab/home/LimitedSaleView";

struct SaleViewOptions {
    // The copy embedded in the launch sequence sets this.
    bool showAtLaunch = false;
    // Whether the sheet dims the screen. A copy laid on a page that already dims the whole window
    // takes taps without darkening it a second time: the page scales its copy as it shows it, and a
    // dim of its own would shrink with it and leave the window's edges lighter.
    bool dims = true;
};

engine::Ref<engine::Node> buildSaleView(engine::Ref<engine::Node> parent, SaleViewOptions options);

// The lobby's sale button: a red "SALE" pill with the window's countdown beneath it, which opens
// the sale view and takes itself away when the window is over.
engine::Ref<engine::Node> buildSaleButton(engine::Ref<engine::Node> parent);

} // namespace commerce
