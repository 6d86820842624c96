/*
 * Checks the paytable from its data up to its pages: page numbering and layout, the texts and
 * pictures of the 21 machines, their translations, and the views a player pages through. Scene
 * types count from 1 and select a machine's folder, page count and texts, so the tests set
 * switcher->sceneType before they build a view. A view is then activated and stepped once before
 * anything is read from it. Tests that turn pages compare the sprite on show with page(), which
 * builds the expected path from the same folder.
 */
#include "engine/assets/resources.h"
#include "engine/render/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frame/game_test.h"
#include "frame/language_service.h"
#include "frame/paytable/machine_info_tabs.h"
#include "frame/paytable/paytable_page.h"
#include "frame/paytable/paytable_pages.h"
#include "frame/slot_scene_info.h"
#include "frame/sound/sound_manager.h"
#include "frame/ui_switch_manager.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace frame {
namespace {

class PaytableTest : public testsupport::GameTest {
protected:
    engine::Ref<UISwitchManager> switcher;
    engine::Ref<engine::Node> canvas;

    void SetUp() override {
        GameTest::SetUp();
        switcher = root->add<UISwitchManager>();
        canvas = world.createRoot("Canvas");
        canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
        // Registered before any test builds a page.
        registerPaytableTemplates(world);
    }
    engine::Resources& res() { return engine::resources(world); }
    // k counts from 1 and follows a fixed "/0", so page 3 is "/03" and page 10 would be "/010".
    engine::SpritePtr page(std::string_view scene, int k) {
        return res().sprite(paytableFolder(scene) + "/0" + std::to_string(k));
    }
    // The order matters: the scene type is chosen before the page is built, and the step after
    // activation gives the views a frame to fill themselves in before the caller looks.
    PaytablePageParts openPage(int sceneType, NewPaytableViewController::Machine machine) {
        switcher->sceneType = sceneType;
        auto parts = buildPaytablePage(canvas, {.machine = machine, .packageName = {}});
        parts.node->setActive(true);
        steps(1);
        return parts;
    }
};

TEST(PaytablePages, NumbersSitOneArrowWidthApartBetweenTheArrows) {
    struct Case {
        int pages;
        float arrowX;
        std::vector<float> numbers;
    };
    // The arrows sit at half of (pages + 1) widths from the centre, with the numbers one width
    // apart between them. For three pages of width 64 that is 4 * 64 / 2 = 128, and the numbers
    // fall at -128 + 64 = -64, then 0 and 64.
    for (const Case& c : std::vector<Case>{{1, 64, {0}}, {2, 96, {-32, 32}}, {3, 128, {-64, 0, 64}}}) {
        auto layout = layoutPageNumbers(c.pages, 64);
        EXPECT_FLOAT_EQ(layout.arrowX, c.arrowX) << c.pages;
        EXPECT_EQ(layout.numberX, c.numbers) << c.pages;
    }
}

TEST_F(PaytableTest, PageTenIsNamedZeroTen) {
    // The count is taken as given: ten entries come back although the folder has no pages, and
    // each failed lookup is recorded as a miss. That makes the misses a way to see which paths
    // were asked for.
    auto pages = countedPages(res(), "nowhere/0", 10);
    EXPECT_EQ(pages.size(), 10u);
    std::set<std::string> missed(res().misses().begin(), res().misses().end());
    EXPECT_TRUE(missed.count("nowhere/010"));
    EXPECT_TRUE(missed.count("nowhere/09"));
    EXPECT_FALSE(missed.count("nowhere/10"));
    // These misses were provoked on purpose, so none are left behind.
    res().clearMisses();
}

TEST_F(PaytableTest, EveryMachineShipsTheViewsItsTableNames) {
    const auto sheet = res().sprites(paytableButtonSheet);
    EXPECT_EQ(sheet.size(), 6u) << "three buttons and their pressed looks";
    auto texts = MachineInfoTexts::load(world);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->gamerule.size(), 21u);
    EXPECT_EQ(texts->gamefeature.size(), 21u);
    EXPECT_EQ(texts->gamefeatureTitle.size(), 21u);
    const std::regex inlineSprite(R"(<sprite name=([^>]+)>)");
    for (int type = 1; type <= 21; ++type) {
        switcher->sceneType = type;
        const auto scene = SlotSceneInfo::getSceneName();
        // The table holds the count as text, and std::stoi throws if it does not begin with a
        // number, which fails the test.
        const int count = std::stoi(SlotSceneInfo::getSceneValueForKey("numberOfPaytable"));
        EXPECT_GE(count, 1) << scene;
        // Probing looks at the files themselves, so a page missing from the run or an extra one
        // right after it makes this differ from the table's count.
        EXPECT_EQ(probedPages(res(), paytableFolder(scene) + "/0").size(), std::size_t(count))
            << scene << ": the folder holds exactly the pages the table counts";
        EXPECT_EQ(SlotSceneInfo::getSceneValueForKey("PaytableTexturePath"), paytableFolder(scene));
        EXPECT_EQ(res().sprites(SlotSceneInfo::getSceneValueForKey("buttonTexture")).size(), 6u);
        // Every picture a feature text shows is in its scene type's set.
        const std::string feature = InlineSpriteSet{featureSpriteFolder(type)}.resolve(
            MachineInfoTexts::entry(texts->gamefeature, type));
        for (std::sregex_iterator it(feature.begin(), feature.end(), inlineSprite), end; it != end; ++it)
            EXPECT_TRUE(res().exists((*it)[1].str())) << (*it)[1].str();
        EXPECT_FALSE(MachineInfoTexts::entry(texts->gamerule, type).empty());
        EXPECT_EQ(MachineInfoTexts::entry(texts->gamerule, type).find("<sprite"), std::string::npos)
            << "the rules view has no pictures";
    }
}

