#include "frame/paytable/paytable_page.h"

#include "engine/assets/resources.h"
#include "frame/language_text.h"
#include "frame/paytable/machine_info_tabs.h"
#include "frame/popups/popup_view.h"
#include "frame/sound/button_sounds.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/tone.h"

#include <array>

namespace frame {

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.7f);
constexpr Vec2 pageDesignSize{1200, 720};
constexpr Vec2 pictureSize{1040, 500};
constexpr float pictureRise = 30;
// The paged view puts its arrows and page numbers in a row 55 units above its bottom edge, so the
// frame reaches down past that row and holds it under the pictures; the bar's win box below stays
// covered by the frame rather than showing between the arrows. The frame still leaves room for its
// ribbon on the page, so it opens at full size on a 16:9 screen.
constexpr float arrowRow = 66;
constexpr Vec2 frameSize{1120, 600 + arrowRow};
constexpr float frameBottom = 8;
constexpr float frameRise = frameBottom + frameSize.y / 2 - pageDesignSize.y / 2;
// On the information page the tabs take the top of the frame and the views fill the rest: the
// pictures above the arrow row, the texts, which have no arrows, down into it as well.
constexpr Vec2 tabSize{220, 50};
constexpr float tabGap = 14;
constexpr Vec2 paneSize{1040, 460};
constexpr float textPaneMargin = 16;
constexpr Vec2 textPaneSize{paneSize.x, paneSize.y + arrowRow - textPaneMargin};
// The rule and feature texts, shrunk to fit when long.
constexpr float infoFontSize = 34;
constexpr float arrowSize = 64;
constexpr float numberSize = 52;
constexpr int sceneTypes = 21;
constexpr const char* textFile = "paytable";
constexpr const char* pageScrollSound = "paytable_scroll";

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
    // The paged view measures the row from the bottom of its rectangle, and marks the number of
    // the page shown with its own art and colour, so the caption is plain white under its outline.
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

// The arrows turn the pages with the paytable's own scroll sound, as the older view's arrows do,
// also where there is no page to turn to.
void addScrollSound(const Ref<engine::Button>& arrow) {
    auto sound = arrow->owner().add<ButtonSoundEffect>();
    arrow->onClick.add([sound] {
        if (sound) sound->playSound(pageScrollSound);
    });
}

Ref<Node> dimmedPage(Ref<Node> canvas, std::string name) {
    auto page = widgets::backdrop(canvas, std::move(name), {.color = sheetColor}).node;
    page->setActive(false);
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

// The tab row over the paged pictures, with the rules and the feature description as the other
// two tabs' views in the pictures' place.
void buildInfoTabs(Ref<Node> content, Ref<Node> pictures, Ref<Node> pagingRoot, Ref<Node> frame);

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
    // The page shown has a gold number, as the tab shown has a gold tab.
    auto& res = engine::resources(canvas->world());
    view->highlightSprite = res.sprite(widgets::buttonSprite(widgets::Shape::Square, widgets::Tone::Gold));
    view->normalSprite = res.sprite(widgets::buttonSprite(widgets::Shape::Square, widgets::Tone::Purple));
    view->highlightColor = engine::Color{1, 1, 1, 1};

    auto frame = popupView(holder, "Frame", "PAYTABLE", frameSize, {.ribbon = widgets::Tone::Blue});
    frame->setAnchoredPosition({0, frameRise});
    localise(frame.title, "paytable_title");
    parts.node->add<PageGrowIn>()->frame = frame.node;
    frame.close.button->onClick.add(widgets::bind(view, &NewPaytableViewController::HideSelf));
    auto picture = widgets::box(frame.content, "Picture", paneSize)->add<engine::Image>();
    widgets::place(picture->node(), widgets::Align::Bottom, {0, arrowRow});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    view->mainInfoImage = picture;
    buildInfoTabs(frame.content, picture->node(), holder, frame.node);

    auto bottomCentre = [](Ref<Node> node) {
        node->setAnchors({0.5f, 0}, {0.5f, 0});
        return node;
    };
    auto left = sheetButton(holder, "Left", LeftButton,
                            widgets::bind(view, &NewPaytableViewController::previousPage));
    auto right =
        sheetButton(holder, "Right", RightButton, widgets::bind(view, &NewPaytableViewController::nextPage));
    addScrollSound(left);
    addScrollSound(right);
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
    picture->owner().setAnchoredPosition({0, pictureRise});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    view->mainPaytable = picture;
    auto left = sheetButton(fit, "Left", LeftButton, widgets::bind(view, &SlotPaytableView::left));
    auto right = sheetButton(fit, "Right", RightButton, widgets::bind(view, &SlotPaytableView::right));
    auto back = sheetButton(fit, "Back", BackButton, widgets::bind(view, &SlotPaytableView::backToGame));
    const float beside = pictureSize.x / 2 + arrowSize * 0.75f;
    left->node()->setAnchoredPosition({-beside, pictureRise});
    right->node()->setAnchoredPosition({beside, pictureRise});
    back->node()->setAnchoredPosition({beside, pictureRise + pictureSize.y / 2 - arrowSize / 2});
    view->allbuttons = {left, right, back};
    return view;
}

