/*
 * Keeps each tile's symbol id, blur flag and sprite names, and routes drawing through the scene's
 * tile manager when there is one. Rolls move symbols by copying from tile to tile, so the recorded
 * id matters as much as the picture.
 */
#include "reels3/slot_tile.h"

#include "engine/assets/resources.h"
#include "reels3/slot_line.h"

namespace reels3 {

SceneRoleTable<SlotTileManager>& SlotTileManager::themes() {
    static SceneRoleTable<SlotTileManager> table;
    return table;
}

engine::Ref<SlotTileManager> SlotTileManager::TileManagerForScene(std::string_view sceneName) {
    return themes().forScene(sceneName);
}

void SlotTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    // The base keeps the picture and only records what the tile stands for.
    targetTile.currentSymbolID = symbolID;
    targetTile.isBlur = blur;
}

SceneComponentTable<SlotTileView>& SlotTileView::themes() {
    static SceneComponentTable<SlotTileView> table;
    return table;
}

void SlotTile::onStart() {
    SetViewController();
}

void SlotTile::SetViewController() {
    const std::string scene = attachLine ? attachLine->SlotScene() : std::string();
    // The scene name comes from the reel, so `attachLine` should be set before the tile starts.
    // Without a view for the scene, `viewController` stays as it was.
    if (auto view = SlotTileView::themes().addTo(owner(), scene)) {
        viewController = view;
        view->attachedTile = engine::Ref<SlotTile>(this);
    }
}

void SlotTile::SetImageForSymbolID(int symbolID, bool blur) {
    if (sceneTileManager) {
        // On this path the manager does the recording: an override that leaves `currentSymbolID`
        // unset would make the next CopyForm pass on an old symbol.
        sceneTileManager->SetImageForTile(symbolID, blur, *this);
    } else {
        currentSymbolID = symbolID;
        isBlur = blur;
    }
}

void SlotTile::CopyForm(SlotTile& tile, bool blur) {
    SetImageForSymbolID(tile.currentSymbolID, blur);
    // Runs after the new picture is set, so theme state is applied on top of it. The blur is the
    // caller's, not the source tile's.
    if (sceneTileManager) sceneTileManager->ExtraOperationToCopy(*this, tile, blur);
}

engine::SpritePtr SlotTile::spriteNamed(const std::string& name) const {
    const std::string base = sceneTileManager ? sceneTileManager->SymbolSpriteBasePath : std::string();
    return engine::resources(world()).sprite(base + name);
}

void SlotTile::setSpriteForBaseImage(std::string_view spriteName, bool blur) {
    // The name is recorded even without an image: "seven" blurred is kept as "seven_blur", without
    // the folder.
    baseImageString = std::string(spriteName) + (blur ? "_blur" : "");
    if (baseImage) baseImage->setSprite(spriteNamed(baseImageString));
}

void SlotTile::setSpriteForAdditionImage(std::string_view spriteName, bool blur) {
    if (additionImage && !additionImage->enabled()) additionImage->setEnabled(true);
    addtionImageString = std::string(spriteName) + (blur ? "_blur" : "");
    if (additionImage) additionImage->setSprite(spriteNamed(addtionImageString));
}

} // namespace reels3
