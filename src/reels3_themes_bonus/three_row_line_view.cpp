/*
 * Lays out a reel whose window shows two symbols and a ghost gap, then ends each spin with a
 * linear slide and a bounce. SetAttachedLineView sizes the container that HandleSymbolStop later
 * moves, and RestsCentred picks between two endings. Both endings shift the pictures one tile down
 * and put the container back at its rolling start, so the same tiles serve every spin.
 */
#include "reels3_themes_bonus/three_row_line_view.h"

#include "engine/timing/tween_node.h"
#include "reels3/game_event_handler.h"
#include "reels3/slot_line.h"
#include "reels3/symbol_entity_manager.h"

#include <cmath>

namespace reels3 {

void ThreeRowLineView::SetAttachedLineView() {
    if (!attachedLine) return;
    SlotLine& line = *attachedLine;
    if (line.sceneLinePreferences) line.sceneLinePreferences->SetAttachLineResultList();

    auto table = SymbolEntityManager::SymbolManagerForScene(line.SlotScene());
    const int rows = table && table->windowHeight > 1 ? table->windowHeight : 3;
    const float g = line.sceneLineManager ? line.sceneLineManager->ghostDivideTile : 0.7f;
    const float window = owner().rect().size().y;
    // With g = 0.7 and a window of 270, H is 100 and the step 170. Three rows make a container 440
    // high, which overhangs the window by 85, half a step, at each end.
    const float H = window / (g + 2);

    const float height = static_cast<float>(rows) * H + g * H * static_cast<float>(rows - 1);
    layOutContainer({tileWidthPerHalfHeight * H, height}, (height - window) / 2);
    line.tileRollRect->setAnchoredPosition({0, 0});
    const float step = H + g * H;
    buildTiles(rows, {tileWidthPerHalfHeight * H, H}, step / 2 * static_cast<float>(rows - 1), step);
}

void ThreeRowLineView::HandleSymbolStop() {
    if (!attachedLine || !attachedLine->tileRollRect) return;
    SlotLine& line = *attachedLine;
    const auto container = line.tileRollRect;
    const float y = container->anchoredPosition().y;
    const float target = line.targetAnchoredY[1];
    // A speed of zero or less gives a zero-length tween instead of a division by zero.
    const float seconds = line.speed > 0 ? std::fabs(y - target) / line.speed : 0.f;
    line.t =
        engine::tween::anchorPosY(container, target, seconds).ease(engine::Ease::Linear).onComplete([this] {
            SlotLine& reel = *attachedLine;
            if (auto hub = GameEventHandler::Instance()) hub->SingleLineFinishSpin(reel.indexAtSlot);
            auto table = SymbolEntityManager::SymbolManagerForScene(reel.SlotScene());
            const int ghost = table ? table->ghostIdx : 0;
            const auto stopSpring = [this] {
                if (auto hub = GameEventHandler::Instance())
                    hub->SingleLineStopSpring(attachedLine->indexAtSlot);
            };
            if (RestsCentred(reel, ghost)) {
                const auto& physic = reel.physicLineResult;
                // The top tile needs a new picture after the shift: the entry just above the
                // centre one, or the ghost when the list is too short.
                const int above = physic.size() >= 3 ? physic[physic.size() - 3] : ghost;
                shiftDown(&above);
                reel.tileRollRect->setAnchoredPosition({0, reel.rollingStartY});
                const float glide = reel.speed > 0 ? reel.rollingStartY / reel.speed : 0.f;
                reel.t = engine::tween::anchorPosY(reel.tileRollRect, reel.targetAnchoredY[0], glide)
                             .ease(engine::Ease::Linear)
                             .onComplete([this, stopSpring] { bounce(stopSpring); });
            } else {
                // A ghost rest bounces first and shifts afterwards, so the spring stop is reported
                // only once the tiles are in their final places.
                bounce([this, stopSpring] {
                    shiftDown(nullptr);
                    attachedLine->tileRollRect->setAnchoredPosition({0, attachedLine->rollingStartY});
                    stopSpring();
                });
            }
        });
}

bool ThreeRowLineView::RestsCentred(const SlotLine& line, int ghostIdx) const {
    const auto& list = line.LineResultList;
    // With {4, 0, 7} and ghost 0 the centre entry is the ghost, giving false. A list of fewer than
    // two entries also gives false.
    return list.size() >= 2 && list[list.size() - 2] != ghostIdx;
}

void ThreeRowLineView::shiftDown(const int* top) {
    shiftTilesDown();
    auto& tiles = attachedLine->tiles;
    if (top && !tiles.empty()) tiles.front()->SetImageForSymbolID(*top, false);
}

} // namespace reels3