// What a translation must keep of its English text: its inline pictures, its paragraphs, and every
// number it gives (a pay, a count), whatever the decimal mark. A translation may add numbers the
// English spells out ("three" as 3).
struct Keeps {
    // A multiset, so a picture used twice in the English must appear twice in the translation. The
    // order of the pictures does not matter.
    std::multiset<std::string> sprites;
    int paragraphs = 1;
    std::multiset<std::string> numbers;

    explicit Keeps(const std::string& text) {
        // A number may hold one decimal mark, so "1,5" and "1.5" both end up as "1.5". A grouped
        // number is treated the same way: "1,000" becomes "1.000" whichever mark a language uses.
        static const std::regex sprite(R"(<sprite[^>]*>)"), number(R"(\d+(?:[.,]\d+)?)");
        for (std::sregex_iterator it(text.begin(), text.end(), sprite), end; it != end; ++it)
            sprites.insert(it->str());
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
            std::string n = it->str();
            std::replace(n.begin(), n.end(), ',', '.');
            numbers.insert(n);
        }
        // Each blank line adds a paragraph to the initial one. Moving on by two characters keeps
        // one break from being counted twice: three newlines in a row are one break, four are two.
        for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2))
            ++paragraphs;
    }
};

constexpr const char* translatedLanguages[] = {
    "French",     "German",  "Italian", "Japanese",          "Korean",
    "Portuguese", "Russian", "Spanish", "ChineseSimplified", "ChineseTraditional"};

TEST_F(PaytableTest, EveryRuleAndFeatureTextIsTranslatedKeepingItsPicturesAndNumbers) {
    auto texts = MachineInfoTexts::load(world);
    ASSERT_TRUE(texts);
    // A set, so a text shared by several machines is checked once per language. Feature titles are
    // not added, so the reverse check at the end of the loop accepts rules and feature texts alone
    // as keys.
    std::set<std::string> english(texts->gamerule.begin(), texts->gamerule.end());
    english.insert(texts->gamefeature.begin(), texts->gamefeature.end());
    auto& language = Language::LanguageService::Instance();
    for (const char* name : translatedLanguages) {
        language.Language(Language::LanguageInfo(name));
        const auto file = language.StringsByFile().find(MachineInfoTexts::translationFile);
        ASSERT_NE(file, language.StringsByFile().end()) << name;
        for (const auto& text : english) {
            const auto found = file->second.find(text);
            if (found == file->second.end()) {
                ADD_FAILURE() << name << " lacks: " << text;
                continue;
            }
            // Pictures and paragraphs must match exactly, but numbers only have to occur at least
            // as often as in the English. If the English has "3" twice, a translation with three
            // of them passes and one with a single "3" fails.
            const Keeps from(text), to(found->second);
            EXPECT_EQ(to.sprites, from.sprites) << name << ": " << found->second;
            EXPECT_EQ(to.paragraphs, from.paragraphs) << name << ": " << found->second;
            for (const auto& n : from.numbers)
                EXPECT_GE(to.numbers.count(n), from.numbers.count(n))
                    << name << " drops " << n << ": " << found->second;
        }
        // The reverse direction: a key that matches no current English text, for example after the
        // English was reworded, is reported here.
        for (const auto& [key, value] : file->second)
            EXPECT_TRUE(english.count(key)) << name << " translates a text no machine has: " << key;
    }
}

