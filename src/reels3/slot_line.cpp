/*
 * Runs one reel from its result to its stop. Building the result fills the symbol lists; the roll
 * then slides the tile container from `rollingStartY` to `rollingEndingY`, snaps it back and feeds
 * the next symbol, with `currentMoveIndex` as the shared position in `physicLineResult`. After the
 * last symbol the reel view takes over, and the machine ends the stop through
 * `ThisLineFinishStop`. The scene must be set before `SetLineView`, which looks up its components
 * by scene name.
 */
#include "reels3/slot_line.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"
#include "reels3/game_event_handler.h"
#include "reels3/symbol_entity_manager.h"

#include <cmath>
#include <string>

namespace reels3 {

void SlotLine::SlotScene(const std::string& value) {
    sceneName = value;
    sceneLineManager = SlotLineManager::LineManagerForScene(value);
    if (sceneLineManager) sceneLineManager->Init();
}

SlotLineHost* SlotLine::host() const {
    // Gives null when no machine is set or it does not implement the host interface, so callers
    // test the result.
    return dynamic_cast<SlotLineHost*>(machine.get());
}

int SlotLine::ghostId() const {
    auto table = SymbolEntityManager::SymbolManagerForScene(sceneName);
    return table ? table->ghostIdx : 0;
}

bool SlotLine::centreIsGhost() const {
    // With a list ending in 5, 0, 7 the value tested is 0, the one that rests in the centre.
    return LineResultList.size() >= 2 && LineResultList[LineResultList.size() - 2] == ghostId();
}

void SlotLine::onStart() {
    if (auto hub = GameEventHandler::Instance())
        hub->onLineTurnOnAnticipation.add(this, &SlotLine::onLineExpectBonus);
}

void SlotLine::onDestroy() {
    if (auto hub = GameEventHandler::Instance())
        hub->onLineTurnOnAnticipation.remove(this, &SlotLine::onLineExpectBonus);
}

void SlotLine::SetLineView() {
    viewController = SlotLineView::themes().addTo(owner(), sceneName);
    if (!viewController) viewController = owner().add<SlotLineView>();
    viewController->attachedLine = engine::Ref<SlotLine>(this);
    sceneLinePreferences = SlotLinePreferences::themes().addTo(owner(), sceneName);
    if (!sceneLinePreferences) sceneLinePreferences = owner().add<DefalutSlotLinePreferences>();
    sceneLinePreferences->attachLine = engine::Ref<SlotLine>(this);
    // The layout comes last, when the view and the preferences both exist and know their reel.
    viewController->SetAttachedLineView();
}

void SlotLine::SetLineResultList() {
    if (sceneLinePreferences) sceneLinePreferences->SetAttachLineResultList();
    // Cleared before the host is told, so a `QuickStop` made from that call acts at once instead
    // of waiting for a result that has already arrived.
    resultPending = false;
    if (auto* machine = host()) machine->LineResultBuilt();
    // A quick stop that came before this reel's new lists existed applies to them now.
    if (quickStopPending) applyQuickStop();
}

void SlotLine::applyResult(const ReelResult& result) {
    LineResultList = result.LineResultList;
    physicLineResult = result.physicLineResult;
    OutCome.assign(result.OutCome.begin(), result.OutCome.end());
}

void SlotLine::QuickStop() {
    // Until the new result is built, `physicLineResult` still belongs to the previous spin, and a
    // jump computed from its length would be wrong.
    if (resultPending) {
        quickStopPending = true;
        return;
    }
    applyQuickStop();
}

void SlotLine::applyQuickStop() {
    quickStopPending = false;
    // The roll reads the index afresh at each step, so the jump shows from the next feed on; the
    // tween under way is not cut short.
    currentMoveIndex =
        quickStopIndex(currentMoveIndex, static_cast<int>(physicLineResult.size()), expectingBonus);
}

void SlotLine::moveContainerTo(float y, float seconds, std::function<void()> done) {
    // Without a container no tween is made and `done` is not called.
    if (!tileRollRect) return;
    t = engine::tween::anchorPosY(tileRollRect, y, seconds)
            .ease(engine::Ease::Linear)
            .onComplete(std::move(done));
}

void SlotLine::shiftAndFeed(int feedIndex) {
    const int n = static_cast<int>(physicLineResult.size());
    if (tiles.empty() || n == 0) return;
    // Images copied in a step are sharp from the step before the last three symbols on.
    const bool copyBlur = currentMoveIndex - 1 < n - 3;
    // With 8 symbols, feeds 5 to 7 are sharp, while copies turn sharp from step 6, when the symbol
    // fed at 5 first moves on.
    const bool feedBlur = feedIndex < n - 3;
    const int last = static_cast<int>(tiles.size()) - 1;
    if (!DirectionReverse) {
        // Copying starts at the far end so that a tile is read before it is overwritten; the
        // opposite order would spread the first image over the whole reel.
        for (int k = last; k > 0; --k)
            tiles[static_cast<std::size_t>(k)]->CopyForm(*tiles[static_cast<std::size_t>(k - 1)], copyBlur);
        tiles.front()->SetImageForSymbolID(physicLineResult[static_cast<std::size_t>(feedIndex % n)],
                                           feedBlur);
    } else {
        for (int k = 0; k < last; ++k)
            tiles[static_cast<std::size_t>(k)]->CopyForm(*tiles[static_cast<std::size_t>(k + 1)], copyBlur);
        tiles.back()->SetImageForSymbolID(physicLineResult[static_cast<std::size_t>(feedIndex % n)],
                                          feedBlur);
    }
}

void SlotLine::startRoll() {
    rolling = true;
    const int n = static_cast<int>(physicLineResult.size());
    const float y = tileRollRect ? tileRollRect->anchoredPosition().y : rollingStartY;
    // Measured from the container's present height, because the first leg need not begin at
    // `rollingStartY`.
    speed = rollSpeed(y, rollingStartY, rollingEndingY, n, centreIsGhost(), spinDuration);
    // The symbols stay the same; they are redrawn blurred for the roll.
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it)
        (*it)->SetImageForSymbolID((*it)->currentSymbolID, true);
}

