#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace frame {

// The paged paytable of a machine's information page: full-screen pictures turned with the arrows
// or with numbered buttons between them. It sits on a child of the page, and hiding it hides the
// page.
//
// When it starts it finds its pages. A classic machine probes its folder
// "游戏界面/paytable/<sceneName>/01", "02", ... up to the first gap; for scene type 9 the pages of
// the machine's open package ("paytable01", ...) take their place when it has at least one. A
// three-reel machine takes the page count from the scene table's "numberOfPaytable", and its pages
// from its package ("01", ...) when the machine runs from one. Then it puts one number per page
// between the arrows and shows the first page.
class NewPaytableViewController : public engine::Component {
public:
    // Which kind of machine the page belongs to: the screen that places the page says so.
    enum class Machine { ThreeReel, Classic };

    engine::Ref<engine::Image> mainInfoImage;
    int currentPageIndex = 0;
    std::vector<engine::Ref<engine::Text>> allButtonText;
    engine::Color highlightColor{1, 0.84f, 0.29f, 1};
    engine::Color normalColor{1, 1, 1, 0.75f};
    // The art of the current page's number button and of the others, so the page shown stands out
    // by more than its colour; a button keeps its own art while these are empty.
    engine::SpritePtr highlightSprite;
    engine::SpritePtr normalSprite;
    std::vector<engine::SpritePtr> allContentImage;
    // The left arrow's width is the spacing of the numbers.
    engine::Ref<engine::Node> leftArrow;
    engine::Ref<engine::Node> rightArrow;
    // A button with a text label in its children, anchored where the numbers' row is measured from.
    std::string pageNumberTemplate;
    // The page (the parent of this view), found on the first hide.
    engine::Ref<engine::Node> selfRect;

    Machine machine = Machine::ThreeReel;
    // The open asset package of the machine, when it runs from one; empty otherwise.
    std::string packageName;

    // The numbers' row, above the bottom of the view.
    static constexpr float numbersY = 55;

    void changeToPage(int target);
    void nextPage();
    void previousPage();
    // Hides the page at once.
    void HideSelf();
    // Finds the pages of a three-reel machine, lays them out and shows the first.
    void show3X3Paytable();
    // The same for a classic machine.
    void showClassicPaytable();
    void highlightTargetButton(int target);

protected:
    void onStart() override;

private:
    void layout();

    std::vector<engine::Ref<engine::Node>> numbers_;
    std::vector<engine::Ref<engine::Button>> numberButtons_;
};

} // namespace frame