// The text as the label lays it out, shrunk to fit, with the fonts and pictures it is drawn with.
bool fitsItsBox(engine::Resources& res, const engine::Text& text) {
    // Works on a copy, so the label under test keeps its own style.
    auto style = text.style;
    // The label's own font goes first and the fallbacks follow in the order the resources list
    // them.
    std::vector<std::string> files{res.fontFile(text.font).string()};
    for (const auto& fallback : res.fallbackFonts())
        files.push_back(res.fontFile(fallback).string());
    style.fonts = engine::render::FontFamily::load(files);
    return engine::render::layoutText(text.text(), style, text.owner().rect(), 1,
                                      [&res](std::string_view name) { return res.sprite(name).get(); })
        .fits;
}

TEST_F(PaytableTest, AThreeReelMachinesRulesAndFeatureReadInThePlayersLanguageAndFitTheirPanes) {
    auto& language = Language::LanguageService::Instance();
    for (const char* name : {"English", "French", "German", "Italian", "Japanese", "Korean", "Portuguese",
                             "Russian", "Spanish", "ChineseSimplified", "ChineseTraditional"}) {
        language.Language(Language::LanguageInfo(name));
        // Scene types 10 to 21 are opened as three-reel machines here, so each language builds
        // twelve pages.
        for (int type = 10; type <= 21; ++type) {
            auto parts = openPage(type, NewPaytableViewController::Machine::ThreeReel);
            auto content = parts.node->find("Paytable/Frame/Content");
            ASSERT_TRUE(content);
            // Presses the tab's button directly, then steps once so the pane that was just shown
            // has its text before it is read.
            auto show = [&](const char* tab) {
                content->find(tab)->get<engine::Button>()->press();
                steps(1);
            };
            show("RulesTab");
            auto rules = content->find("RuleView")->get<SlotRuleViewController>()->RuleText;
            show("FeatureTab");
            auto feature = content->find("FeatureView")->get<SlotFeatureViewController>()->content;
            ASSERT_TRUE(rules && feature);
            const std::string where = std::string(name) + " " + std::to_string(type);
            if (std::string(name) == "Russian") {
                // The Russian stem for "reel" without an ending, so the inflected forms match as
                // well.
                EXPECT_NE(rules->text().find("барабан"), std::string::npos) << where << ": " << rules->text();
                const std::string& text = feature->text();
                // 0xD0 is the first byte of many Cyrillic letters in UTF-8, so finding it shows
                // that the feature text has Cyrillic in it and did not stay English.
                EXPECT_NE(text.find("\xD0"), std::string::npos) << where << ": " << text;
                auto count = [&text](const std::string& part) {
                    std::size_t n = 0;
                    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
                        ++n;
                    return n;
                };
                // The left side counts tags that point into this machine's folder and the right
                // side counts every sprite tag. They agree only if no tag was left unresolved or
                // leads to another folder.
                EXPECT_EQ(count("<sprite name=" + featureSpriteFolder(type) + "/"), count("<sprite"))
                    << where << ": the translated feature shows the machine's own pictures";
            }
            EXPECT_TRUE(fitsItsBox(res(), *rules)) << where << ": " << rules->text();
            EXPECT_TRUE(fitsItsBox(res(), *feature)) << where << ": " << feature->text();
            // The page is removed and a step run before the next one is built on the same canvas,
            // so pages do not pile up over the loops.
            parts.node->destroy();
            steps(1);
        }
    }
}

