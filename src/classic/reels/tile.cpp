#include "classic/reels/tile.h"

#include "classic/config/symbol_manager.h"
#include "classic/reels/reel_scene_types.h"
#include "classic/scene/scene_info_manager.h"
#include "engine/scene/node.h"
#include "frame/ui_switch_manager.h"

namespace classic {

bool Tile::cloneInto(engine::Node& target) const {
    auto copy = target.add<Tile>();
    copy->finalSymbolID = finalSymbolID;
    copy->TileName = TileName;
    copy->normalSize = normalSize;
    copy->wildSize = wildSize;
    copy->scatterSize = scatterSize;
    copy->img = target.get<engine::Image>();
    return true;
}

void Tile::SetTileView(int symbolId) {
    finalSymbolID = symbolId;
    if (!img) return;
    auto info = SceneInfoManager::Instance();
    const auto& sprites = info ? info->iconSprite : std::vector<engine::SpritePtr>{};
    // A symbol without a sprite keeps the cell's last picture rather than showing a blank square.
    if (symbolId >= 0 && symbolId < static_cast<int>(sprites.size()) && sprites[std::size_t(symbolId)])
        img->sprite = sprites[std::size_t(symbolId)];

    const int type = currentSceneType();
    if (type == leprechaunSceneType) {
        auto symbols = SymbolManager::Instance();
        const bool known = symbols && symbols->tables.hasSymbol(symbolId);
        const bool wild = known && symbols->tables.symbol(symbolId).isWild();
        const bool scatter = known && symbols->tables.symbol(symbolId).isScatter();
        if (wild || scatter) img->node()->setAsLastSibling();
        const float size = wild ? wildSize : scatter ? scatterSize : normalSize;
        const float width = img->node()->size().x;
        if (width > 0) img->node()->setLocalScale(size / width);
    } else if (type == luckyAndWinnieSceneType && img->sprite) {
        img->setNativeSize();
        // The picture sits at the centre of its cell; a cell that is its own picture keeps its place
        // on the reel.
        if (img->node() != node()) img->node()->setAnchoredPosition({0, 0});
    }
}

} // namespace classic
