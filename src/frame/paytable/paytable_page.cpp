#include "frame/paytable/paytable_page.h"

#include "engine/assets/resources.h"
#include "frame/language_text.h"
#include "frame/popups/popup_view.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/click_sound.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"

namespace frame {

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr engine::Color sheetColor{0.04f, 0.01f, 0.08f, 0.7f};
constexpr Vec2 pageDesignSize{1200, 720};
constexpr Vec2 frameSize{1120, 600};
constexpr float frameRise = 30;
constexpr Vec2 pictureSize{1040, 500};
constexpr float arrowSize = 64;
constexpr float numberSize = 52;
constexpr int sceneTypes = 21;
constexpr const char* textFile = "paytable";

// The older view's buttons, in the order of its sprite sheet.
enum SheetButton { LeftButton = 0, RightButton = 1, BackButton = 2 };

void localise(const Ref<engine::Text>& label, const char* key) {
    auto text = label->owner().add<Language::LanguageText>();
    text->File = textFile;
    text->Key = key;
}

Ref<Node> buildPageNumber(Ref<Node> parent) {
    auto number = widgets::button(parent, "pageNumber", widgets::Tone::Purple, "1", {},
                                  {numberSize, numberSize}, widgets::Shape::Square);
    // The paged view measures the row from the bottom of its rectangle, and tints the number of
    // the page shown, so the caption is plain white under its outline.
    number->setAnchors({0.5f, 0}, {0.5f, 0});
    number.caption->style.gradient = {};
    return number;
}

// A button showing sprite `index` of the sheet, pressed look `index` + 3.
Ref<engine::Button> sheetButton(Ref<Node> parent, std::string name, int index,
                                std::function<void()> onClick) {
    auto& res = engine::resources(parent->world());
    auto sheet = res.sprites(paytableButtonSheet);
    auto picture = widgets::box(parent, std::move(name), {arrowSize, arrowSize})->add<engine::Image>();
    if (std::size_t(index) < sheet.size()) picture->sprite = sheet[std::size_t(index)];
    auto button = picture->owner().add<engine::Button>();
    button->targetGraphic = picture;
    if (std::size_t(index) + 3 < sheet.size()) button->look.pressedSprite = sheet[std::size_t(index) + 3];
    button->onClick.add(std::move(onClick));
    return button;
}

Ref<Node> dimmedPage(Ref<Node> canvas, std::string name) {
    auto page = canvas->addChild(std::move(name));
    page->stretch();
    page->setActive(false);
    auto sheet = page->add<engine::Image>();
    sheet->sprite = engine::resources(canvas->world()).sprite("ui/white");
    sheet->setColor(sheetColor);
    return page;
}

Ref<engine::Text> bodyText(Ref<Node> parent, std::string name, Vec2 size, float fontSize) {
    auto holder = widgets::box(parent, std::move(name), size);
    auto text = holder->add<engine::Text>();
    text->setFontSize(fontSize);
    text->style.wrap = true;
    text->style.richText = true;
    text->style.bestFit = true;
    text->style.minSize = fontSize * 0.6f;
    text->style.maxSize = fontSize;
    text->setAlignment(engine::render::TextAnchor::TopLeft);
    text->setColor({1, 0.96f, 0.88f, 1});
    text->setDisplayOutline(widgets::ink);
    return text;
}

} // namespace

std::string featureSpriteFolder(int sceneType) {
    return "frame/paytable/feature/" + std::to_string(sceneType);
}

void registerPaytableTemplates(engine::World& world) {
    engine::resources(world).registerTemplate(paytablePageNumberTemplate, buildPageNumber);
}

