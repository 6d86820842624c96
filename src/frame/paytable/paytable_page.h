#pragma once

#include "engine/scene/world.h"
#include "frame/paytable/machine_info_views.h"
#include "frame/paytable/new_paytable_view_controller.h"
#include "frame/paytable/slot_paytable_view.h"

#include <string>

namespace frame {

// The page-number button the paged paytable puts between its arrows.
inline constexpr const char* paytablePageNumberTemplate = "prefab/paytable/pageNumber";
// The sheet of the older view's buttons, and the folder of each scene type's inline pictures.
inline constexpr const char* paytableButtonSheet = "游戏界面/paytable/buttons";
std::string featureSpriteFolder(int sceneType);

// Registers the templates the paytable views instantiate.
void registerPaytableTemplates(engine::World& world);

struct PaytablePageOptions {
    NewPaytableViewController::Machine machine = NewPaytableViewController::Machine::ThreeReel;
    // The machine's open asset package, when it runs from one.
    std::string packageName;
};

// A machine's paytable page, built inactive under a canvas as "PaytablePage": a dimmed sheet that
// takes every tap and, on its child "Paytable", the paged view with its picture, the arrows, the page
// numbers and a close button. Show it with GUIView::DisplayExistedView; the view finds its pages
// when it first starts, so place it once the machine's scene type is set.
struct PaytablePageParts {
    engine::Ref<engine::Node> node;
    engine::Ref<NewPaytableViewController> view;
};
PaytablePageParts buildPaytablePage(engine::Ref<engine::Node> canvas, PaytablePageOptions options = {});

// The older paytable view, built inactive under a canvas as "SlotPaytableView": the picture, the
// two arrows and the back button, whose looks come from the scene table's sheet.
engine::Ref<SlotPaytableView> buildSlotPaytableView(engine::Ref<engine::Node> canvas);

// The rules and the feature description of the current machine, each a deep panel of `size` under
// the parent.
engine::Ref<SlotRuleViewController> buildRuleView(engine::Ref<engine::Node> parent, engine::Vec2 size);
engine::Ref<SlotFeatureViewController> buildFeatureView(engine::Ref<engine::Node> parent, engine::Vec2 size);

} // namespace frame
