/*
 * Fills the lobby's bar with BUY and, when the promotion controller allows it, SALE, and builds
 * the store page behind them. The page comes first because the BUY handler captures its node. The
 * caller gets all the nodes back, with `sale` left empty when no sale button was built.
 */
#include "commerce/store/lobby_store_buttons.h"

#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/in_apps_integration.h"
#include "commerce/store/store_manager.h"
#include "commerce/store/store_page.h"
#include "frame/language_text.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/place.h"

namespace commerce {

namespace {

constexpr engine::Vec2 buttonSize{180, 52};
// The centres lie 200 apart and each button is 180 wide, which leaves a gap of 20 between them.
constexpr float buyX = -100;
constexpr float saleX = 100;

} // namespace

LobbyStoreButtons buildLobbyStoreButtons(engine::Ref<engine::Node> bar, engine::Ref<engine::Node> pages) {
    engine::World::BuildScope scope(bar->world());
    auto store = buildStorePage(pages);
    store.manager->showTime = InAppsIntegration::IriKuchiJikanHome;
    auto page = store.node;
    auto buy = widgets::button(
        bar, "BuyButton", widgets::Tone::Green, "BUY",
        [page] {
            // Without a switcher the page is simply activated, after a test of the captured
            // reference, since a tap can come long after this function has returned.
            if (auto switcher = frame::UISwitchManager::Instance())
                switcher->ShowUI(page);
            else if (page)
                page->setActive(true);
        },
        buttonSize, widgets::Shape::Rounded);
    widgets::place(buy, widgets::Align::Center, {buyX, 2});
    auto text = buy.caption->owner().add<frame::Language::LanguageText>();
    text->File = "store";
    text->Key = "store_buy";
    engine::Ref<engine::Node> sale;
    // Asked once, while the bar is built: a sale window that opens or ends later does not change
    // this bar.
    if (PromotionController::ShouldDisplayPromotionView()) {
        sale = buildSaleButton(bar);
        sale->setSizeDelta(buttonSize);
        widgets::place(sale, widgets::Align::Center, {saleX, 2});
    }
    return {buy.node, sale, page};
}

} // namespace commerce
