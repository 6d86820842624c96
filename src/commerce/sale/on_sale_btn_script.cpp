/*
 * Reads the sale stamp once at the start, then rewrites the label every second from the clock
 * until the window is over and the button's node is destroyed.
 */
#include "commerce/sale/on_sale_btn_script.h"

#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_rules.h"
#include "platform/services_bundle.h"

namespace commerce {

void OnSaleBtnScript::onStart() {
    // An unreadable stamp counts as now, so the label then starts from a full window.
    lastCountTime = PromotionController::readStamp(true);
    run(countdown());
}

engine::Routine OnSaleBtnScript::countdown() {
    for (;;) {
        auto text = saleCountdownText(lastCountTime, platform::services().clock->now().ticks());
        if (!text) {
            engine::destroy(node(), 0.1f);
            co_return;
        }
        if (TimeText) TimeText->setText(*text);
        co_await engine::wait(1);
    }
}

} // namespace commerce
