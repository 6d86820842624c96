/*
 * Keeps the sale stamp in the preferences, puts it to the window rules and builds the sale view
 * from its template. readStamp and storeStamp also leave the stamp in the shared lastCountTime.
 * The in-game sale takes two calls: TryShowPromotionInGame asks without using up the run's one
 * showing, and ShowPromotionInGame marks it used and opens the view without checking the window
 * again.
 */
#include "commerce/sale/promotion_controller.h"

#include "commerce/sale/limited_sale_controller.h"
#include "commerce/sale/sale_rules.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "frame/application_controller.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"
#include "platform/services_bundle.h"

#include <charconv>

namespace commerce {

namespace {

std::int64_t nowTicks() {
    return platform::services().clock->now().ticks();
}

void storeStamp(std::int64_t ticks) {
    PromotionController::lastCountTime = ticks;
    platform::services().preferences.setString(PromotionController::PromotionTimeKey, std::to_string(ticks));
}

std::int64_t money() {
    auto profile = frame::PlayerData::Instance();
    return profile ? profile->Money() : 0;
}

} // namespace

engine::Ref<PromotionController> PromotionController::Instance() {
    return frame::findRootService<PromotionController>();
}

std::int64_t PromotionController::readStamp(bool unreadableAsNow) {
    auto text = platform::services().preferences.getString(PromotionTimeKey, "");
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be one decimal number: "123x" stops short of the end and counts as
    // unreadable, as does a number too large for 64 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        ticks = unreadableAsNow ? nowTicks() : 0;
        if (!unreadableAsNow) storeStamp(0);
    }
    lastCountTime = ticks;
    return ticks;
}

bool PromotionController::ShouldDisplayPromotionView() {
    auto now = nowTicks();
    auto check = checkSaleWindow(readStamp(false), now);
    // Storing the stamp on every check that displays would keep pushing the window's end ahead.
    if (check.restamp) storeStamp(now);
    return check.display;
}

bool PromotionController::Over1500() {
    return money() >= 1'500;
}

bool PromotionController::Over50000() {
    return money() > 49'999;
}

engine::Ref<LimitedSaleController>
PromotionController::ShowPromotionView(std::optional<std::string> showForm) {
    if (world().sceneUnloading() || frame::ApplicationController::AboutToQuit) return {};
    auto canvas = world().find("Canvas");
    if (!canvas) return {};
    auto view = engine::resources(world()).instantiate(promotionView, canvas);
    if (!view) return {};
    auto sale = view->getInChildren<LimitedSaleController>(true);
    if (!sale) {
        engine::destroy(view);
        return {};
    }
    if (showForm) sale->showType = *showForm;
    sale->closeToDestroy = true;
    view->setLocalPosition({0, 0, 0});
    view->setLocalScale({0, 0, 0});
    view->setActive(true);
    // Runs on unscaled time, so a stopped game clock cannot hold the view at scale zero.
    engine::tween::scale(view, 1.0f, 0.2f).delay(0.3f).unscaled();
    return sale;
}

bool PromotionController::TryShowPromotionInGame() {
    if (didDisplayPromotionViewThisTime) return false;
    return ShouldDisplayPromotionView();
}

void PromotionController::ShowPromotionInGame() {
    if (didDisplayPromotionViewThisTime) return;
    // Set before the view is built, so the showing counts as used even when ShowPromotionView
    // answers none.
    didDisplayPromotionViewThisTime = true;
    ShowPromotionView(std::string(ShowTypeGame));
}

} // namespace commerce
