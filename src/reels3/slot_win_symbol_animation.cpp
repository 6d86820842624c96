/*
 * Shows the winning paylines of a result one after another until the next spin.
 * StartAnimationForResult maps the result's cells to tiles, lists the lines that have something to
 * show and starts a repeating tick; each tick resets the tiles and animates one line. The
 * presenter, a SlotPaylineSymbolFactory, finds the tiles and gets a call for each cell on or off
 * the line, while the animation itself goes through the tile's own manager.
 */
#include "reels3/slot_win_symbol_animation.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

namespace reels3 {
namespace {
engine::Ref<SlotPaylineSymbolFactory>& basePresenter() {
    static engine::Ref<SlotPaylineSymbolFactory> cached;
    return cached;
}
engine::Ref<SlotWinSymbolAnimation>& baseAnimation() {
    static engine::Ref<SlotWinSymbolAnimation> cached;
    return cached;
}
} // namespace

SceneRoleTable<SlotPaylineSymbolFactory>& SlotPaylineSymbolFactory::themes() {
    static SceneRoleTable<SlotPaylineSymbolFactory> table;
    return table;
}

engine::Ref<SlotPaylineSymbolFactory> SlotPaylineSymbolFactory::ManagerForScene(std::string_view sceneName) {
    // A scene with a theme entry gets whatever that entry returns, even an empty reference; the
    // base presenter serves only scenes without an entry.
    if (themes().has(sceneName)) return themes().forScene(sceneName);
    return sceneDefault(basePresenter(), rootName);
}

ResultTiles SlotPaylineSymbolFactory::GetResultTiles(const GUISlotResult& result) {
    // Every cell starts empty and stays so when the machine, a reel or a full column is missing,
    // so callers must test each tile.
    ResultTiles tiles{};
    auto machine = GUISlotMachine::Instance();
    if (!machine || !machine->sceneSymbolManager) return tiles;
    const int ghost = machine->sceneSymbolManager->ghostIdx;
    for (std::size_t r = 0; r < 3 && r < machine->AllLines.size() && r < result.raw_outcome_matrix.size();
         ++r) {
        const auto& line = machine->AllLines[r];
        const auto& column = result.raw_outcome_matrix[r];
        if (line && column.size() >= 3) ReelResultTiles(*line, column, ghost, tiles[r]);
    }
    return tiles;
}

void SlotPaylineSymbolFactory::ReelResultTiles(const SlotLine& line, const std::vector<int>& column,
                                               int ghost, std::array<engine::Ref<SlotTile>, 3>& rows) {
    if (line.tiles.size() < 2) return;
    const auto last = line.tiles.size() - 1;
    // Row 1 is the centre. On a ghost the last two tiles straddle it and stand for rows 0 and 2;
    // with two tiles these are tiles 0 and 1. On a real symbol only tile 1 is mapped, and the
    // outer rows stay empty.
    if (column[1] == ghost) {
        rows[0] = line.tiles[last - 1];
        rows[2] = line.tiles[last];
    } else {
        rows[1] = line.tiles[1];
    }
}

SceneRoleTable<SlotWinSymbolAnimation>& SlotWinSymbolAnimation::themes() {
    static SceneRoleTable<SlotWinSymbolAnimation> table;
    return table;
}

engine::Ref<SlotWinSymbolAnimation>
SlotWinSymbolAnimation::SymbolWinAnimationForScene(std::string_view sceneName) {
    if (themes().has(sceneName)) return themes().forScene(sceneName);
    return Instance();
}

engine::Ref<SlotWinSymbolAnimation> SlotWinSymbolAnimation::Instance() {
    auto& cached = baseAnimation();
    if (cached) return cached;
    auto made = sceneDefault(cached, rootName);
    if (made) {
        auto machine = GUISlotMachine::Instance();
        // The presenter is chosen here as soon as the component is made; onStart looks one up only
        // if it is still unset, as for a theme's component.
        made->currentPaylineSymbolManager =
            SlotPaylineSymbolFactory::ManagerForScene(machine ? machine->SlotScene() : std::string());
    }
    return made;
}

void SlotWinSymbolAnimation::onStart() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &SlotWinSymbolAnimation::stopForSpin);
    if (auto machine = GUISlotMachine::Instance(); machine && machine->sceneSymbolManager)
        paylines = machine->sceneSymbolManager->paylines;
    if (!currentPaylineSymbolManager) {
        auto machine = GUISlotMachine::Instance();
        currentPaylineSymbolManager =
            SlotPaylineSymbolFactory::ManagerForScene(machine ? machine->SlotScene() : std::string());
    }
}

