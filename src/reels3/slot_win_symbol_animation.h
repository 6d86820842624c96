#pragma once

#include "reels3/gui_slot_result.h"
#include "reels3/scene_role_factory.h"
#include "reels3/slot_tile.h"

#include <array>
#include <string_view>
#include <vector>

namespace reels3 {

class SlotLine;

// The tiles that show a settled window: [reel][row], empty where a cell shows no symbol.
using ResultTiles = std::array<std::array<engine::Ref<SlotTile>, 3>, 3>;

// How a machine draws its won paylines while the win symbol animation cycles through them. One per
// machine scene on "Canvas": the base draws nothing, so only the tiles' own win animation shows;
// a theme derives through `SceneRoleFactory<Theme, SlotPaylineSymbolFactory>` and adds itself to
// `themes()`.
class SlotPaylineSymbolFactory : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    // The scene's theme presenter, else the engine's own.
    static engine::Ref<SlotPaylineSymbolFactory> ManagerForScene(std::string_view sceneName);
    static SceneRoleTable<SlotPaylineSymbolFactory>& themes();

    // The tiles of every reel that settled with a full column, each found by ReelResultTiles.
    ResultTiles GetResultTiles(const GUISlotResult& result);
    // One reel's tiles, [row], for its settled column (at least three entries). A reel resting on a
    // ghost shows its top and bottom rows with its last two tiles; a reel resting on a symbol shows
    // only the centre row, with tile 1.
    virtual void ReelResultTiles(const SlotLine& line, const std::vector<int>& column, int ghost,
                                 std::array<engine::Ref<SlotTile>, 3>& rows);
    // Draws payline `lineIdx`, after its symbols were animated.
    virtual void HandlePaylineDisplay(int /*lineIdx*/) {}
    virtual void HandleSymbolAtPayline(SlotTile& /*symbolTile*/) {}
    // Called for every result tile before each payline is shown.
    virtual void HandleSymbolNotAtPayline(SlotTile& /*symbolTile*/) {}
    virtual void ResetPayline() {}
    virtual void ResetTiles(const ResultTiles& /*resultTiles*/) {}
};

// Shows the won paylines of the last win one after another, one a second, until the next spin
// starts: the symbols of the shown payline play their win animation through the tile manager and
// the presenter may draw the payline. Lives on the scene node "SlotWinSymbolAnimation"; a theme
// replaces it through `themes()`.
class SlotWinSymbolAnimation : public engine::Component {
public:
    static constexpr const char* rootName = winSymbolAnimationRootName;
    static constexpr float tickSeconds = 1;

    engine::Ref<SlotPaylineSymbolFactory> currentPaylineSymbolManager;
    bool CanRepeatAnimation = true;
    ResultTiles resultTiles;
    // [payline][reel] = row, from the machine's table.
    std::vector<std::vector<int>> paylines;
    std::vector<std::array<bool, 3>> symbolHitMatrixs;
    int currentPaylineIdx = 0;
    // The paylines to show, ascending; a payline with no tile among its paying cells is left out.
    std::vector<int> resultHitLineIdx;

    // The theme's animation for the scene, else the engine's own on "SlotWinSymbolAnimation".
    static engine::Ref<SlotWinSymbolAnimation> SymbolWinAnimationForScene(std::string_view sceneName);
    static engine::Ref<SlotWinSymbolAnimation> Instance();
    static SceneRoleTable<SlotWinSymbolAnimation>& themes();

    // A positive win was settled: the cycle starts at once with its first payline.
    virtual void StartAnimationForResult(const GUISlotResult& result);
    // Every spin start ends the cycle and restores the tiles.
    virtual void StopAnimation();
    // One tick of the cycle.
    void RepeatAnimation();

protected:
    void onStart() override;
    void onDestroy() override;
    // Plays the win animation of a paying tile of the shown payline, at the payline's row of `reel`.
    virtual void animateTileOnPayline(SlotTile& tile, std::size_t reel, int row);

private:
    void stopForSpin() { StopAnimation(); }
};

} // namespace reels3
