/*
 * Rolls reels by one symbol and resumes the waiting code once enough reels have counted. `slide`
 * queues the continuation and then starts or counts each reel; a roll is two chained tweens, and
 * the end of the second raises the shared count through the `SpinProcess` setter. That setter is
 * where the continuations are released, so each reel of a plan has to report exactly once.
 */
#include "reels3_themes_respin/sliding/sliding_animation.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

#include "engine/timing/tween_node.h"

namespace reels3::sliding {

void SlidingAnimation::SpinProcess(int value) {
    spinProcess_ = value;
    if (spinProcess_ < TargetSpinLineNumber) return;
    spinProcess_ = 0;
    // The count is reset and the list emptied before anything runs, so an action that starts
    // another slide queues its continuation for that new slide and does not alter the list being
    // walked.
    auto actions = std::move(FinishAction);
    FinishAction.clear();
    for (auto& action : actions)
        if (action) action();
}

void SlidingAnimation::slide(const SlidePlan& plan, std::function<void()> done) {
    // Queued before the loop because reels that stay put count at once: a plan of three such reels
    // finishes inside this call.
    addFinishAction(std::move(done));
    engine::Ref<SlidingAnimation> self(this);
    const auto counted = [self] {
        if (self) self->SpinProcess(self->SpinProcess() + 1);
    };
    for (std::size_t reel = 0; reel < plan.size(); ++reel) {
        if (plan[reel] == SlideMove::Down)
            RollingOneSymbolDown(int(reel), counted);
        else if (plan[reel] == SlideMove::Up)
            RollingOneSymbolUp(int(reel), counted);
        else
            counted();
    }
}

void SlidingAnimation::RollingOneSymbolDown(int reel, std::function<void()> completion) {
    roll(reel, SlideMove::Down, std::move(completion));
}

void SlidingAnimation::RollingOneSymbolUp(int reel, std::function<void()> completion) {
    roll(reel, SlideMove::Up, std::move(completion));
}

void SlidingAnimation::roll(int reel, SlideMove move, std::function<void()> completion) {
    auto machine = GUISlotMachine::Instance();
    engine::Ref<SlotLine> line = machine && reel >= 0 && reel < int(machine->AllLines.size())
                                     ? machine->AllLines[std::size_t(reel)]
                                     : engine::Ref<SlotLine>();
    if (!line || !line->tileRollRect) {
        // Nothing to roll: the reel still counts, or the settle would wait for ever.
        completion();
        return;
    }
    rollStarts(reel, move);
    const bool down = move == SlideMove::Down;
    // The two directions differ in where they rest and on which side they overshoot: a down roll
    // resting at -200 first goes to -230, an up roll resting at 0 first goes to 30.
    const float rest = down ? line->rollingEndingY : line->rollingStartY;
    const float past = down ? rest - overshoot : rest + overshoot;
    // Asked now and captured as a value, so the tween callbacks need no pointer to this object.
    const bool refill = refillsTopAfterDown();
    line->t = engine::tween::anchorPosY(line->tileRollRect, past, overshootSeconds)
                  .ease(engine::Ease::OutSine)
                  .onComplete([line, rest, down, refill, completion = std::move(completion)]() mutable {
                      if (!line) return;
                      line->t =
                          engine::tween::anchorPosY(line->tileRollRect, rest, settleSeconds)
                              .ease(engine::Ease::Linear)
                              .onComplete([line, down, refill, completion = std::move(completion)] {
                                  if (!line) return;
                                  if (down) {
                                      auto& tiles = line->tiles;
                                      // Runs from the last tile to the first so that each source
                                      // is read before it is overwritten. With four tiles, 3 takes
                                      // 2, 2 takes 1 and 1 takes 0; the other order would spread
                                      // the picture of tile 0 over all.
                                      for (std::size_t k = tiles.size(); k-- > 1;)
                                          tiles[k]->CopyForm(*tiles[k - 1], false);
                                      const auto& run = line->physicLineResult;
                                      // Takes the last entry but one, such as index 3 of 5; a run
                                      // shorter than two leaves the top picture as it was.
                                      if (refill && !tiles.empty() && run.size() >= 2)
                                          tiles[0]->SetImageForSymbolID(run[run.size() - 2], false);
                                      // Done in the same callback as the picture shift, so the
                                      // jump of the strip and the shift cancel out on screen.
                                      line->tileRollRect->setAnchoredPosition(
                                          {line->tileRollRect->anchoredPosition().x, line->rollingStartY});
                                  }
                                  // Comes last because the final reel's completion runs the
                                  // waiting actions immediately, and they should find the tiles
                                  // and offset already settled.
                                  completion();
                              });
                  });
}

} // namespace reels3::sliding
