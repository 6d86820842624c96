/*
 * Loads the widget gallery as a scene and uses it as a player would, through screen taps. One test
 * counts the tappable nodes on each screen shape, the other opens a popup from a cover and closes
 * it again. The shared fixture also fails a test that asked for a missing resource.
 */
#include "engine/assets/resources.h"
#include "engine/ui/ui_system.h"
#include "support/screen_shapes.h"
#include "toolkit/widgets/gallery.h"
#include "toolkit/widgets/popup.h"
#include "widget_fixture.h"

using namespace engine;
using widgettest::WidgetTest;

namespace {

class Gallery : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Registered first, because the scene is then loaded by its name.
        toolkit::registerWidgetGallery(world);
        world.loadSceneNow(toolkit::widgetGalleryScene);
        steps(2);
    }
    Ref<Node> popupNode() {
        // Searches all roots, so it does not matter where a popup is attached. An empty reference
        // means none is open.
        for (auto& root : world.allRoots())
            if (auto p = root->getInChildren<widgets::Popup>()) return p->node();
        return {};
    }
};

} // namespace

TEST_F(Gallery, EveryControlIsTappableOnEveryScreenShape) {
    for (Vec2 screen : testsupport::screenShapes) {
        SCOPED_TRACE(screen.x);
        ui(world).setScreenSize(screen);
        // Gives the layout time to follow the new screen size before the count.
        steps(2);
        // Ten covers, BUY, SALE, the gear, four shortcuts and COLLECT, none covered by another.
        EXPECT_EQ(ui(world).tappableNodes().size(), 18u);
    }
}

TEST_F(Gallery, TappingACoverOpensItsPopupAndTheCloseButtonClosesIt) {
    auto cover = world.find("Canvas/CoverArea/Covers/PIRATE");
    ASSERT_TRUE(cover);
    tap(cover);
    auto shown = popupNode();
    ASSERT_TRUE(shown);
    seconds(0.5);
    auto title = shown->find("Frame/Ribbon/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->get<Text>()->text(), "PIRATE");
    tap(shown->find("Frame/Close"));
    // Closing takes a moment, so the popup is looked up again only after half a second.
    seconds(0.5);
    EXPECT_FALSE(popupNode());
}