TEST(MachineInfoTexts, ParsingRefusesAnythingButThreeArraysOfTexts) {
    EXPECT_TRUE(
        MachineInfoTexts::parse(R"({"gamerule":["a"],"gamefeature":["b"],"gamefeatureTitle":["c"]})"));
    // One case for each way to be wrong: not JSON, a root that is not an object, a missing array,
    // and an element that is not a string.
    for (const char* bad : {"not json", "[]", R"({"gamerule":["a"],"gamefeature":["b"]})",
                            R"({"gamerule":["a"],"gamefeature":[1],"gamefeatureTitle":["c"]})"})
        EXPECT_FALSE(MachineInfoTexts::parse(bad)) << bad;
    // entry() counts from 1 like the scene types, so 2 gives the second text. Both 0 and a number
    // past the end give an empty text instead of failing.
    EXPECT_EQ(MachineInfoTexts::entry({"one", "two"}, 2), "two");
    EXPECT_EQ(MachineInfoTexts::entry({"one", "two"}, 3), "");
    EXPECT_EQ(MachineInfoTexts::entry({"one", "two"}, 0), "");
    // The folder is put in front of the name inside the quotes when there are any, and the text
    // around the tags is unchanged.
    EXPECT_EQ(InlineSpriteSet{"set/4"}.resolve("a <sprite name=wild> and <sprite name=\"bonus\">"),
              "a <sprite name=set/4/wild> and <sprite name=\"set/4/bonus\">");
}

TEST_F(PaytableTest, AClassicMachineProbesItsPagesAndTheNumbersTurnThem) {
    using Machine = NewPaytableViewController::Machine;
    auto parts = openPage(1, Machine::Classic);
    auto& view = *parts.view;
    ASSERT_EQ(view.allContentImage.size(), 3u);
    // Unlike countedPages(), the probe has to look one past the last page to find the end, and it
    // does so without leaving a miss.
    EXPECT_TRUE(res().misses().empty()) << "probing past the last page is not a miss";
    EXPECT_EQ(view.mainInfoImage->sprite, page("ocean world", 1));
    EXPECT_EQ(view.node()->parent(), parts.node) << "the view sits on a child of the page";

    // With three pages the arrows are (3 + 1) / 2 = 2 widths from the centre. The numbers then
    // fall at -w, 0 and w, the layout checked above with a width of 64.
    const float w = view.leftArrow->size().x;
    EXPECT_FLOAT_EQ(view.leftArrow->anchoredPosition().x, -2 * w);
    EXPECT_FLOAT_EQ(view.rightArrow->anchoredPosition().x, 2 * w);
    ASSERT_EQ(view.allButtonText.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The text sits inside its number's button, and it is the button, its parent, that is
        // positioned and carries the art.
        auto number = view.allButtonText[std::size_t(k)]->node()->parent();
        EXPECT_EQ(view.allButtonText[std::size_t(k)]->text(), std::to_string(k + 1));
        EXPECT_FLOAT_EQ(number->anchoredPosition().x, -2 * w + w * float(k + 1));
        EXPECT_FLOAT_EQ(number->anchoredPosition().y, NewPaytableViewController::numbersY);
    }

    // Number 3 leads straight to index 2: the labels count from 1 and currentPageIndex from 0.
    tap(view.allButtonText[2]->node());
    EXPECT_EQ(view.currentPageIndex, 2);
    EXPECT_EQ(view.mainInfoImage->sprite, page("ocean world", 3));
    EXPECT_EQ(view.allButtonText[2]->color(), view.highlightColor);
    EXPECT_EQ(view.allButtonText[0]->color(), view.normalColor);
    // The page shown stands out by its number's button as well as by its colour.
    auto art = [&](std::size_t k) {
        return view.allButtonText[k]->node()->parent()->get<engine::Image>()->sprite;
    };
    ASSERT_TRUE(view.highlightSprite && view.normalSprite);
    EXPECT_NE(view.highlightSprite, view.normalSprite);
    EXPECT_EQ(art(2), view.highlightSprite);
    EXPECT_EQ(art(0), view.normalSprite);
    EXPECT_EQ(art(1), view.normalSprite);
    tap(view.rightArrow);
    EXPECT_EQ(view.currentPageIndex, 2) << "no page after the last";
    // Three taps from index 2 go to 1, to 0 and then stay at 0, so the last one tests the lower
    // end.
    tap(view.leftArrow);
    tap(view.leftArrow);
    tap(view.leftArrow);
    EXPECT_EQ(view.currentPageIndex, 0) << "none before the first";
    EXPECT_EQ(view.allButtonText[0]->color(), view.highlightColor);
    EXPECT_EQ(art(0), view.highlightSprite);
    EXPECT_EQ(art(2), view.normalSprite);

    tap(parts.node->find("Paytable/Frame/Close"));
    EXPECT_FALSE(parts.node->activeSelf()) << "closing hides the whole page at once";
}

