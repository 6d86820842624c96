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
    if (line.sceneLinePreferences) line.sceneLinePreferences->SetAttachLineResultList();

    const float a = owner().rect().size().y / 2;
    auto table = SymbolEntityManager::SymbolManagerForScene(line.SlotScene());
    const int rows = table && table->windowHeight > 1 ? table->windowHeight : 3;

    if (!line.tileRollRect) {
        line.tileRollRect = owner().addChild("tileRollRect");
        line.tileRollRect->setAnchorMin({0.5f, 0.5f});
        line.tileRollRect->setAnchorMax({0.5f, 0.5f});
    }
    auto& container = *line.tileRollRect;
    container.setSizeDelta({tileWidthPerHalfHeight * a, 3.5f * a});
    line.rollingStartY = (3.5f * a - 2 * a) / 2;
    line.rollingEndingY = -line.rollingStartY;
    line.targetAnchoredY[0] = 0;
    line.targetAnchoredY[1] = line.rollingEndingY;
    container.setAnchoredPosition({0, line.rollingStartY});

    auto manager = SlotTileManager::TileManagerForScene(line.SlotScene());
    const engine::Vec3 scale =
        line.sceneLineManager ? line.sceneLineManager->tileLocalScale : engine::Vec3{1, 1, 1};
    auto& resources = engine::resources(world());
    line.tiles.clear();
    for (int k = 0; k <= rows - 2; ++k) {
        auto tileNode = resources.instantiate(line.tileTemplate, line.tileRollRect);
        if (!tileNode) return;
        auto tile = tileNode->get<SlotTile>();
        if (!tile) tile = tileNode->add<SlotTile>();
        tileNode->setLocalScale(scale);
        tileNode->setAnchoredPosition(
            {0, static_cast<float>(rows - 2) * 0.75f * a - 1.5f * a * static_cast<float>(k)});
        tileNode->setSizeDelta({tileWidthPerHalfHeight * a, a});
        tile->attachLine = attachedLine;
        tile->sceneTileManager = manager;
        const auto index = static_cast<std::size_t>(k);
        tile->SetImageForSymbolID(index < line.physicLineResult.size() ? line.physicLineResult[index] : 0,
                                  false);
        line.tiles.push_back(tile);
    }
}

void SlotLineView::HandleSymbolStop() {
    if (!attachedLine || !attachedLine->tileRollRect) return;
    SlotLine& line = *attachedLine;
    const float target = line.centreIsGhost() ? line.targetAnchoredY[0] : line.targetAnchoredY[1];
    const float y = line.tileRollRect->anchoredPosition().y;
    const float seconds = line.speed > 0 ? std::fabs(y - target) / line.speed : 0.f;
    const auto container = line.tileRollRect;
    line.t = engine::tween::anchorPosY(container, target, seconds)
                 .ease(engine::Ease::Linear)
                 .onComplete([this, container, target] {
                     if (auto hub = GameEventHandler::Instance())
                         hub->SingleLineFinishSpin(attachedLine->indexAtSlot);
                     attachedLine->t =
                         engine::tween::anchorPosY(container, target - bounceDepth, bounceDownSeconds)
                             .ease(engine::Ease::OutSine)
                             .onComplete([this, container, target] {
                                 attachedLine->t =
                                     engine::tween::anchorPosY(container, target, bounceUpSeconds)
                                         .ease(engine::Ease::Linear)
                                         .onComplete([this] { finishBounce(); });
                             });
                 });
}

void SlotLineView::finishBounce() {
    SlotLine& line = *attachedLine;
    if (!line.centreIsGhost()) {
        // Shift the picture one cell down and put the container back at its start: the same view.
        for (int k = static_cast<int>(line.tiles.size()) - 1; k > 0; --k)
            line.tiles[static_cast<std::size_t>(k)]->CopyForm(*line.tiles[static_cast<std::size_t>(k - 1)],
                                                              false);
        afterRestingShift();
        line.tileRollRect->setAnchoredPosition({line.tileRollRect->anchoredPosition().x, line.rollingStartY});
    }
    if (auto hub = GameEventHandler::Instance()) hub->SingleLineStopSpring(line.indexAtSlot);
}

} // namespace reels3