void SlotWinSymbolAnimation::onDestroy() {
    // Takes back the subscription made in onStart, so the hub does not call a destroyed component.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &SlotWinSymbolAnimation::stopForSpin);
}

void SlotWinSymbolAnimation::StartAnimationForResult(const GUISlotResult& result) {
    if (currentPaylineSymbolManager) resultTiles = currentPaylineSymbolManager->GetResultTiles(result);
    symbolHitMatrixs = result.symbolHitMatrix;
    resultHitLineIdx.clear();
    for (std::size_t i = 0; i < symbolHitMatrixs.size() && i < paylines.size(); ++i) {
        for (std::size_t j = 0; j < 3 && j < paylines[i].size(); ++j) {
            const int row = paylines[i][j];
            // A line is listed if at least one of its hit cells has a tile, and the break lists it
            // once. Payline 1, 1, 1 with ghosts in all three centres has no tile to animate and is
            // left out, so no tick is spent on it.
            if (symbolHitMatrixs[i][j] && row >= 0 && row < 3 && resultTiles[j][std::size_t(row)]) {
                resultHitLineIdx.push_back(int(i));
                break;
            }
        }
    }
    currentPaylineIdx = 0;
    CanRepeatAnimation = true;
    // The old timer goes first, or two would advance the same index. The first line is shown at
    // once and the next one after `tickSeconds`.
    cancelInvoke();
    RepeatAnimation();
    invokeRepeating("RepeatAnimation", tickSeconds, tickSeconds, &SlotWinSymbolAnimation::RepeatAnimation);
}

void SlotWinSymbolAnimation::RepeatAnimation() {
    if (!CanRepeatAnimation || resultHitLineIdx.empty()) return;
    if (currentPaylineIdx >= int(resultHitLineIdx.size())) currentPaylineIdx = 0;
    // All mapped tiles are reset before the new line is drawn, because paylines can share a cell;
    // resetting afterwards would cancel an animation just started.
    for (auto& column : resultTiles)
        for (auto& tile : column) {
            if (!tile) continue;
            if (tile->viewController) tile->viewController->CancelAnimateTile();
            if (currentPaylineSymbolManager) currentPaylineSymbolManager->HandleSymbolNotAtPayline(*tile);
        }
    const int line = resultHitLineIdx[std::size_t(currentPaylineIdx)];
    bool animated = false;
    for (std::size_t j = 0; j < 3; ++j) {
        const int row = paylines[std::size_t(line)][j];
        if (!symbolHitMatrixs[std::size_t(line)][j] || row < 0 || row > 2) continue;
        auto& tile = resultTiles[j][std::size_t(row)];
        if (!tile) continue;
        animateTileOnPayline(*tile, j, row);
        if (currentPaylineSymbolManager) currentPaylineSymbolManager->HandleSymbolAtPayline(*tile);
        animated = true;
    }
    // The presenter is told of the line by its payline number, not its place in the hit list, and
    // only if at least one tile was animated.
    if (animated && currentPaylineSymbolManager) currentPaylineSymbolManager->HandlePaylineDisplay(line);
    ++currentPaylineIdx;
}

void SlotWinSymbolAnimation::animateTileOnPayline(SlotTile& tile, std::size_t /*reel*/, int /*row*/) {
    if (tile.sceneTileManager) tile.sceneTileManager->SymbolAnimation(tile);
}

void SlotWinSymbolAnimation::StopAnimation() {
    // With the flag down, a direct call to RepeatAnimation does nothing either. `resultTiles`
    // still holds the last result, which lets the presenter restore those tiles.
    CanRepeatAnimation = false;
    cancelInvoke();
    if (currentPaylineSymbolManager) {
        currentPaylineSymbolManager->ResetPayline();
        currentPaylineSymbolManager->ResetTiles(resultTiles);
    }
}

} // namespace reels3
