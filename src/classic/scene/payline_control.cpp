/*
 * Shows the won lines after a spin, first all together and then one at a time, through a display
 * chosen by scene type. The display is made at start, so its maker must be registered before
 * onStart runs. Both phases work from newWonLineIndex: it is turned into rows and cells for the
 * display, and the cycle walks over it until StopShowEachLine empties it.
 */
#include "classic/scene/payline_control.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "frame/ui_switch_manager.h"

namespace classic {

namespace {

constexpr const char* paylinePanelPath = "Canvas/SloViewObject/paylinePanel";

// Without a switcher the type is 0, which styleForSceneType maps to Particle.
int sceneType() {
    auto switcher = frame::UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

} // namespace

std::vector<std::pair<PaylineControl::DisplayStyle, PaylineControl::DisplayMaker>>& PaylineControl::makers() {
    // A function-local static is built on first use, so displays can register during static
    // initialisation in any order.
    static std::vector<std::pair<DisplayStyle, DisplayMaker>> registered;
    return registered;
}

PaylineControl::DisplayStyle PaylineControl::styleForSceneType(int type) {
    if (type == 3 || type == 5 || type == 8) return DisplayStyle::Oval;
    if (type == 9) return DisplayStyle::Pipe;
    return DisplayStyle::Particle;
}

void PaylineControl::registerDisplay(DisplayStyle style, DisplayMaker maker) {
    auto& all = makers();
    // Registering a style again replaces its earlier maker, which keeps one entry per style.
    std::erase_if(all, [style](const auto& entry) { return entry.first == style; });
    all.emplace_back(style, std::move(maker));
}

void PaylineControl::onStart() {
    SetPayLineAnimation();
}

void PaylineControl::SetPayLineAnimation() {
    auto panel = world().find(paylinePanelPath);
    if (!panel) return;
    const auto style = styleForSceneType(sceneType());
    for (auto& [registered, maker] : makers())
        if (registered == style && maker) paylineAnimation = maker(panel);
    if (!paylineAnimation) return;
    // Without a SymbolManager the display keeps the window size it already has.
    if (auto symbols = SymbolManager::Instance())
        paylineAnimation->SetWindowInfo(symbols->tables.windowHeight, symbols->tables.windowWidth);
}

WonPaylines PaylineControl::wonPaylines() const {
    WonPaylines lines;
    auto symbols = SymbolManager::Instance();
    if (!symbols) return lines;
    for (int index : newWonLineIndex)
        if (index >= 0 && index < int(symbols->tables.paylines.size()))
            lines.push_back(symbols->tables.paylines[std::size_t(index)]);
    return lines;
}

WonTiles PaylineControl::wonTiles() const {
    WonTiles tiles;
    if (!Slot) return tiles;
    const auto& won = Slot->slotResultInfo.winTilesDictionart;
    for (int index : newWonLineIndex) {
        auto found = won.find(index);
        // A line without recorded cells still gets an empty entry, so positions match
        // newWonLineIndex.
        tiles.push_back(found != won.end() ? found->second : std::vector<Cell>{});
    }
    return tiles;
}

void PaylineControl::showPayline() {
    if (paylineAnimation) paylineAnimation->presentAllLines(wonPaylines(), wonTiles());
}

void PaylineControl::cleanWonlines() {
    if (paylineAnimation) paylineAnimation->HideAllPaylines();
}

void PaylineControl::showEachLine() {
    // The per-line displays must exist before the cycle starts, since showEach addresses them by
    // position.
    if (paylineAnimation) paylineAnimation->prepareEachLine(wonPaylines(), wonTiles());
    keepShowing = true;
    run(showEach(0));
}

engine::Routine PaylineControl::showEach(int from) {
    // The cycle reads the list afresh each line, so a list emptied by the next spin ends it.
    for (int i = from; i < int(newWonLineIndex.size()); ++i) {
        if (paylineAnimation) {
            paylineAnimation->beforeEachLine();
            paylineAnimation->ShowSinglePaylineAt(i);
        }
        const int line = newWonLineIndex[std::size_t(i)];
        auto handler = GameHandler::Instance();
        auto machine = handler ? handler->SlotMachine() : engine::Ref<slotMachine>();
        std::int64_t win = 0;
        if (machine && line >= 0 && line < int(machine->slotResultInfo.eachPaylineWinMoney.size()))
            win = machine->slotResultInfo.eachPaylineWinMoney[std::size_t(line)];
        if (auto hub = Slot3x5FGameEventHandler::Instance()) hub->ChangeWinLine(line + 1, win);
        co_await engine::wait(eachLineSeconds);
        // After the last line a new routine starts over and this one ends: with three lines, i = 2
        // gives 3 == 3. An emptied list has size 0, which cannot equal i + 1, so nothing restarts.
        if (int(newWonLineIndex.size()) == i + 1) run(showEach(0));
    }
}

void PaylineControl::StopShowEachLine() {
    newWonLineIndex.clear();
    keepShowing = false;
    if (eachWinLine) eachWinLine->setActive(false);
    stopAllRoutines();
}

// Toggles the node every quarter second, so a full blink takes half a second.
engine::Routine PaylineControl::shanshuo() {
    while (keepShowing) {
        if (eachWinLine) eachWinLine->setActive(!eachWinLine->activeSelf());
        co_await engine::wait(0.25f);
    }
}

void PaylineControl::destoryShowPayline() {
    for (auto& node : presentedLines)
        if (node) engine::destroy(node);
    presentedLines.clear();
}

} // namespace classic
