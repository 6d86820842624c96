/*
 * Runs the theme's reels: where they stop, how their tiles are drawn, and how they roll and settle
 * forwards or backwards. The line manager takes strips, stops and the seven test from the symbol
 * entity manager and passes effects on to the animation and the halos. For a backward spin the
 * line view exchanges the roll ends and sets DirectionReverse. The stop, the tile shift after it
 * and the choice of result tiles all read that flag, so it must keep its value until the result
 * has been read.
 */
#include "reels3_themes_respin/burning_rewind/burning_rewind_reels.h"

#include "reels3_themes_respin/burning_rewind/burning_rewind_animation.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_symbol_entity_manager.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/line_halo_mask.h"
#include "reels3/slot_line.h"
#include "reels3/slot_scene_manager.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"

#include <cmath>

namespace reels3::burning_rewind {

namespace {

// Callers test the result, since there may be no instance; each then falls back to an empty strip,
// stop 0 or no halo.
engine::Ref<BurningRewindSymbolEntityManager> table() {
    return BurningRewindSymbolEntityManager::Instance();
}

} // namespace

// The flag makes later calls do nothing, so a tileLocalScale changed after the first Init is kept.
void BurningRewindLineManager::Init() {
    if (didInit) return;
    didInit = true;
    tileLocalScale = {tileScale, tileScale, tileScale};
}

// Passes on each reel it is called for without looking at the win itself.
void BurningRewindLineManager::LineFinishSpinCheck(int indexAtSlot) {
    if (auto animation = BurningRewindAnimation::Instance())
        animation->PlayFrameFlameAnimationAtIndex(indexAtSlot);
}

std::vector<int> BurningRewindLineManager::selectdWheelAt(int indexAtSlot) {
    auto symbols = table();
    return symbols ? stripFrom(*symbols, indexAtSlot) : std::vector<int>{};
}

int BurningRewindLineManager::randomLocationForIndex(int indexAtSlot) {
    auto symbols = table();
    return symbols ? weightedStopFrom(*symbols, indexAtSlot) : 0;
}

bool BurningRewindLineManager::ShouldLineHaloAnimate(int indexAtSlot) {
    auto symbols = table();
    // The null test has to come first, because the predicate dereferences the table for every id
    // it is asked about.
    return symbols && centresUpTo(indexAtSlot, [&symbols](int id) { return symbols->symbolIsSeven(id); });
}

void BurningRewindLineManager::ShowLineHaloAnimation(int indexAtSlot) {
    if (auto halos = LineHaloMask::Instance()) halos->AnimateHaloForLoop(indexAtSlot, 0, 1);
}

// Loaded on first use and then kept for the life of the manager. An empty list is not remembered
// as loaded, so the next call asks the package again. The blurred list works the same way.
const std::vector<engine::SpritePtr>& BurningRewindTileManager::allSymbolSprites() {
    if (privateSprites_.empty()) privateSprites_ = packageSprites(world(), "symbols");
    return privateSprites_;
}

const std::vector<engine::SpritePtr>& BurningRewindTileManager::allSymbolBlurSprites() {
    if (privateBlurSprites_.empty()) privateBlurSprites_ = packageSprites(world(), "symbols_blur");
    return privateBlurSprites_;
}

void BurningRewindTileManager::SetImageForTile(int symbolID, bool blur, SlotTile& targetTile) {
    targetTile.currentSymbolID = symbolID;
    if (targetTile.additionImage) targetTile.additionImage->setEnabled(false);
    targetTile.isBlur = blur;
    const auto& sprites = blur ? allSymbolBlurSprites() : allSymbolSprites();
    // The id indexes the sprite list directly. With 10 sprites, id 10 or -1 is still recorded in
    // currentSymbolID above, but the tile keeps the picture it had.
    if (targetTile.baseImage && symbolID >= 0 && symbolID < int(sprites.size()))
        targetTile.baseImage->setSprite(sprites[std::size_t(symbolID)]);
}

void BurningRewindTileManager::SymbolAnimation(SlotTile& targetTile) {
    if (targetTile.viewController) targetTile.viewController->AnimateTile();
}

// The base call comes first because the roll ends are read from attachedLine. They must be taken
// while the line still rolls forwards: taken after reverseSpin, the exchanged ends would become
// the defaults.
void BurningRewindSlotLineView::SetAttachedLineView() {
    SlotLineView::SetAttachedLineView();
    if (!attachedLine) return;
    defaultRollingEndY = attachedLine->rollingEndingY;
    defaultRollingStartY = attachedLine->rollingStartY;
}

// Both ends are set from the saved defaults rather than swapped in place, so a second call changes
// nothing. With a default start of 300 and end of -100, the line runs from -100 to 300 however
// often this is called.
void BurningRewindSlotLineView::reverseSpin() {
    if (!attachedLine) return;
    attachedLine->rollingStartY = defaultRollingEndY;
    attachedLine->rollingEndingY = defaultRollingStartY;
    attachedLine->DirectionReverse = true;
}

void BurningRewindSlotLineView::normalSpin() {
    if (!attachedLine) return;
    attachedLine->rollingStartY = defaultRollingStartY;
    attachedLine->rollingEndingY = defaultRollingEndY;
    attachedLine->DirectionReverse = false;
}

// Three chained tweens: glide to the target, overshoot by bounceDepth in the direction of travel,
// then return. The hub hears SingleLineFinishSpin on arrival, before the bounce, and
// SingleLineStopSpring from finishStop once the reel is still.
void BurningRewindSlotLineView::HandleSymbolStop() {
    if (!attachedLine || !attachedLine->tileRollRect) return;
    SlotLine& line = *attachedLine;
    const float rest = line.rollingStartY;
    // A ghost centre rests with the container at 0; otherwise the reel runs on to its rolling end
    // and finishStop brings it back to rest.
    const float target = line.centreIsGhost() ? 0.f : line.rollingEndingY;
    const float y = line.tileRollRect->anchoredPosition().y;
    // Always a positive time, so the stop's chain of tweens runs even when the reel is there.
    const float seconds = line.speed > 0 ? std::max(std::fabs(y - target) / line.speed, 1.f / 60) : 1.f / 60;
    // The bounce is subtracted from the target, so a forward reel dips below it and a backward
    // one, with the sign turned, rises above it.
    const float bounce = line.DirectionReverse ? -bounceDepth : bounceDepth;
    const auto container = line.tileRollRect;
    engine::Ref<BurningRewindSlotLineView> self(this);
    line.t = engine::tween::anchorPosY(container, target, seconds)
                 .ease(engine::Ease::Linear)
                 .onComplete([self, container, target, bounce, rest] {
                     // The callbacks run on later frames, so the view and its line are tested anew
                     // before use.
                     if (!self || !self->attachedLine) return;
                     if (auto hub = GameEventHandler::Instance())
                         hub->SingleLineFinishSpin(self->attachedLine->indexAtSlot);
                     self->attachedLine->t =
                         engine::tween::anchorPosY(container, target - bounce, bounceDownSeconds)
                             .ease(engine::Ease::OutSine)
                             .onComplete([self, container, target, rest] {
                                 if (!self || !self->attachedLine) return;
                                 self->attachedLine->t =
                                     engine::tween::anchorPosY(container, target, bounceUpSeconds)
                                         .ease(engine::Ease::Linear)
                                         .onComplete([self, rest] {
                                             if (self) self->finishStop(rest);
                                         });
                             });
                 });
}

void BurningRewindSlotLineView::finishStop(float rest) {
    SlotLine& line = *attachedLine;
    // With a ghost centre no tile moves and the container stays at 0, where the tweens left it.
    if (!line.centreIsGhost()) {
        // One cell in the direction of travel, then the container back at its rest: the same view.
        const int last = int(line.tiles.size()) - 1;
        if (line.DirectionReverse) {
            // Copying upwards reads each tile before it is overwritten: a, b, c, d becomes b, c,
            // d, d, which brings the centre from tile 1 to tile 0. The forward loop runs downwards
            // for the same reason and gives a, a, b, c.
            for (int i = 1; i <= last; ++i)
                line.tiles[std::size_t(i - 1)]->CopyForm(*line.tiles[std::size_t(i)], false);
        } else {
            for (int i = last; i > 0; --i)
                line.tiles[std::size_t(i)]->CopyForm(*line.tiles[std::size_t(i - 1)], false);
        }
        line.tileRollRect->setAnchoredPosition({line.tileRollRect->anchoredPosition().x, rest});
    }
    // Sent last, so that listeners find the tiles and the container in their final places.
    if (auto hub = GameEventHandler::Instance()) hub->SingleLineStopSpring(line.indexAtSlot);
}

void BurningRewindPaylineSymbolManager::ReelResultTiles(const SlotLine& line, const std::vector<int>& column,
                                                        int ghost,
                                                        std::array<engine::Ref<SlotTile>, 3>& rows) {
    // Only a symbol in the centre of a backward reel needs this path; the top and bottom entries
    // of rows are left as they came in. Forward reels and ghost centres use the base rule.
    if (column[1] != ghost && line.DirectionReverse && line.tiles.size() >= 2) {
        rows[1] = line.tiles[0];
        return;
    }
    SlotPaylineSymbolFactory::ReelResultTiles(line, column, ghost, rows);
}

} // namespace reels3::burning_rewind
