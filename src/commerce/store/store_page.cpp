/*
 * Builds the coin store page as a tree of widgets and registers it, with the other purchase views,
 * under template names. The page is a hidden backdrop holding a titled frame, a StoreManager, one
 * card per pack and the result overlay. Control then passes to the manager: each card's button
 * calls its sendBuyChips, and the overlay's nodes are handed to it to show and hide.
 */
#include "commerce/store/store_page.h"

#include "commerce/sale/sale_rules.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/get_chips_alert_dialog.h"
#include "commerce/store/small_iap_layout.h"
#include "commerce/store/store_manager.h"
#include "engine/assets/resources.h"
#include "engine/ui/graphic.h"
#include "frame/language_text.h"
#include "frame/popups/popup_view.h"
#include "frame/sound/button_sounds.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"

namespace commerce {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.7f);
// Low enough that the title ribbon over its top edge stays on a 720-unit-high screen.
constexpr Vec2 frameSize{1180, 606};
// Four cards and three gaps take 4 * 248 + 3 * 18 = 1046 of the frame's 1180 width, and two rows
// take 2 * 252 + 18 = 522 of its 606 height. Larger cards need a larger frame.
constexpr Vec2 cardSize{248, 252};
constexpr float cardGap = 18;
constexpr const char* textFile = "store";

// Ties a label to a key of the store's text file. The amounts and prices on the cards skip this,
// since they come straight from the pack table.
void localise(const Ref<engine::Text>& label, const char* key) {
    auto text = label->owner().add<frame::Language::LanguageText>();
    text->File = textFile;
    text->Key = key;
}

// One pack: its pile of coins (larger for larger packs), the amount, and the price button.
void packCard(Ref<engine::Node> content, Ref<StoreManager> store, int index, Vec2 at) {
    // The index is not checked, so it must lie within salePacks. The pack's product id must also
    // be among the first seven of coinProducts, or StoreManager refuses the tap.
    const auto& pack = salePacks[std::size_t(index)];
    auto card = widgets::panel(content, "Pack" + std::to_string(index + 1), cardSize,
                               {.tone = widgets::Tone::Purple, .deep = true});
    widgets::place(card, Align::Center, at);
    // The glow's alpha grows from 0.35 on the first card to 0.65 on the seventh, and the coin pile
    // below from 92 to 140.
    widgets::glow(card, "Glow", {190, 150}, {1, 0.84f, 0.29f, 0.35f + 0.05f * float(index)});
    widgets::place(widgets::coinStack(card, "Coins", 92 + 8 * float(index))->node(), Align::Top, {0, -14});
    auto amount = widgets::displayText(card, "Amount", std::string(pack.coinsDisplay), {cardSize.x - 24, 44},
                                       widgets::goldText(38));
    widgets::place(amount->node(), Align::Center, {0, -36});
    auto coins =
        widgets::displayText(card, "CoinsLabel", "COINS", {cardSize.x - 40, 22}, widgets::whiteText(20));
    widgets::place(coins->node(), Align::Center, {0, -66});
    localise(coins, "store_coins");
    // The click handler keeps its own copy of the id, since it runs long after this function has
    // returned.
    std::string id(pack.productId);
    auto buy = widgets::button(
        card, "Buy", widgets::Tone::Green, std::string(pack.price),
        [store, id] {
            if (store) store->sendBuyChips(id);
        },
        {200, 58}, widgets::Shape::Pill);
    frame::setClickSound(*buy.node, frame::MarivossUIAFX::buy_click);
    widgets::place(buy, Align::Bottom, {0, 12});
    // Indices count from 0: the fourth pack, which ends the top row, is tagged popular, and the
    // seventh, which ends the bottom row, best value.
    if (index == 3 || index == 6) {
        auto tag = widgets::ribbon(card, "Tag", index == 6 ? "BEST VALUE" : "POPULAR", cardSize.x + 10,
                                   index == 6 ? widgets::Tone::Red : widgets::Tone::Blue);
        // The ribbon is built 258 wide and shrunk to about 160, so it fits within the 248-wide
        // card.
        tag.node->setLocalScale(0.62f);
        widgets::place(tag, Align::Top, {0, 20});
        localise(tag.title, index == 6 ? "store_best" : "store_popular");
    }
}