TEST_F(PaytableTest, AThreeReelMachineTakesItsCountFromTheTable) {
    auto parts = openPage(14, NewPaytableViewController::Machine::ThreeReel);
    ASSERT_EQ(parts.view->allContentImage.size(), 2u);
    EXPECT_EQ(parts.view->allContentImage[1], page("HotSeven", 2));
    // Turns the page by a direct call, so the arrow taps below start on the last of the two pages.
    parts.view->nextPage();
    EXPECT_EQ(parts.view->mainInfoImage->sprite, page("HotSeven", 2));

    // The arrows turn the pages with the paytable's scroll sound, also where no page is left.
    auto effects = SoundManager::Instance()->audioSourceEffect;
    // From page 2, Right has nowhere to go, the first Left turns to page 1 and the second has
    // nowhere to go. This covers both ends and one real turn.
    for (const char* arrow : {"Paytable/Right", "Paytable/Left", "Paytable/Left"}) {
        // Silenced before each tap, so isPlaying() can only be true because of that tap and not a
        // sound left from the one before.
        effects->stop();
        tap(parts.node->find(arrow));
        EXPECT_TRUE(effects->isPlaying()) << arrow;
        ASSERT_TRUE(effects->clip) << arrow;
        EXPECT_EQ(effects->clip->name(), "swipe") << arrow;
    }
    EXPECT_EQ(parts.view->mainInfoImage->sprite, page("HotSeven", 1));
}

TEST_F(PaytableTest, TypeNineWithoutPackagePagesKeepsItsBuiltInPages) {
    // The package is named but has no pages: the probe finds none and the built-in pages stay.
    switcher->sceneType = 9;
    auto parts = buildPaytablePage(
        canvas, {.machine = NewPaytableViewController::Machine::Classic, .packageName = "luckyandwinnie"});
    parts.node->setActive(true);
    steps(1);
    EXPECT_EQ(parts.view->allContentImage.size(), 3u);
    EXPECT_EQ(parts.view->mainInfoImage->sprite, page("luckyandwinnie", 1));
    // Looking for the package's pages is a probe too, so finding none must not count as a miss.
    EXPECT_TRUE(res().misses().empty());
}

TEST_F(PaytableTest, TheOlderViewTakesItsButtonsFromTheSheetAndItsPagesFromTheTable) {
    switcher->sceneType = 3;
    auto view = buildSlotPaytableView(canvas);
    view->node()->setActive(true);
    steps(1);
    const auto sheet = res().sprites(paytableButtonSheet);
    ASSERT_EQ(view->allbuttons.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
        // The sheet holds the three normal looks first and the pressed ones in the same order
        // after them, so button 1 uses sprites 1 and 4.
        EXPECT_EQ(view->allbuttons[j]->targetGraphic.as<engine::Image>()->sprite, sheet[j]);
        EXPECT_EQ(view->allbuttons[j]->look.pressedSprite, sheet[j + 3]);
    }
    // textureInfo is static, so it is shared by all views of this type and describes the machine
    // set up last.
    EXPECT_EQ(SlotPaytableView::textureInfo.numbersOfMainPaytable, 3);
    ASSERT_EQ(view->paytableSprites.size(), 3u);
    EXPECT_EQ(view->mainPaytable->sprite, page("pirate", 1));
    // Button 0 goes back, 1 goes forward and 2 closes. Going back from the first page stays at 0,
    // and three steps forward over three pages give 1, 2 and 2.
    tap(view->allbuttons[0]->node());
    EXPECT_EQ(view->currentIdx(), 0);
    tap(view->allbuttons[1]->node());
    tap(view->allbuttons[1]->node());
    tap(view->allbuttons[1]->node());
    EXPECT_EQ(view->currentIdx(), 2);
    EXPECT_EQ(view->mainPaytable->sprite, page("pirate", 3));
    tap(view->allbuttons[2]->node());
    EXPECT_FALSE(view->node()->activeSelf());
}

