/*
 * Plugs the machine into the engine: its role classes go into the role tables under one scene
 * name, and two builder functions become templates under the paths their users declare. The
 * builders make nodes in code instead of loading them, and hand back nodes that the bonus and
 * payline classes then drive.
 */
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_theme.h"

#include "engine/assets/resources.h"
#include "frame/language_text.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_appearence.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_bonus_fsm_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_line_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_payline_symbol_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_settle.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_slot_line_view.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_slot_tile_view.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_symbol_entity_manager.h"
#include "reels3_themes_bonus/triple_double_heart/triple_double_heart_tile_manager.h"
#include "toolkit/numbers/gui_image_text.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/widget.h"

#include <string>

namespace reels3::triple_double_heart {

namespace {

constexpr const char* art = "machines/triple_double_heart/";

// The plaque that counts the free spins left: a pink plaque with its title and a two-digit counter in
// gold digits. It rests on the bottom bar's left end, over the bet controls, which a series does not
// use; out of a series it waits below the screen.
engine::Ref<engine::Node> buildFreeSpinBar(engine::Ref<engine::Node> parent) {
    auto bar = widgets::image(parent, "freespin-bar", std::string(art) + "freespin_bar", {400, 114});
    // The plaque covers other controls, so it takes no pointer hits of its own; the title is
    // treated the same way.
    bar->raycastTarget = false;
    auto node = bar->node();
    // Anchored to the parent's bottom-left corner with the pivot at the bottom centre: an anchored
    // x places the middle of the bar, and an anchored y its lower edge.
    node->setAnchors({0, 0}, {0, 0});
    node->setPivot({0.5f, 0});
    auto title = widgets::displayText(node, "Title", "FREE SPINS", {220, 52}, widgets::goldText());
    title->raycastTarget = false;
    title->owner().setAnchoredPosition({-66, 4});
    // The shown title comes from the language file by key; the literal above is just the text the
    // widget is built with.
    auto localizer = title->node()->add<frame::Language::LanguageText>();
    localizer->File = "bonus_machines";
    localizer->Key = "free_spins";
    auto count = toolkit::buildImageTextRow(node, "Count",
                                            {.digits = 3,
                                             .separators = 0,
                                             .digitSize = {42, 57},
                                             .mode = toolkit::GUIImageText::DisplayMode::noComma});
    count->owner().setAnchoredPosition({122, 4});
    count->ShowNumber(0);
    return node;
}

// The five payline pictures over the reels, named "1" to "5" and hidden until a won payline shows.
engine::Ref<engine::Node> buildPaylines(engine::Ref<engine::Node> parent) {
    auto lines = parent->addChild("Paylines");
    // Anchors on opposite corners with a zero size delta stretch the layer over its whole parent,
    // whatever the parent's size.
    lines->setAnchorMin({0, 0});
    lines->setAnchorMax({1, 1});
    lines->setSizeDelta({0, 0});
    // The number is both the node's name and the picture's suffix, so 3 gives node "3" with
    // picture "payline3". The upper bound has to stay equal to maxPaylines, or an accepted payline
    // would have no picture.
    for (int k = 1; k <= 5; ++k) {
        auto image = widgets::image(lines, std::to_string(k),
                                    std::string(art) + "payline" + std::to_string(k), {980, 500});
        image->raycastTarget = false;
        // Disables the image alone; the node itself is not deactivated.
        image->setEnabled(false);
    }
    return lines;
}

} // namespace

// Each class goes into the table of the base role it fills, and the key is the same sceneName that
// the settle class reads its machine file by. A role filed under another name would not be found
// together with the rest.
void addTripleDoubleHeartRoles() {
    SymbolEntityManager::themes().add<TripleDoubleHeartSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<TripleDoubleHeartLineManager>(sceneName);
    SlotLineView::themes().add<TripleDoubleHeartSlotLineView>(sceneName);
    SlotTileManager::themes().add<TripleDoubleHeartTileManager>(sceneName);
    SlotTileView::themes().add<TripleDoubleHeartSlotTileView>(sceneName);
    BonusFSMManager::themes().add<TripleDoubleHeartBonusFSMManager>(sceneName);
    SlotPaylineSymbolFactory::themes().add<TripleDoubleHeartPaylineSymbolManager>(sceneName);
    SettleFSMManager::themes().add<TripleDoubleHeartSettleFSMManager>(sceneName);
    SceneViewAppearence::themes().add<TripleDoubleHeartAppearence>(sceneName);
}

void registerTripleDoubleHeartTemplates(engine::World& world) {
    auto& resources = engine::resources(world);
    // The paths are constants of the classes that use the templates, so a path is changed in one
    // place.
    resources.registerTemplate(TripleDoubleHeartBonusFSMManager::freespinBarPath, buildFreeSpinBar);
    resources.registerTemplate(TripleDoubleHeartPaylineSymbolManager::paylinesPath, buildPaylines);
}

} // namespace reels3::triple_double_heart
