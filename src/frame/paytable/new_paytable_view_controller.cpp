/*
 * Fills a list of page pictures, lays out one numbered button per page between two arrows, and
 * swaps the shown picture as the player turns pages. Starting picks one of two ways to find the
 * pages, by machine kind, and both end in the same layout step, which needs the list filled first.
 * Arrows and number buttons all lead to one page-changing method, which keeps the index, the
 * picture and the highlight in step.
 */
#include "frame/paytable/new_paytable_view_controller.h"

#include "engine/ui/button.h"
#include "frame/paytable/paytable_pages.h"
#include "frame/popups/gui_view.h"
#include "frame/slot_scene_info.h"
#include "frame/ui_switch_manager.h"

#include <charconv>

namespace frame {

namespace {

// The one classic machine whose package brings pages of its own.
constexpr int packagePagesSceneType = 9;
constexpr float hideSeconds = 0.2f;

// The whole text must be one positive number: "5" gives 5, while "", "5 ", "-2" or a number too
// large for int give 0, which the caller treats as no pages.
int parseCount(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// Without a switcher this gives 0, which differs from packagePagesSceneType, so the classic
// paytable then keeps its folder's pages.
int currentSceneType() {
    auto switcher = UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

} // namespace

void NewPaytableViewController::onStart() {
    if (machine == Machine::Classic)
        showClassicPaytable();
    else
        show3X3Paytable();
}

void NewPaytableViewController::showClassicPaytable() {
    auto& res = engine::resources(world());
    const std::string folder = paytableFolder(SlotSceneInfo::getSceneName());
    allContentImage = probedPages(res, folder + "/0");
    if (currentSceneType() == packagePagesSceneType && !packageName.empty()) {
        // The prefix ends in 0 because the probe appends the page number: the first path tried is
        // packageName + "/paytable01". The folder's pages stay in place unless this finds at least
        // one.
        auto fromPackage = probedPages(res, packageName + "/paytable0");
        if (!fromPackage.empty()) allContentImage = std::move(fromPackage);
    }
    layout();
}

void NewPaytableViewController::show3X3Paytable() {
    auto& res = engine::resources(world());
    const std::string folder = paytableFolder(SlotSceneInfo::getSceneName());
    const int count = parseCount(SlotSceneInfo::getSceneValueForKey("numberOfPaytable"));
    allContentImage = countedPages(res, packageName.empty() ? folder + "/0" : packageName + "/0", count);
    layout();
}

void NewPaytableViewController::layout() {
    const int pages = int(allContentImage.size());
    const float arrowWidth = leftArrow ? leftArrow->size().x : 0;
    const PageNumberLayout places = layoutPageNumbers(pages, arrowWidth);
    if (leftArrow) leftArrow->setAnchoredPosition({-places.arrowX, numbersY});
    if (rightArrow) rightArrow->setAnchoredPosition({places.arrowX, numbersY});
    // Laying out again replaces the numbers of the last layout.
    for (const auto& number : numbers_)
        engine::destroy(number);
    // The three lists are emptied together, since highlighting walks them by index and would
    // otherwise still reach entries of the destroyed numbers.
    numbers_.clear();
    numberButtons_.clear();
    allButtonText.clear();
    auto& res = engine::resources(world());
    for (int k = 1; k <= pages; ++k) {
        auto number = res.instantiate(pageNumberTemplate, node());
        if (!number) continue;
        numbers_.push_back(number);
        number->setLocalScale(1);
        auto at = number->localPosition();
        number->setLocalPosition({0, 0, at.z});
        number->setAnchoredPosition({places.numberX[std::size_t(k - 1)], numbersY});
        auto label = number->getInChildren<engine::Text>(true);
        if (label) label->setText(std::to_string(k));
        // A missing label or button is stored as null rather than skipped, so the entries after it
        // don't shift; highlighting tests each one before use.
        allButtonText.push_back(label);
        auto button = number->getInChildren<engine::Button>(true);
        numberButtons_.push_back(button);
        if (button) {
            engine::Ref<NewPaytableViewController> self(this);
            button->onClick.add([self, k] {
                // Numbers count from 1 and pages from 0, so number 3 opens index 2. The view is
                // looked up at each click, and the click does nothing when it is gone.
                if (auto* view = self.get()) view->changeToPage(k - 1);
            });
        }
    }
    // With no pages, the picture and the index stay as they were.
    if (pages > 0) changeToPage(0);
}

void NewPaytableViewController::changeToPage(int target) {
    // Returning before anything is changed keeps index, highlight and picture on the same page
    // when the target is out of range.
    if (target < 0 || target >= int(allContentImage.size())) return;
    currentPageIndex = target;
    highlightTargetButton(target);
    if (mainInfoImage) mainInfoImage->sprite = allContentImage[std::size_t(target)];
}

void NewPaytableViewController::highlightTargetButton(int target) {
    for (std::size_t i = 0; i < allButtonText.size(); ++i)
        if (auto& label = allButtonText[i]) label->setColor(int(i) == target ? highlightColor : normalColor);
    for (std::size_t i = 0; i < numberButtons_.size(); ++i) {
        const auto& art = int(i) == target ? highlightSprite : normalSprite;
        if (auto& button = numberButtons_[i]; button && art) button->setNormalSprite(art);
    }
}

void NewPaytableViewController::nextPage() {
    if (currentPageIndex + 1 < int(allContentImage.size())) changeToPage(currentPageIndex + 1);
}

void NewPaytableViewController::previousPage() {
    if (currentPageIndex > 0) changeToPage(currentPageIndex - 1);
}

void NewPaytableViewController::HideSelf() {
    // This view sits on a child of the page, so hiding its own node would leave the rest of the
    // page up. A selfRect that is already set is kept.
    if (!selfRect) selfRect = node()->parent();
    GUIView::HideExistedView(selfRect, hideSeconds, true, true);
}

} // namespace frame