PaytablePageParts buildPaytablePage(Ref<Node> canvas, PaytablePageOptions options) {
    engine::World::BuildScope scope(canvas->world());
    PaytablePageParts parts;
    parts.node = dimmedPage(canvas, "PaytablePage");
    // Laid out at the design size and scaled down whole on narrower screens.
    auto holder = widgets::box(parts.node, "Paytable", pageDesignSize);
    holder->add<widgets::ScaleToFit>();
    auto view = holder->add<NewPaytableViewController>();
    parts.view = view;
    view->machine = options.machine;
    view->packageName = std::move(options.packageName);
    view->pageNumberTemplate = paytablePageNumberTemplate;

    auto frame = popupView(holder, "Frame", "PAYTABLE", frameSize, {.ribbon = widgets::Tone::Blue});
    frame->setAnchoredPosition({0, frameRise});
    localise(frame.title, "paytable_title");
    parts.node->add<PageGrowIn>()->frame = frame.node;
    frame.close.button->onClick.add(widgets::bind(view, &NewPaytableViewController::HideSelf));
    auto picture = widgets::box(frame.content, "Picture", pictureSize)->add<engine::Image>();
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    view->mainInfoImage = picture;

    auto bottomCentre = [](Ref<Node> node) {
        node->setAnchors({0.5f, 0}, {0.5f, 0});
        return node;
    };
    auto left = sheetButton(holder, "Left", LeftButton, [view] {
        widgets::playClickSound();
        if (auto* v = view.get()) v->previousPage();
    });
    auto right = sheetButton(holder, "Right", RightButton, [view] {
        widgets::playClickSound();
        if (auto* v = view.get()) v->nextPage();
    });
    view->leftArrow = bottomCentre(left->node());
    view->rightArrow = bottomCentre(right->node());
    return parts;
}

Ref<SlotPaytableView> buildSlotPaytableView(Ref<Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    auto page = dimmedPage(canvas, "SlotPaytableView");
    auto view = page->add<SlotPaytableView>();
    auto fit = widgets::box(page, "Fit", pageDesignSize);
    fit->add<widgets::ScaleToFit>();
    auto picture = widgets::box(fit, "Picture", pictureSize)->add<engine::Image>();
    picture->owner().setAnchoredPosition({0, frameRise});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    view->mainPaytable = picture;
    auto left = sheetButton(fit, "Left", LeftButton, widgets::bind(view, &SlotPaytableView::left));
    auto right = sheetButton(fit, "Right", RightButton, widgets::bind(view, &SlotPaytableView::right));
    auto back = sheetButton(fit, "Back", BackButton, widgets::bind(view, &SlotPaytableView::backToGame));
    const float beside = pictureSize.x / 2 + arrowSize * 0.75f;
    left->node()->setAnchoredPosition({-beside, frameRise});
    right->node()->setAnchoredPosition({beside, frameRise});
    back->node()->setAnchoredPosition({beside, frameRise + pictureSize.y / 2 - arrowSize / 2});
    view->allbuttons = {left, right, back};
    return view;
}

Ref<SlotRuleViewController> buildRuleView(Ref<Node> parent, Vec2 size) {
    engine::World::BuildScope scope(parent->world());
    auto panel = widgets::panel(parent, "RuleView", size, {.tone = widgets::Tone::Purple, .deep = true});
    auto rules = panel->add<SlotRuleViewController>();
    rules->RuleText = bodyText(panel, "Rules", {size.x - 48, size.y - 40}, 24);
    return rules;
}

Ref<SlotFeatureViewController> buildFeatureView(Ref<Node> parent, Vec2 size) {
    engine::World::BuildScope scope(parent->world());
    auto panel = widgets::panel(parent, "FeatureView", size, {.tone = widgets::Tone::Purple, .deep = true});
    auto feature = panel->add<SlotFeatureViewController>();
    for (int type = 1; type <= sceneTypes; ++type)
        feature->allAsset.push_back({featureSpriteFolder(type)});
    constexpr float titleHeight = 48;
    feature->title =
        widgets::displayText(panel, "Title", "", {size.x - 48, titleHeight}, widgets::goldText(36));
    widgets::place(feature->title->node(), widgets::Align::Top, {0, -14});
    feature->content = bodyText(panel, "Content", {size.x - 48, size.y - titleHeight - 44}, 24);
    widgets::place(feature->content->node(), widgets::Align::Bottom, {0, 18});
    return feature;
}

} // namespace frame
