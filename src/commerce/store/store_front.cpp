/*
 * Builds a screen of its own around the store: a top bar with the coin counter, BUY and possibly
 * SALE, and below it buttons that open the other offers directly. `registerStoreFront` hands
 * `build` to the world, and `build` first makes sure that the service root exists, because the
 * store page and the handlers rely on the components placed there. The offer buttons credit a
 * sample win themselves, so each offer can be tried without playing a machine.
 */
#include "commerce/store/store_front.h"

#include "commerce/offers/slot_action_reward_video.h"
#include "commerce/offers/tapjoy_manager.h"
#include "commerce/outside_bridges.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/in_apps_integration.h"
#include "commerce/store/small_iap_layout.h"
#include "commerce/store/store_page.h"
#include "commerce/videos/free_coin_buttons.h"
#include "commerce/videos/reward_video_layouts.h"
#include "commerce/wheel/multiplier_wheel_layout.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/numbers/jump_money_controller.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

namespace commerce {

namespace {

using widgets::Align;

// The BUY button is 60 high and sits 4 above the bar's middle, which leaves 8 above it and 16
// below.
constexpr float topBarHeight = 84;

// The services the store needs, when the screen is entered without the first scene before it.
void ensureServiceRoot(engine::World& world) {
    // A root that already has this name is taken as complete and nothing is added to it, so
    // entering from the first scene does not create a second set of services.
    for (auto& root : world.persistentScene().roots())
        if (root->name() == frame::serviceRootName) return;
    auto root = world.createRoot(frame::serviceRootName);
    root->add<InAppsIntegration>();
    root->add<PromotionController>()->promotionView = saleViewTemplate;
    root->add<ChartboostADEventController>();
    placeOutsideBridges(*root);
    frame::findServiceRoot();
}

// Keeps the coin counter on the player's coins.
class CoinCounter : public engine::Component {
public:
    // Assigned by `build` right after the component is added, since `onStart` already writes to
    // it.
    widgets::CoinWellParts well;

protected:
    void onStart() override {
        auto profile = frame::PlayerData::Instance();
        if (!profile) return;
        // The current amount is set by hand because the event reports changes; subscribing alone
        // would leave the counter at its starting value until the coins next move.
        well.setAmount(profile->Money());
        profile->updateMoneyUI.add(this, &CoinCounter::show);
    }
    void onDestroy() override {
        if (auto profile = frame::PlayerData::Instance())
            profile->updateMoneyUI.remove(this, &CoinCounter::show);
    }

private:
    void show(std::int64_t coins) { well.setAmount(coins); }
};

void build(engine::World& w) {
    engine::World::BuildScope scope(w);
    // Comes before the store page and the sale check, so that the services are in place when those
    // are built or asked.
    ensureServiceRoot(w);
    w.createRoot("JumpMoneyController")->add<toolkit::JumpMoneyController>();
    auto& res = engine::resources(w);
    auto canvas = w.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    // Wider than the 1280 reference at the same height, so wider screens still have picture at the
    // sides.
    auto back = widgets::image(canvas, "Background", "backgrounds/lobby", {1600, 720});
    // Pure decoration, so it must not catch taps.
    back->raycastTarget = false;
    back->node()->add<widgets::ScaleToFit>()->cover = true;
    auto rays = widgets::glow(canvas, "Rays", {1100, 1100}, {0.8f, 0.55f, 1, 0.16f});
    rays->sprite = res.sprite("fx/rays");
    // One turn takes 120 seconds. A rotation to 360 degrees ends where it began, so a shortest-way
    // turn would not move at all; `FastBeyond360` makes it go the whole way round. The linear ease
    // keeps the speed even where one loop joins the next.
    engine::tween::rotate(rays->node(), {0, 0, 360}, 120.f, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1);

    auto bar = widgets::image(canvas, "TopBar", "ui/bar/top", {});
    widgets::spanWidth(bar->node(), Align::Top, topBarHeight);
    auto coins = widgets::coinWell(bar->node(), "Coins", {300, 54}, 0);
    widgets::place(coins, Align::Left, {130, 4});
    canvas->add<CoinCounter>()->well = coins;

    // Built before the BUY button because its handler captures the node. That also places it under
    // the buttons created later, so the end of `build` moves it to the last sibling index; with
    // nine children that is index 8.
    auto page = buildStorePage(canvas).node;
    auto buy = widgets::button(bar->node(), "BuyButton", widgets::Tone::Green, "BUY",
                               [page] {
                                   if (auto switcher = frame::UISwitchManager::Instance()) {
                                       // The switcher takes over from here. Only the path without
                                       // one stops the game clock in this handler; animations
                                       // marked unscaled go on at a time scale of 0.
                                       switcher->ShowUI(page);
                                       return;
                                   }
                                   page->setActive(true);
                                   page->world().setTimeScale(0);
                               },
                               {190, 60});
    widgets::place(buy, Align::Center, {-105, 4});
    if (PromotionController::ShouldDisplayPromotionView())
        widgets::place(buildSaleButton(bar->node()), Align::Center, {105, 4});

    // The page is created by template name through the resources, so `smallIapTemplate` must be
    // known there before the first tap.
    auto pack = widgets::button(
        canvas, "SmallPackButton", widgets::Tone::Purple, "LUCKY DEAL",
        [canvas] { engine::resources(canvas->world()).instantiate(smallIapTemplate, canvas); }, {300, 80},
        widgets::Shape::Pill);
    widgets::place(pack, Align::Center, {0, 60});
    // The chain's other offers, each after a win of 10,000 paid as a machine pays it.
    constexpr std::int64_t win = 10'000;
    auto wheel = widgets::button(
        canvas, "WheelButton", widgets::Tone::Orange, "WIN WHEEL",
        [canvas] {
            // The win is credited before the offer opens, so the balance already holds the amount
            // the wheel is told about. Without a profile the credit is skipped and the wheel still
            // opens.
            if (auto profile = frame::PlayerData::Instance())
                profile->credit(win, frame::CoinReason::Developer);
            showMultiplierWheel(canvas, false, 0, {}, win);
        },
        {300, 80}, widgets::Shape::Pill);
    // This button and DOUBLE WIN are 300 wide with centres 340 apart, leaving 40 between them; the
    // row lies 120 below the pack button, which with heights of 80 leaves 40 there too.
    widgets::place(wheel, Align::Center, {-170, -60});
    auto doubleWin = widgets::button(
        canvas, "DoubleWinButton", widgets::Tone::Blue, "DOUBLE WIN",
        [canvas] {
            // Credited first for the same reason as at the wheel; each tap pays another 10,000.
            if (auto profile = frame::PlayerData::Instance())
                profile->credit(win, frame::CoinReason::Developer);
            showDoubleWindow(canvas, 0, {}, win);
        },
        {300, 80}, widgets::Shape::Pill);
    widgets::place(doubleWin, Align::Center, {170, -60});
    buildFreeCoinButtons(canvas, "store_front", {0, 40});
    // The store page lies above the screen's buttons.
    page->setSiblingIndex(int(canvas->childCount()) - 1);
}

} // namespace

// The builder is passed, not called, so the nodes come into being when the world runs it for this
// scene.
void registerStoreFront(engine::World& world) {
    world.registerScene(storeFrontScene, build);
}

} // namespace commerce