TEST_F(PaytableTest, TheRuleAndFeatureViewsShowTheirMachinesTexts) {
    switcher->sceneType = 13;
    auto feature = buildFeatureView(canvas, {560, 420});
    auto rules = buildRuleView(canvas, {500, 420});
    steps(1);
    auto texts = MachineInfoTexts::load(world);
    // The arrays count from 0 and the scene types from 1, so type 13 reads element 12.
    EXPECT_EQ(feature->title->text(), texts->gamefeatureTitle[12]);
    EXPECT_EQ(feature->content->text(),
              InlineSpriteSet{featureSpriteFolder(13)}.resolve(texts->gamefeature[12]));
    // Shows that the text really contains a picture and that its name was resolved. The comparison
    // above would also hold for a text with no pictures at all.
    EXPECT_NE(feature->content->text().find("<sprite name=frame/paytable/feature/13/"), std::string::npos);
    EXPECT_EQ(rules->RuleText->text(), texts->gamerule[12]);
}

TEST_F(PaytableTest, TheTabsShowTheRulesAndTheFeatureInThePicturesPlaceWithoutTheirPaging) {
    auto parts = openPage(14, NewPaytableViewController::Machine::ThreeReel);
    auto content = parts.node->find("Paytable/Frame/Content");
    ASSERT_TRUE(content);
    auto tabs = content->get<MachineInfoTabs>();
    ASSERT_TRUE(tabs);
    // The nodes are looked up once and kept through the test, because switching tabs only turns
    // them on and off.
    auto picture = parts.view->mainInfoImage->node();
    auto rules = content->find("RuleView");
    auto feature = content->find("FeatureView");
    auto numbers = parts.node->find("Paytable/pageNumber(Clone)");
    ASSERT_TRUE(rules && feature && numbers);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(rules->activeSelf());

    auto press = [&](const char* tab) { content->find(tab)->get<engine::Button>()->press(); };
    press("RulesTab");
    steps(1);
    // activeInHierarchy() also requires the parents to be active, so this shows that the pane can
    // really be seen. The panes that should be hidden are checked by their own switch.
    EXPECT_TRUE(rules->activeInHierarchy());
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(feature->activeSelf());
    EXPECT_FALSE(parts.view->leftArrow->activeSelf()) << "no pages to turn on the rules";
    EXPECT_FALSE(numbers->activeSelf());
    auto texts = MachineInfoTexts::load(world);
    // Scene type 14 reads element 13, as the arrays count from 0.
    EXPECT_EQ(rules->get<SlotRuleViewController>()->RuleText->text(), texts->gamerule[13]);

    press("FeatureTab");
    steps(1);
    EXPECT_TRUE(feature->activeInHierarchy());
    EXPECT_FALSE(rules->activeSelf());
    EXPECT_EQ(feature->get<SlotFeatureViewController>()->title->text(), texts->gamefeatureTitle[13]);

    // Closed on the feature, the page opens on its pictures again.
    parts.view->HideSelf();
    steps(1);
    parts.node->setActive(true);
    steps(1);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(feature->activeSelf());
    // The arrows and numbers were hidden for the tabs, so they have to come back with the pictures
    // or the pages could not be turned.
    EXPECT_TRUE(parts.view->rightArrow->activeSelf());
    EXPECT_TRUE(numbers->activeSelf());
}

} // namespace
} // namespace frame