// The overlay that shows the coins of a purchase: hidden until one is credited.
void resultOverlay(Ref<engine::Node> page, StoreManager& store) {
    auto panel = widgets::backdrop(page, "ResultPanel", {.color = {0.02f, 0.0f, 0.05f, 0.55f}}).node;
    auto result = widgets::panel(panel, "Result", {520, 260}, {.tone = widgets::Tone::Gold});
    widgets::glow(result, "Glow", {560, 320});
    widgets::place(widgets::coinStack(result, "Coins", 130)->node(), Align::Left, {30, 0});
    auto title = widgets::displayText(result, "Title", "THANK YOU!", {300, 50}, widgets::whiteText(40));
    widgets::place(title->node(), Align::Center, {80, 50});
    localise(title, "store_thanks");
    // The "+0" only fills the space; ShowResult writes the credited amount over it.
    auto coins = widgets::displayText(result, "CoinsText", "+0", {320, 80}, widgets::goldText(64));
    widgets::place(coins->node(), Align::Center, {80, -30});
    panel->setActive(false);
    // ShowResult and HideResultView do nothing until the panel and the result are set. The coin
    // text is optional to them.
    store.ResultPanel = panel;
    store.Result = result;
    store.coinsText = coins;
}

} // namespace

// Returns the page switched off, with its manager and close button, so an opener can set showTime
// before activating it.
StorePageParts buildStorePage(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    auto page = widgets::backdrop(canvas, "StorePanel", {.color = sheetColor}).node;
    // Comes before StoreManager is added: its onEnable reports the store as shown, which must wait
    // until the page is really opened.
    page->setActive(false);

    auto view = frame::popupView(page, "Frame", "COIN STORE", frameSize,
                                 {.ribbon = widgets::Tone::Green, .blueFrame = false});
    localise(view.title, "store_title");
    page->add<frame::PageGrowIn>()->frame = view.node;
    auto store = page->add<StoreManager>();

    const float rowStep = cardSize.y + cardGap;
    for (int i = 0; i < 7; ++i) {
        const bool top = i < 4;
        const int inRow = top ? i : i - 4;
        const int rowCount = top ? 4 : 3;
        // Centres each row on x = 0. With a step of 248 + 18 = 266, the first of four cards sits
        // at -1.5 * 266 = -399 and the first of three at -266.
        const float x = (float(inRow) - float(rowCount - 1) / 2) * (cardSize.x + cardGap);
        // The row step is 270, so the rows sit at 129 and -141, both 6 units below an even split
        // around the centre.
        packCard(view.content, store, i, {x, top ? rowStep / 2 - 6 : -rowStep / 2 - 6});
    }
    // Built after the frame and its cards, so that it is drawn over them.
    resultOverlay(page, *store);

    view.close.button->onClick.add([page] {
        // Pages open at time scale 0; closing the store always lets the game run again.
        if (auto switcher = frame::UISwitchManager::Instance())
            switcher->HideUI(page);
        else
            page->setActive(false);
        page->world().setTimeScale(1);
    });
    return {page, store, view.close.button};
}

// Has to run before anything asks for these templates by name. The builders registered here run
// only when a template is instantiated.
void registerStoreTemplates(engine::World& world) {
    auto& resources = engine::resources(world);
    // A template yields just the node, so an opener that needs the manager has to find it on that
    // node.
    resources.registerTemplate(storePanelTemplate,
                               [](Ref<engine::Node> parent) { return buildStorePage(parent).node; });
    resources.registerTemplate(saleViewTemplate, [](Ref<engine::Node> parent) {
        // Built switched off: its opener sets the occasion before it shows and reports itself.
        auto view = buildSaleView(parent, {});
        view->setActive(false);
        return view;
    });
    resources.registerTemplate(smallIapTemplate,
                               [](Ref<engine::Node> parent) { return buildSmallIapPage(parent); });
    resources.registerTemplate(getChipsAlertTemplate, buildGetChipsAlertDialog);
}

} // namespace commerce