Ref<SlotRuleViewController> buildRuleView(Ref<Node> parent, Vec2 size) {
    engine::World::BuildScope scope(parent->world());
    auto panel = widgets::panel(parent, "RuleView", size, {.tone = widgets::Tone::Purple, .deep = true});
    auto rules = panel->add<SlotRuleViewController>();
    rules->RuleText = bodyText(panel, "Rules", {size.x - 48, size.y - 40}, infoFontSize);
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
    feature->content = bodyText(panel, "Content", {size.x - 48, size.y - titleHeight - 44}, infoFontSize);
    widgets::place(feature->content->node(), widgets::Align::Bottom, {0, 18});
    return feature;
}

namespace {

void buildInfoTabs(Ref<Node> content, Ref<Node> pictures, Ref<Node> pagingRoot, Ref<Node> frame) {
    auto& res = engine::resources(content->world());
    auto tabs = content->add<MachineInfoTabs>();
    tabs->pagingRoot = pagingRoot;
    tabs->frame = frame;
    tabs->panes[MachineInfoTabs::Pays] = pictures;
    for (auto& pane :
         {buildRuleView(content, textPaneSize)->node(), buildFeatureView(content, textPaneSize)->node()})
        widgets::place(pane, widgets::Align::Bottom, {0, textPaneMargin});
    tabs->panes[MachineInfoTabs::Rules] = content->find("RuleView");
    tabs->panes[MachineInfoTabs::Feature] = content->find("FeatureView");

    struct TabFace {
        const char* name;
        const char* caption;
        const char* key;
    };
    static constexpr std::array<TabFace, MachineInfoTabs::tabCount> faces{
        {{"PaysTab", "PAYS", "paytable_tab_pays"},
         {"RulesTab", "RULES", "paytable_tab_rules"},
         {"FeatureTab", "FEATURES", "paytable_tab_feature"}}};
    const float rowWidth = MachineInfoTabs::tabCount * tabSize.x + (MachineInfoTabs::tabCount - 1) * tabGap;
    for (int i = 0; i < MachineInfoTabs::tabCount; ++i) {
        const auto& face = faces[std::size_t(i)];
        auto tab = widgets::button(content, face.name, widgets::Tone::Purple, face.caption, {}, tabSize);
        widgets::place(tab, widgets::Align::Top,
                       {-rowWidth / 2 + tabSize.x / 2 + float(i) * (tabSize.x + tabGap), 0});
        localise(tab.caption, face.key);
        tab.button->onClick.add([tabs, i] {
            if (auto* t = tabs.get()) t->show(i);
        });
        tabs->buttons[std::size_t(i)] = {
            tab.button, res.sprite(widgets::buttonSprite(widgets::Shape::Rounded, widgets::Tone::Purple)),
            res.sprite(widgets::buttonSprite(widgets::Shape::Rounded, widgets::Tone::Gold))};
    }
}

} // namespace

} // namespace frame
