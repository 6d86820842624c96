/*
 * Builds the sale view and the lobby's sale button out of widgets and wires them to the components
 * that run them. buildSaleView puts a LimitedSaleController on the view's root and hands it the
 * labels, the close button and the root itself; the buy and close taps go straight to its methods.
 * buildSaleButton gives its timer label to an OnSaleBtnScript, and its tap asks the
 * PromotionController for the view.
 */
#include "commerce/sale/sale_view.h"

#include "commerce/sale/limited_sale_controller.h"
#include "commerce/sale/on_sale_btn_script.h"
#include "commerce/sale/promotion_controller.h"
#include "engine/assets/resources.h"
#include "engine/ui/graphic.h"
#include "frame/language_text.h"
#include "frame/popups/popup_view.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/well.h"

namespace commerce {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr Vec2 frameSize{760, 540};
constexpr const char* textFile = "store";

// Ties a label to its entry in the "store" text file. Only wording goes through here; prices, coin
// amounts and countdowns get no key.
void localise(const Ref<engine::Text>& label, const char* key) {
    auto text = label->owner().add<frame::Language::LanguageText>();
    text->File = textFile;
    text->Key = key;
}

} // namespace

Ref<engine::Node> buildSaleView(Ref<engine::Node> parent, SaleViewOptions options) {
    // Lives until the function returns, so every node and component below is made inside it.
    engine::World::BuildScope scope(parent->world());
    auto& res = engine::resources(parent->world());
    // Without dimming the sheet is still built, only with zero alpha, because it has to go on
    // taking the taps.
    const auto dim = widgets::dimColor.withAlpha(options.dims ? 0.7f : 0.f);
    auto root = widgets::backdrop(parent, "LimitedSaleView", {.color = dim}).node;

    auto view = frame::popupView(root, "Frame", "SPECIAL OFFER", frameSize, {.ribbon = widgets::Tone::Red});
    localise(view.title, "sale_title");
    auto sale = root->add<LimitedSaleController>();
    // The controller sits on the same node it is told to destroy, so ending the view removes
    // sheet, frame and controller together.
    sale->parent = root;
    sale->ShowAtLaunch = options.showAtLaunch;

    auto content = view.content;
    widgets::glow(content, "Glow", {520, 300}, {1, 0.84f, 0.29f, 0.7f});
    widgets::place(widgets::coinStack(content, "Coins", 190)->node(), Align::Top, {-150, -6});
    widgets::place(widgets::sparkle(content, "Sparkle", 48)->node(), Align::Top, {-70, -10});

    auto discount = widgets::panel(content, "Discount", {200, 120}, {.tone = widgets::Tone::Red});
    widgets::place(discount, Align::TopRight, {-60, -20});
    // The percentage and "MORE" are children of this panel and tilt with it.
    discount->setLocalEulerAngles({0, 0, 8});
    sale->discountText =
        widgets::displayText(discount, "DiscountText", "700 %", {180, 60}, widgets::goldText(50));
    widgets::place(sale->discountText->node(), Align::Center, {0, 14});
    auto more = widgets::displayText(discount, "MoreLabel", "MORE", {170, 34}, widgets::whiteText(28));
    widgets::place(more->node(), Align::Center, {0, -32});
    localise(more, "sale_more");

    sale->coinDisplay =
        widgets::displayText(content, "CoinDisplay", "225,000", {520, 84}, widgets::goldText(78));
    widgets::place(sale->coinDisplay->node(), Align::Center, {0, -6});

    auto was = widgets::displayText(content, "OriginPricesText", "$4.99", {200, 40}, widgets::whiteText(34));
    widgets::place(was->node(), Align::Center, {-120, -92});
    sale->OriginPricesText = was;
    // The normal price is struck through.
    auto strike = was->node()->addChild("Strike");
    // The line is a child of the price's node, so it stays on the price wherever that is placed.
    strike->setSizeDelta({150, 5});
    auto line = strike->add<engine::Image>();
    line->sprite = res.sprite("ui/white");
    line->setColor({0.95f, 0.2f, 0.25f, 1});
    // The line is decoration and must not be a target for taps.
    line->raycastTarget = false;
    strike->setLocalEulerAngles({0, 0, -8});

    auto buy = widgets::button(content, "Buy", widgets::Tone::Green, "$0.99",
                               widgets::bind(sale, &LimitedSaleController::MaiMaiMai), {260, 84},
                               widgets::Shape::Pill);
    widgets::place(buy, Align::Center, {110, -94});
    // The button's caption serves as the price label, so the price to pay is written on the button
    // itself.
    sale->DiscountPriceText = buy.caption;

    auto ends = widgets::displayText(content, "EndsLabel", "ENDS IN", {200, 30}, widgets::whiteText(26));
    widgets::place(ends->node(), Align::Bottom, {-90, 22});
    localise(ends, "sale_ends");
    auto timer = widgets::well(content, "Timer", {170, 48}, "00:10:00", widgets::Shape::Pill);
    widgets::place(timer, Align::Bottom, {90, 14});
    sale->TimeText = timer.label;

    view.close.button->onClick.add(widgets::bind(sale, &LimitedSaleController::Close));
    sale->closeButton = view.close.node;
    // Hidden only after its tap is wired and its node handed over. The controller needs that node
    // to show the button later, as nothing here turns it on again.
    view.close.node->setActive(false);
    return root;
}

Ref<engine::Node> buildSaleButton(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto button = widgets::button(
        parent, "SaleButton", widgets::Tone::Red, "SALE",
        [] {
            // The service is looked up at each tap instead of being captured, so the button can be
            // built without it, and a tap that finds none does nothing. No occasion is passed,
            // which leaves showType to the sale view.
            if (auto promotion = PromotionController::Instance()) promotion->ShowPromotionView();
        },
        {190, 60}, widgets::Shape::Rounded);
    localise(button.caption, "sale_button");
    auto timer = widgets::well(button.node, "Timer", {130, 30}, "00:10:00", widgets::Shape::Pill);
    widgets::place(timer, Align::Bottom, {0, -26});
    // OnSaleBtnScript destroys the node it sits on. Placed on the button's own node, it takes the
    // button and the timer beneath it away together.
    auto script = button.node->add<OnSaleBtnScript>();
    script->TimeText = timer.label;
    return button.node;
}

} // namespace commerce
