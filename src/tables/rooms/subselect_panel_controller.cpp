/*
 * Shows the rooms of one game and takes the player from a tapped room to its table. Each
 * activation resets the buttons, then gives titles, stakes and one click handler to as many as the
 * game has rooms. A tap passes the button's name, which is the room index, to `enter`; that stores
 * the chip set, checks the coins and starts the scene load. `handlers_` records each click
 * subscription so that the next layout or `HideSelf` can remove exactly those.
 */
#include "tables/rooms/subselect_panel_controller.h"

#include "commerce/analytics/flurry_manager.h"
#include "engine/timing/tween.h"
#include "engine/ui/button.h"
#include "frame/home_page_view_controller.h"
#include "frame/player_data.h"
#include "frame/switching/loading_handler.h"
#include "frame/switching/loading_page.h"
#include "frame/ui_switch_manager.h"
#include "tables/baccarat/bjl_bet_panel_setting.h"
#include "tables/common/coin_labels.h"
#include "tables/rooms/room_chip_sets.h"
#include "tables/roulette/bet_panel_setting.h"

#include <algorithm>
#include <charconv>

namespace tables {

using engine::Ref;

namespace {

// Both callbacks test the graphic again, since it may be destroyed while the fade is running.
void fade(const Ref<engine::Graphic>& graphic, float alpha, float seconds) {
    if (!graphic) return;
    engine::tween::to(
        graphic->node(), [graphic] { return graphic ? graphic->alpha() : 0.f; },
        [graphic](float a) {
            if (graphic) graphic->setAlpha(a);
        },
        alpha, seconds);
}

// Accepts only text that is a number to its last character: "3" gives 3, while "", "3a" and an
// overflowing number give -1. A negative result is refused by `roomChips`, so -1 needs no separate
// check.
int parseIndex(std::string_view text) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : -1;
}

} // namespace

// An empty `subSelectGame` leaves `type` as it was, so the picker shows its earlier game again.
void SubselectPanelController::onEnable() {
    if (auto switcher = frame::UISwitchManager::Instance(); switcher && !switcher->subSelectGame.empty())
        type = switcher->subSelectGame;
    if (backBtn) backBtn->setActive(true);
    // Hides the whole row first, because a game with fewer rooms would otherwise leave the other
    // game's last button visible.
    for (auto& button : buttons)
        if (button) button->setActive(false);
    if (sr) sr->setNormalizedPosition({0, sr->normalizedPosition().y});
    fade(mask, 0, fadeSeconds);
    LayoutButtonForGame(type);
}

void SubselectPanelController::LayoutButtonForGame(std::string_view game) {
    // Runs before the game is checked, so an unknown name also leaves no old handler behind.
    dropHandlers();
    const bool roulette = game == rooms::rouletteGame;
    if (!roulette && game != rooms::baccaratGame) return;
    const auto& titles = roulette ? Roulettes : Baccarats;
    // The local `rooms` does not hide the namespace: a name before `::` is looked up among
    // namespaces and types only.
    const std::size_t rooms = roulette ? rooms::rouletteRooms().size() : rooms::baccaratRooms().size();
    // The shortest list decides, so no index below runs past an end: baccarat has 4 titles, 4
    // rooms and 5 buttons, hence 4 are shown.
    const std::size_t shown = std::min({titles.size(), rooms, buttons.size()});
    for (std::size_t i = 0; i < shown; ++i) {
        auto& button = buttons[i];
        if (!button) continue;
        button->setActive(true);
        if (auto select = button->get<SelectButton>()) {
            if (select->level) select->level->setText(titles[i]);
            if (auto chips = rooms::roomChips(game, int(i)); chips && select->stakes)
                select->stakes->setText(buttonLabel(chips->front()) + " - " + buttonLabel(chips->back()));
        }
        // The name carries the room index to the click handler, which reads it back at tap time;
        // renaming the node would change the room it opens.
        button->setName(std::to_string(i));
        auto clickable = button->get<engine::Button>();
        if (!clickable) continue;
        Ref<SubselectPanelController> self(this);
        Ref<engine::Node> node = button;
        auto id = clickable->onClick.add([self, node, roulette] {
            if (!self || !node) return;
            if (roulette)
                self->SetRoulette(node->name());
            else
                self->SerBaccarat(node->name());
        });
        // Keeps the id beside the button because removal needs both.
        handlers_.push_back({button, id});
    }
}

void SubselectPanelController::SetRoulette(std::string_view index) {
    enter(rooms::rouletteGame, index);
}

void SubselectPanelController::SerBaccarat(std::string_view index) {
    enter(rooms::baccaratGame, index);
}

// An unknown room returns before anything changes. For a known one the chip set is stored first,
// so it is replaced even when the player then proves too poor to enter.
void SubselectPanelController::enter(std::string_view game, std::string_view index) {
    const auto chips = rooms::roomChips(game, parseIndex(index));
    if (!chips) return;
    const bool roulette = game == rooms::rouletteGame;
    // The copy checks no bounds: the target must have room for six chips in roulette and five in
    // baccarat.
    if (roulette)
        std::copy(chips->begin(), chips->end(), BetPanelSetting::BetButtonInfo().begin());
    else
        std::copy(chips->begin(), chips->end(), BJLBetPanelSetting::BetButtonInfo().begin());
    if (!rooms::canEnter(*chips, frame::PlayerData::Instance()->Money())) {
        if (NoMoneyPanel) NoMoneyPanel->setActive(true);
        return;
    }
    if (auto page = frame::findLoadingPage(world())) {
        // The destination and the cleared ready flag are set before the page is activated, so it
        // does not start with values from an earlier load.
        if (auto handler = page->get<frame::loadingHandler>()) {
            handler->destination = frame::loadingHandler::loadType::casino;
            handler->readyToLoadScene = false;
        }
        page->setAsLastSibling();
        page->setActive(true);
    }
    commerce::FlurryManager::FlurryLog(roulette ? "[Game]PlayRoulette" : "[Game]PlayBaccrart");
    frame::HomePageViewController::loadType = roulette ? frame::HomePageViewController::LoadGame::Roulette
                                                       : frame::HomePageViewController::LoadGame::Baccarat;
    // Loads by scene name, which for baccarat is spelled differently from the game name used to
    // find the chips.
    world().loadSceneAsync(std::string(roulette ? rooms::rouletteGame : rooms::baccaratScene));
}

void SubselectPanelController::HideSelf() {
    for (auto& button : buttons)
        if (button) button->setActive(false);
    fade(mask, 1, fadeSeconds);
    if (backBtn) backBtn->setActive(false);
    dropHandlers();
    owner().setActive(false);
}

// Removes subscriptions by id, so other listeners on the same button stay. A button destroyed in
// the meantime is skipped, and the list is emptied either way.
void SubselectPanelController::dropHandlers() {
    for (auto& handler : handlers_)
        if (handler.button)
            if (auto clickable = handler.button->get<engine::Button>()) clickable->onClick.remove(handler.id);
    handlers_.clear();
}

std::size_t SubselectPanelController::handlersOn(std::size_t button) const {
    // An index past the last button counts as having no handlers.
    if (button >= buttons.size()) return 0;
    return std::size_t(std::count_if(handlers_.begin(), handlers_.end(),
                                     [&](const Handler& h) { return h.button == buttons[button]; }));
}

} // namespace tables
