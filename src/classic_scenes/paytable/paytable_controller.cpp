/*
 * Three components drive the paytable. One toggles the sheet and its place among its siblings, one
 * keeps currentPage and brings panels and arrow buttons in line with it, and one fills icons from
 * the scene's sprite list. The last two share a two-page switch that works from its index alone
 * and stores nothing.
 */
#include "classic_scenes/paytable/paytable_controller.h"

#include "classic/config/symbol_manager.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/state/slot_state.h"
#include "engine/scene/world.h"

namespace classic {

namespace {

// The two-page switch shared by both paged panels.
void switchTwoPages(const std::vector<engine::Ref<engine::Button>>& buttons,
                    const std::vector<engine::Ref<engine::Node>>& panels, int index) {
    // Index 0 hides button 0, shows button 1 and puts panel 0 on view; an index other than 0 or 1,
    // or a short list, changes nothing.
    if (index < 0 || index > 1 || buttons.size() < 2 || panels.size() < 2) return;
    const auto shown = static_cast<std::size_t>(index);
    const auto other = 1 - shown;
    if (buttons[other]) buttons[other]->node()->setActive(true);
    if (buttons[shown]) buttons[shown]->node()->setActive(false);
    if (panels[other]) panels[other]->setActive(false);
    if (panels[shown]) panels[shown]->setActive(true);
}

} // namespace

void PaytableController::openPaytable(engine::Ref<engine::Node> pt) {
    if (!pt) return;
    const bool show = !pt->activeSelf();
    // Only a machine at rest opens the sheet, but the sheet always closes: auto spin armed just
    // before it opened goes on under it, and the sheet covers the spin button that would stop it.
    auto state = SlotState::getInstance();
    if (show && state && state->State() != SlotState::Normal) return;
    pt->setActive(show);
    if (show)
        pt->setAsLastSibling();
    else
        pt->setAsFirstSibling();
}

void PaytableViewCotroller::onStart() {
    currentPage = 0;
    for (std::size_t k = 0; k < panels.size(); ++k)
        if (panels[k]) panels[k]->setActive(k == 0);
    updateButtons();
}

void PaytableViewCotroller::showPage(bool next) {
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping round,
    // and neither branch moves the page.
    const int last = static_cast<int>(panels.size()) - 1;
    if (next && currentPage < last)
        ++currentPage;
    else if (!next && currentPage > 0)
        --currentPage;
    for (std::size_t k = 0; k < panels.size(); ++k)
        if (panels[k]) panels[k]->setActive(static_cast<int>(k) == currentPage);
    updateButtons();
}

// An int argument picks this overload, so showPage(1) means panel 1, not a step forward;
// currentPage stays as it was.
void PaytableViewCotroller::showPage(int index) {
    switchTwoPages(buttons, panels, index);
}

void PaytableViewCotroller::updateButtons() {
    const int last = static_cast<int>(panels.size()) - 1;
    if (!buttons.empty() && buttons[0]) buttons[0]->setInteractable(currentPage > 0);
    if (buttons.size() > 1 && buttons[1]) buttons[1]->setInteractable(currentPage < last);
}

void PaytableViewCotroller::loadView() {
    auto symbols = SymbolManager::Instance();
    if (!targetTransform || !symbolRowTemplate || !symbols || !symbols->loaded()) return;
    // Rows are only ever added, so a second call would put a second set after the first.
    for (const auto& symbol : symbols->tables.Symbols)
        if (auto row = symbolRowTemplate(targetTransform)) {
            row->node()->setLocalScale(1.f);
            row->updateViewForSymbol(symbol);
        }
}

void ptController::onStart() {
    auto info = SceneInfoManager::Instance();
    // Icons past the end of iconSprite keep the sprite they have.
    for (std::size_t k = 0; k < shownIcons.size(); ++k)
        if (shownIcons[k] && info && k < info->iconSprite.size()) shownIcons[k]->sprite = info->iconSprite[k];
}

void ptController::showPage(int index) {
    switchTwoPages(buttons, panels, index);
}

} // namespace classic