void SlotLine::LineRollingOnComplete() {
    if (physicLineResult.empty() || !tileRollRect) return;
    startRoll();
    const float y = tileRollRect->anchoredPosition().y;
    // Duration is distance over speed: 175 units at a speed of 350 take half a second. This first
    // leg feeds nothing until it ends.
    moveContainerTo(rollingEndingY, std::fabs(y - rollingEndingY) / speed, [this] { step(); });
}

void SlotLine::step() {
    const int n = static_cast<int>(physicLineResult.size());
    shiftAndFeed(currentMoveIndex);
    ++currentMoveIndex;
    tileRollRect->setAnchoredPosition({tileRollRect->anchoredPosition().x, rollingStartY});
    moveContainerTo(rollingEndingY, std::fabs(rollingStartY - rollingEndingY) / speed, [this, n] {
        // With 8 symbols from index 0, steps feed 0 to 6; the index is then 7, so `finishRoll`
        // feeds the last one.
        if (currentMoveIndex < n - 1)
            step();
        else
            finishRoll();
    });
}

void SlotLine::finishRoll() {
    shiftAndFeed(currentMoveIndex);
    ++currentMoveIndex;
    tileRollRect->setAnchoredPosition({tileRollRect->anchoredPosition().x, rollingStartY});
    // `rolling` stays true here, since the view still has its stopping motion to play;
    // `ThisLineFinishStop` clears it.
    if (viewController) viewController->HandleSymbolStop();
}

// Same feeding order as `LineRollingOnComplete`, but one endless tween replaces a new tween per
// step. With 8 symbols the first leg feeds 0, the loops feed 1 to 6 and `finishRoll` feeds 7.
void SlotLine::LineRolling() {
    if (physicLineResult.empty() || !tileRollRect) return;
    startRoll();
    const float y = tileRollRect->anchoredPosition().y;
    moveContainerTo(rollingEndingY, std::fabs(y - rollingEndingY) / speed, [this] {
        const int n = static_cast<int>(physicLineResult.size());
        shiftAndFeed(currentMoveIndex);
        ++currentMoveIndex;
        loops = 0;
        tileRollRect->setAnchoredPosition({tileRollRect->anchoredPosition().x, rollingStartY});
        // One looping step; each completed loop feeds one more symbol.
        t = engine::tween::anchorPosY(tileRollRect, rollingEndingY,
                                      std::fabs(rollingStartY - rollingEndingY) / speed)
                .ease(engine::Ease::Linear)
                .loops(-1)
                .onStepComplete([this, n] {
                    ++loops;
                    if (currentMoveIndex < n - 1) {
                        shiftAndFeed(currentMoveIndex);
                        ++currentMoveIndex;
                        return;
                    }
                    // The tween loops without end, so it must be killed first or it would go on
                    // moving the container against the view's stopping motion.
                    t.kill();
                    finishRoll();
                });
    });
}

void SlotLine::ThisLineFinishStop() {
    rolling = false;
    const bool highlight = sceneLineManager && sceneLineManager->ShouldLineHaloAnimate(indexAtSlot);
    if (auto profile = frame::PlayerData::Instance(); profile && profile->SoundOn())
        if (auto source = audio()) source->playOneShot(highlight ? scatterStopClip : normalStopClip);
    // This reel's anticipation is turned off before the next reel's is turned on.
    if (auto hub = GameEventHandler::Instance()) hub->LineTurnOffAnticipation(indexAtSlot);
    if (auto* machineHost = host(); machineHost && machineHost->NextLineExpectBonus(indexAtSlot))
        machineHost->TurnOnExpectBonusOnLine(indexAtSlot + 1);
    // `highlight` can be true only with a line manager, so no null test is needed.
    if (highlight) sceneLineManager->ShowLineHaloAnimation(indexAtSlot);
    expectingBonus = false;
}

void SlotLine::LineFinishSpinCheckPassHalo() {
    if (sceneLineManager) sceneLineManager->LineFinishSpinCheck(indexAtSlot);
}

void SlotLine::ReverseResult() {
    // Swaps top and bottom, so 1, 2, 3 becomes 3, 2, 1; a second call would undo it.
    if (DirectionReverse && OutCome.size() == 3) std::swap(OutCome[0], OutCome[2]);
}

void SlotLine::onLineExpectBonus(int lineIdx) {
    // A tween already running keeps its duration, so 350 raised to 525 counts from the next tween
    // made. `startRoll` computes the speed anew, which ends the boost.
    if (lineIdx == indexAtSlot) speed *= 1.5f;
}

engine::Ref<engine::AudioSource> SlotLine::audio() {
    if (audio_) return audio_;
    audio_ = owner().add<engine::AudioSource>();
    audio_->playOnAwake = false;
    audio_->loop = false;
    audio_->volume = 0.3f;
    auto& resources = engine::resources(world());
    // Reel 0 takes the clips ending in 01. The names are fixed on first use, so `indexAtSlot` must
    // be set before then.
    const std::string number = std::to_string(indexAtSlot + 1);
    normalStopClip = resources.clip(frame::bakedSoundFor("NEW/reel_stop_0" + number));
    scatterStopClip = resources.clip(frame::bakedSoundFor("NEW/scatter_stop_0" + number));
    audio_->clip = normalStopClip;
    return audio_;
}

} // namespace reels3
