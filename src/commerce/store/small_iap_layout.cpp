/*
 * Builds the small pack page as a backdrop node that carries `SmallIAPPage` and two stretched
 * sibling panels, "Main" with the packs and "More" with the full store. The builder fills the
 * component's references as the nodes appear, and the buttons only call its methods. Main starts
 * at full height and More squashed and inactive, which is the state `showMoreOption` expects to
 * swap from.
 */
#include "commerce/store/small_iap_layout.h"

#include "commerce/store/small_iap_page.h"
#include "commerce/store/store_manager.h"
#include "commerce/store/store_page.h"
#include "engine/ui/graphic.h"
#include "frame/language_text.h"
#include "frame/popups/popup_view.h"
#include "frame/sound/button_sounds.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace commerce {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr Vec2 frameSize{900, 500};
constexpr Vec2 cardSize{250, 300};
// Labels only, matched by position with `SmallIAPPage::buyMoneys` and `iapIDs`, so the three lists
// must change together. The second card shows "$2.99" and 117,000 coins, and its button calls
// `buy(1)`, which asks for the second product id.
constexpr const char* prices[] = {"$0.99", "$2.99", "$3.99"};

// Ties a label to a key of the "store" texts. The prices and coin amounts do not pass through here
// and stay as written.
void localise(const Ref<engine::Text>& label, const char* key) {
    auto text = label->owner().add<frame::Language::LanguageText>();
    text->File = "store";
    text->Key = key;
}

} // namespace

Ref<engine::Node> buildSmallIapPage(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto backdrop = widgets::backdrop(parent, "SmallIAPPage", {.color = widgets::dimColor.withAlpha(0.7f)});
    auto root = backdrop.node;
    auto page = root->add<SmallIAPPage>();
    // Kept for `closing`, which fades this picture while the page shrinks.
    page->pageImage = backdrop.sheet;

    auto main = root->addChild("Main");
    main->stretch();
    page->mainRT = main;
    auto view = frame::popupView(main, "Frame", "LUCKY DEAL", frameSize, {.ribbon = widgets::Tone::Blue});
    localise(view.title, "small_title");
    for (int i = 0; i < 3; ++i) {
        auto card = widgets::panel(view.content, "Pack" + std::to_string(i + 1), cardSize,
                                   {.tone = widgets::Tone::Purple, .deep = true});
        // With a card width of 250 and a gap of 24 the centres fall at -274, 0 and 274, so the row
        // is 798 wide and fits the 900 frame.
        widgets::place(card, Align::Center, {(float(i) - 1) * (cardSize.x + 24), 30});
        widgets::glow(card, "Glow", {200, 160}, {1, 0.84f, 0.29f, 0.45f});
        // The stack's size argument grows with the pack: 110, 124, then 138.
        widgets::place(widgets::coinStack(card, "Coins", 110 + 14 * float(i))->node(), Align::Top, {0, -14});
        auto amount = widgets::displayText(card, "Amount",
                                           toolkit::groupedDigits(SmallIAPPage::buyMoneys[std::size_t(i)]),
                                           {cardSize.x - 24, 48}, widgets::goldText(42));
        widgets::place(amount->node(), Align::Center, {0, -42});
        auto buy = widgets::button(
            card, "Buy", widgets::Tone::Green, prices[i],
            [page, i] {
                if (page) page->buy(i);
            },
            {200, 60}, widgets::Shape::Pill);
        frame::setClickSound(*buy.node, frame::MarivossUIAFX::buy_click);
        widgets::place(buy, Align::Bottom, {0, 14});
    }
    auto more = widgets::button(view.content, "MoreOptions", widgets::Tone::Orange, "MORE OPTIONS",
                                widgets::bind(page, &SmallIAPPage::showMoreOption), {300, 64});
    widgets::place(more, Align::Bottom, {0, 8});
    localise(more.caption, "small_more");
    view.close.button->onClick.add(widgets::bind(page, &SmallIAPPage::close));

    // The full store, carried inside for "more options": shown squashed and grown upright.
    auto moreRT = root->addChild("More");
    moreRT->stretch();
    // Only the height is squashed. `showMoreOption` scales the panel to 1 from whatever it has, so
    // starting at full height would lose the growth on the first opening.
    moreRT->setLocalScale({1, 0, 1});
    auto store = buildStorePage(moreRT);
    // The store page is built inactive. It is switched on once here, so that from now on its
    // parent alone decides whether it shows.
    store.node->setActive(true);
    page->moreStore = moreRT;
    // The same node as `moreStore`: one reference is used to switch it on and off, the other to
    // scale it.
    page->moreRT = moreRT;
    page->storeScript = store.manager;
    // Its close goes back to the packs rather than leaving the page.
    store.close->onClick.clear();
    store.close->onClick.add(widgets::bind(page, &SmallIAPPage::hideMoreOption));
    moreRT->setActive(false);
    return root;
}

} // namespace commerce
