#pragma once

#include "reels3/scene_role_factory.h"

#include "engine/ui/graphic.h"

#include <string>
#include <string_view>
#include <vector>

namespace reels3 {

class SlotLine;
class SlotTile;

// Draws symbols into the tiles of one machine: which sprites show a symbol, sharp or blurred, and
// the win animation of a cell. One per machine scene, on "Canvas"; a theme derives through
// `SceneRoleFactory<Theme, SlotTileManager>` and adds itself to `themes()`.
//
// A theme's `SetImageForTile` sets the tile's `currentSymbolID` and `isBlur`, disables the overlay
// and shows the symbol: by name (`setSpriteForBaseImage` with `BaseImageStringFor`, plus the overlay
// when `addtionImageEnableFor`) or from sprite lists indexed by symbol id.
class SlotTileManager : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    // Resource folder of the symbol sprites, ending in "/"; set by the theme.
    std::string SymbolSpriteBasePath;

    static engine::Ref<SlotTileManager> TileManagerForScene(std::string_view sceneName);
    static SceneRoleTable<SlotTileManager>& themes();

    virtual void SetImageForTile(int symbolID, bool blur, SlotTile& targetTile);
    virtual std::string BaseImageStringFor(int /*symbolID*/) { return {}; }
    virtual std::string addtionImageStringFor(int /*symbolID*/) { return {}; }
    virtual bool addtionImageEnableFor(int /*symbolID*/) { return false; }
    // Win animation of one cell on the shown payline.
    virtual void SymbolAnimation(SlotTile& /*targetTile*/) {}
    // Carries theme state along when a symbol moves one cell.
    virtual void ExtraOperationToCopy(SlotTile& /*target*/, SlotTile& /*toCopy*/, bool /*blur*/) {}
};

// The win animation of one tile; a theme's view is added to every tile when it starts.
class SlotTileView : public engine::Component {
public:
    engine::Ref<SlotTile> attachedTile;

    static SceneComponentTable<SlotTileView>& themes();

    virtual void AnimateTile() {}
    virtual void CancelAnimateTile() {}
};

// One symbol cell of a reel: a base image, an overlay image and the symbol id it shows.
class SlotTile : public engine::Component {
public:
    engine::Ref<SlotLine> attachLine;
    engine::Ref<engine::Image> baseImage;
    std::string baseImageString;
    engine::Ref<engine::Image> additionImage;
    std::string addtionImageString;
    bool isBlur = false;
    // Extra images a theme puts on the tile.
    std::vector<engine::Ref<engine::Image>> otherImages;
    engine::Ref<SlotTileManager> sceneTileManager;
    engine::Ref<SlotTileView> viewController;
    int currentSymbolID = 0;

    // Adds the scene's tile view to the tile (none for a scene without one: the tile keeps its own).
    void SetViewController();
    void SetImageForSymbolID(int symbolID, bool blur);
    // Shows the other tile's symbol; used for every one-cell shift of a roll.
    void CopyForm(SlotTile& tile, bool blur);
    // The sprite by name ("_blur" appended when blurred), from the symbol folder of the scene.
    void setSpriteForBaseImage(std::string_view spriteName, bool blur);
    void setSpriteForAdditionImage(std::string_view spriteName, bool blur);

protected:
    void onStart() override;

private:
    engine::SpritePtr spriteNamed(const std::string& name) const;
};

} // namespace reels3
