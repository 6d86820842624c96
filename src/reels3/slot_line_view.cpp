/*
 * Builds a reel's tiles inside a moving container and brings that container to rest when a roll
 * ends. Setup asks the reel's preferences for a first result, sizes the container, then fills it
 * with tiles. At a stop, control runs through tween callbacks: glide, finish event, bounce down
 * and up, optional picture shift, stop event. The reel holds the shared state: its tiles, its
 * container, the two rest heights and the running tween.
 */
#include "reels3/slot_line_view.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "reels3/game_event_handler.h"
#include "reels3/slot_line.h"
#include "reels3/symbol_entity_manager.h"

#include <cmath>

namespace reels3 {

SceneComponentTable<SlotLineView>& SlotLineView::themes() {
    static SceneComponentTable<SlotLineView> table;
    return table;
}

void SlotLineView::SetAttachedLineView() {
    if (!attachedLine) return;
    SlotLine& line = *attachedLine;
    // The first result has to be there before the tiles are built, since buildTiles reads their
    // symbols from `physicLineResult`.
    if (line.sceneLinePreferences) line.sceneLinePreferences->SetAttachLineResultList();

    const float a = owner().rect().size().y / 2;
    auto table = SymbolEntityManager::SymbolManagerForScene(line.SlotScene());
    const int rows = table && table->windowHeight > 1 ? table->windowHeight : 3;

    layOutContainer({tileWidthPerHalfHeight * a, 3.5f * a}, (3.5f * a - 2 * a) / 2);
    line.tileRollRect->setAnchoredPosition({0, line.rollingStartY});
    // With 3 rows and a = 100 this makes two tiles, at 75 and -75. The container starts at 75,
    // which puts tile 1 at 150 - 150 = 0, the centre of the window.
    buildTiles(rows - 1, {tileWidthPerHalfHeight * a, a}, static_cast<float>(rows - 2) * 0.75f * a, 1.5f * a);
}

void SlotLineView::layOutContainer(engine::Vec2 size, float rollingStartY) {
    SlotLine& line = *attachedLine;
    if (!line.tileRollRect) {
        line.tileRollRect = owner().addChild("tileRollRect");
        line.tileRollRect->setAnchorMin({0.5f, 0.5f});
        line.tileRollRect->setAnchorMax({0.5f, 0.5f});
    }
    line.tileRollRect->setSizeDelta(size);
    line.rollingStartY = rollingStartY;
    line.rollingEndingY = -rollingStartY;
    // Rest heights as HandleSymbolStop picks them: entry 0 for a ghost in the centre, entry 1 for
    // a real symbol.
    line.targetAnchoredY[0] = 0;
    line.targetAnchoredY[1] = line.rollingEndingY;
}

void SlotLineView::buildTiles(int count, engine::Vec2 tileSize, float top, float step) {
    SlotLine& line = *attachedLine;
    auto manager = SlotTileManager::TileManagerForScene(line.SlotScene());
    const engine::Vec3 scale =
        line.sceneLineManager ? line.sceneLineManager->tileLocalScale : engine::Vec3{1, 1, 1};
    auto& resources = engine::resources(world());
    line.tiles.clear();
    for (int k = 0; k < count; ++k) {
        auto tileNode = resources.instantiate(line.tileTemplate, line.tileRollRect);
        if (!tileNode) return;
        auto tile = tileNode->get<SlotTile>();
        if (!tile) tile = tileNode->add<SlotTile>();
        tileNode->setLocalScale(scale);
        tileNode->setAnchoredPosition({0, top - step * static_cast<float>(k)});
        tileNode->setSizeDelta(tileSize);
        // The reel and the tile manager are set before the first picture, because
        // SetImageForSymbolID draws through the manager.
        tile->attachLine = attachedLine;
        tile->sceneTileManager = manager;
        const auto index = static_cast<std::size_t>(k);
        tile->SetImageForSymbolID(index < line.physicLineResult.size() ? line.physicLineResult[index] : 0,
                                  false);
        line.tiles.push_back(tile);
    }
}

void SlotLineView::bounce(std::function<void()> done) {
    SlotLine& line = *attachedLine;
    const auto container = line.tileRollRect;
    // The rest height is read once, before the dip, so the way up ends exactly where the glide
    // did.
    const float rest = container->anchoredPosition().y;
    line.t = engine::tween::anchorPosY(container, rest - bounceDepth, bounceDownSeconds)
                 .ease(engine::Ease::OutSine)
                 .onComplete([this, container, rest, done = std::move(done)] {
                     attachedLine->t = engine::tween::anchorPosY(container, rest, bounceUpSeconds)
                                           .ease(engine::Ease::Linear)
                                           .onComplete(done);
                 });
}

void SlotLineView::shiftTilesDown() {
    auto& tiles = attachedLine->tiles;
    // Runs from the bottom up so that each tile copies a neighbour not yet overwritten: A, B, C
    // becomes A, A, B. Tile 0 keeps its picture.
    for (std::size_t k = tiles.size(); k-- > 1;)
        tiles[k]->CopyForm(*tiles[k - 1], false);
}

void SlotLineView::HandleSymbolStop() {
    if (!attachedLine || !attachedLine->tileRollRect) return;
    SlotLine& line = *attachedLine;
    const float target = line.centreIsGhost() ? line.targetAnchoredY[0] : line.targetAnchoredY[1];
    const float y = line.tileRollRect->anchoredPosition().y;
    // Keeps the glide at the roll's own speed: 75 units at 1500 per second take 0.05 s. A speed of
    // zero gives a zero duration instead of a division by zero.
    const float seconds = line.speed > 0 ? std::fabs(y - target) / line.speed : 0.f;
    const auto container = line.tileRollRect;
    line.t =
        engine::tween::anchorPosY(container, target, seconds).ease(engine::Ease::Linear).onComplete([this] {
            if (auto hub = GameEventHandler::Instance()) hub->SingleLineFinishSpin(attachedLine->indexAtSlot);
            bounce([this] { finishBounce(); });
        });
}

void SlotLineView::finishBounce() {
    SlotLine& line = *attachedLine;
    // A real symbol comes to rest at `rollingEndingY` with tile 0 in the centre; after the shift
    // tile 1 has that picture and the container can return to `rollingStartY`. On a ghost the
    // container stays at 0.
    if (!line.centreIsGhost()) {
        // Shift the picture one cell down and put the container back at its start: the same view.
        shiftTilesDown();
        afterRestingShift();
        line.tileRollRect->setAnchoredPosition({line.tileRollRect->anchoredPosition().x, line.rollingStartY});
    }
    if (auto hub = GameEventHandler::Instance()) hub->SingleLineStopSpring(line.indexAtSlot);
}

} // namespace reels3
