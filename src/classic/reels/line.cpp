/*
 * Runs one reel from draw to stop. `setRolling` has `updateResultList` choose the stop and build
 * the whole scroll first, so the outcome is known before anything moves; a looping tween then
 * calls `onStepComplete` after each step until the list runs out, and `endRoll` bounces, settles
 * and raises `TileFinishSpin`. An early stop only moves the index forward in that list and does
 * not draw again. The scatter tallies are static and shared by the reels, so the reels must draw
 * in order from reel 0.
 */
#include "classic/reels/line.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/slot_machine.h"
#include "classic/reels/all_line_wild_object_controller.h"
#include "classic/reels/reel_scene_types.h"
#include "classic/rules/reel_draw.h"
#include "classic/rules/reel_plan.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/scene/setting.h"
#include "classic/state/slot_state.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "frame/sound/sound_manager.h"

#include <fmt/format.h>

#include <utility>

namespace classic {

namespace {

constexpr const char* scatterStop1 = "Marivoss/Sounds/scatter_stop_1";
constexpr const char* scatterStop2 = "Marivoss/Sounds/scatter_stop_2";
constexpr const char* expectingScatter = "Marivoss/Sounds/reel_expecting_scatter_stop";
constexpr const char* expectingNormal = "Marivoss/Sounds/reel_expecting_normal_stop";
constexpr float settleSeconds = 0.4f;
constexpr float bounceDepth = 0.3f;

const SymbolManager* symbols() {
    auto manager = SymbolManager::Instance();
    return manager ? manager.get() : nullptr;
}

bool inFreeSpins() {
    auto state = SlotState::existing();
    return state && state->State() == SlotState::Bonus;
}

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

} // namespace

int Line::windowHeight() const {
    auto manager = symbols();
    // The fallback also replaces a zero or negative height, so the divisions by the height in
    // `setupLineView` never meet zero.
    return manager && manager->tables.windowHeight > 0 ? manager->tables.windowHeight : 3;
}

void Line::setupLineView() {
    const int height = windowHeight();
    const int type = currentSceneType();
    const bool lepre = type == leprechaunSceneType && moveRTLepre;
    moveRT = lepre ? moveRTLepre : moveRTNormal;
    if (moveRTLepre) moveRTLepre->parent()->setActive(lepre);
    if (moveRTNormal && moveRTNormal != moveRT) moveRTNormal->parent()->setActive(!lepre);
    floatItems.assign(std::size_t(height), {});
    specialResult.assign(std::size_t(height), 0);
    floatItemStatus.assign(std::size_t(height), 0);
    wildXImage.assign(std::size_t(height), {});
    wildxStopAnimations.assign(std::size_t(height), std::nullopt);

    updateResultList();

    auto info = SceneInfoManager::Instance();
    if (reelBackground) {
        reelBackground->sprite = info && info->reelBGSprite
                                     ? info->reelBGSprite
                                     : engine::resources(world()).sprite("游戏界面/" + reelImage);
    }
    if (info && info->slotSceneAsset) {
        if (SpecialBG) SpecialBG->sprite = info->slotSceneAsset->sprite("reel2");
        goldenWildSprite = info->slotSceneAsset->sprite("wild");
    }

    if (!moveRT) return;
    const engine::Vec2 reel = owner().size();
    const float cellWidth = std::min(reel.x, reel.y / float(height));
    moveRT->setSizeDelta({reel.x, reel.y * float(height + 1) / float(height)});
    const float pitch = moveRT->size().y / float(height + 1);
    offsetY = targetAnchoredY = pitch;

    const int length = static_cast<int>(lineResultList.size());
    const int start = length > 0 ? world().random().range(0, length) : 0;
    auto setting = Setting::Instance();
    if (!setting || !setting->iconTemplate) return;
    const float imageScale = (cellWidth / 170.f) * (type == oceanWorldSceneType ? 1.25f : 1.f);
    const int n = height + 1;
    items.clear();
    for (int d = 0; d <= height; ++d) {
        auto cell = setting->iconTemplate->clone(moveRT);
        cell->setActive(true);
        cell->setName(fmt::format("{}ceshiIcon{:03}", owner().name(), d));
        auto tile = cell->get<Tile>();
        if (!tile) continue;
        tile->idx = d;
        tile->lineScript = engine::Ref<Line>(this);
        if (tile->img)
            tile->img->node()->setLocalScale(
                type == leprechaunSceneType || type == luckyAndWinnieSceneType ? 1.f : imageScale);
        // Spreads the cells evenly around the strip's centre, the top one first. Height 3 gives 4
        // cells at 1.5, 0.5, -0.5 and -1.5 pitches; height 4 gives 5 cells at 2, 1, 0, -1 and -2.
        const float y = pitch * float((n % 2) - 1) * 0.5f + pitch * float(n / 2 - d);
        cell->setAnchoredPosition({0, y});
        tile->originY = y;
        if (length > 0) tile->SetTileView(lineResultList[std::size_t((start + d) % length)]);
        tile->TileName = tile->img && tile->img->sprite ? tile->img->sprite->name : std::string();
        items.push_back(tile);
    }
}

void Line::updateResultList() {
    // Cleared before the early returns, so a draw that fails leaves an empty list, which
    // `setRolling` takes as nothing to scroll, and not the previous spin's result.
    lineResultList.clear();
    haveBonusInResult = false;
    bonusIndex = 0;
    auto manager = symbols();
    if (!manager || !manager->loaded()) return;
    const bool respin = slot && slot->reSpinOn;
    const auto& strip = stripFor(manager->selectedWheel, IndexAtSlot, inFreeSpins(), respin);
    if (strip.empty()) return;
    int reel0Bonus = 0;
    // For `Lines[0]` itself this is the zero stored above; a later reel gets this spin's value
    // only if reel 0 has drawn before it.
    if (slot && !slot->Lines.empty() && slot->Lines[0]) reel0Bonus = slot->Lines[0]->bonusIndex;
    ScatterTally tally{BonusCnt, BonusCnt2StartFrom};
    auto plan = planReel(manager->tables, strip, IndexAtSlot, currentSceneType(), reel0Bonus, tally,
                         world().random());
    // The plan counts from the reel's own plain length; the controller may have given another.
    const int plain = spinSymbolsCountOfReel[IndexAtSlot];
    if (spinSymbolsCnt != plain) {
        std::vector<int> scroll;
        const int length = static_cast<int>(strip.size());
        const int n = spinSymbolsCnt + plan.extraSymbols;
        // Runs backwards so that the stop comes last and lands in the top cell. With a strip of
        // 20, stop 18 and n = 13, the scroll begins at index 10 and ends 0, 19, 18, which reads
        // 18, 19, 0 from the top down.
        for (int k = n - 1; k >= 0; --k)
            scroll.push_back(strip[std::size_t((plan.stop + k) % length)]);
        plan.lineResultList = std::move(scroll);
    }
    BonusCnt = tally.BonusCnt;
    BonusCnt2StartFrom = tally.BonusCnt2StartFrom;
    lineResultList = std::move(plan.lineResultList);
    haveBonusInResult = plan.haveBonusInResult;
    bonusIndex = plan.bonusIndex;
}

// This is a real draw: it replaces the scroll and bonus fields and updates the shared tallies, so
// it must not run while a spin's result is still needed.
std::vector<int> Line::UpdateResultForTest() {
    updateResultList();
    return finalWindow();
}

std::vector<int> Line::finalWindow() const {
    const int height = windowHeight();
    std::vector<int> window;
    // Reads the list from its end: one ending 7, 4, 9 gives 9, 4, 7. A list shorter than the
    // window gives fewer rows, and an empty one gives none.
    for (int row = 0; row < height && row < static_cast<int>(lineResultList.size()); ++row)
        window.push_back(lineResultList[lineResultList.size() - 1 - std::size_t(row)]);
    return window;
}

void Line::Spin(int) {
    // Starts on the next frame, so the five reels choose their stops within one frame, in order.
    run([](Line* self) -> engine::Routine {
        // `self` is a parameter because the coroutine outlives the temporary lambda; a captured
        // pointer would be gone after this wait.
        co_await engine::wait(0);
        self->setRolling();
    }(this));
}

void Line::setRolling() {
    if (InfinityRolling) return;
    if (!isRolling) {
        // Nothing in the roll sets this flag again, so a finished reel refuses another start until
        // it is made ready from outside.
        if (!readyForNextRoll) return;
        readyForNextRoll = false;
        spinTilesCount = 0;
        updateResultList();
        // The exchange reports each requested draw just once. It stands before the empty check so
        // that a reel with nothing to scroll is counted too.
        if (std::exchange(resultPending, false) && slot) slot->reelResultDrawn();
        if (lineResultList.empty() || items.empty()) {
            // Nothing to scroll: the reel still reports its stop so the round ends.
            SpinTilesCount(static_cast<int>(items.size()));
            return;
        }
        isRolling = true;
        startRoll();
        return;
    }
    const int length = static_cast<int>(lineResultList.size());
    if (const int extra = extraSymbolsForEarlyStop(); extra > 0) {
        // The anticipation part of a long scroll still plays after a stop tap.
        currentMoveIndex = std::max(currentMoveIndex, length - extra - windowHeight());
    } else {
        quickStop();
    }
}

int Line::extraSymbolsForEarlyStop() const {
    if (IndexAtSlot <= 1) return 0;
    if (currentSceneType() == leprechaunSceneType) {
        const bool waits = IndexAtSlot == 4 && slot && !slot->Lines.empty() && slot->Lines[0] &&
                           slot->Lines[0]->bonusIndex > 0;
        return waits ? extraSpinSymbolCnt : 0;
    }
    // The tally may already include reels that are still rolling, so the second test limits the
    // wait to reels after the one with the second scatter. If that is reel 1, reel 3 keeps 27 * 2
    // = 54 symbols at the default setting.
    if (BonusCnt > 1 && BonusCnt2StartFrom < IndexAtSlot)
        return extraSpinSymbolCnt * (IndexAtSlot - BonusCnt2StartFrom);
    return 0;
}

void Line::quickStop() {
    // Leaves exactly one window of symbols to load. With 40 entries and height 3 the index becomes
    // 37, and entries 37, 38 and 39 still pass through the cells; a later jump would leave old
    // symbols in the scored rows.
    const int last = static_cast<int>(lineResultList.size()) - windowHeight();
    if (currentMoveIndex < last) currentMoveIndex = last;
}

void Line::startRoll() {
    currentMoveIndex = 0;
    // Raising the strip by one pitch offsets the one-cell shift that follows, so the symbols seem
    // to stay put and then slide down. 40 symbols take 39 steps of 0.05 s, or 1.95 s.
    moveRT->setAnchoredPosition({moveRT->anchoredPosition().x, targetAnchoredY});
    shiftAndLoad(lineResultList[std::size_t(currentMoveIndex++)]);
    t = engine::tween::anchorPosY(moveRT, 0, moveTime)
            .ease(engine::Ease::Linear)
            .loops(-1)
            .onStepComplete([self = engine::Ref<Line>(this)] {
                if (self) self->onStepComplete();
            });
    RollingOnEvent.raise();
}

void Line::shiftAndLoad(int symbol) {
    // Goes from the bottom up so that each cell copies its neighbour before that one changes: A B
    // C D with X loaded becomes X A B C. At least one cell is required, since `size() - 1` wraps
    // on an empty vector.
    for (std::size_t k = items.size() - 1; k >= 1; --k)
        if (items[k] && items[k - 1]) items[k]->SetTileView(items[k - 1]->finalSymbolID);
    if (!items.empty() && items[0]) items[0]->SetTileView(symbol);
}

void Line::onStepComplete() {
    const int length = static_cast<int>(lineResultList.size());
    if (InfinityRolling) {
        if (currentMoveIndex >= length) currentMoveIndex = 0;
        shiftAndLoad(lineResultList[std::size_t(currentMoveIndex++)]);
        return;
    }
    if (currentMoveIndex >= length - 1) {
        // Takes the last entry by position because endless rolling can leave the index equal to
        // `length`, which would read past the end.
        shiftAndLoad(lineResultList[std::size_t(length - 1)]);
        // With the index at the end, a stop tap during the bounce changes nothing, although
        // `isRolling` is still set.
        currentMoveIndex = length;
        endRoll();
        return;
    }
    shiftAndLoad(lineResultList[std::size_t(currentMoveIndex++)]);
}

void Line::endRoll() {
    t.kill();
    // At rest the window is cell 0 and those below it, with the extra cell at the bottom, which
    // matches the order of `finalWindow`.
    moveRT->setAnchoredPosition({moveRT->anchoredPosition().x, 0});
    playStopSounds();
    auto self = engine::Ref<Line>(this);
    engine::tween::sequence(moveRT)
        .append(engine::tween::anchorPosY(moveRT, -bounceDepth * offsetY, 0.05f).ease(engine::Ease::Linear))
        .append(engine::tween::anchorPosY(moveRT, 0, 0.2f).ease(engine::Ease::Linear))
        .appendCallback([self] {
            if (!self) return;
            self->checkAnticipation();
            self->invoke("finishSpin", settleSeconds, [self] {
                if (!self) return;
                // Cleared before the count is set, so that a `TileFinishSpin` listener already
                // sees the reel as idle. This comes 0.65 s after the roll ends: 0.05 down, 0.2
                // back and 0.4 to settle.
                self->isRolling = false;
                self->SpinTilesCount(static_cast<int>(self->items.size()));
                self->RollingOffEvent.raise();
            });
        });
}

void Line::SpinTilesCount(int count) {
    spinTilesCount = count;
    if (count == static_cast<int>(items.size()) && count > 0)
        TileFinishSpin.raise();
    else if (count > 0 && items.empty())
        TileFinishSpin.raise();
}

void Line::playStopSounds() {
    // A flagged reel keeps the clip that `flagExpecting` started. Otherwise either a scatter clip
    // plays or `TileAboutToFinishSpin` is raised, not both; reel 3 needs a `bonusIndex` of at
    // least 2 for the clip and reel 4 at least 3.
    if (!hasExpectingBonus) {
        bool played = false;
        if (haveBonusInResult) {
            if (IndexAtSlot <= 2) {
                playLineSound(bonusIndex == 1 ? scatterStop1 : scatterStop2);
                played = true;
            } else if ((IndexAtSlot == 3 && bonusIndex >= 2) || (IndexAtSlot == 4 && bonusIndex >= 3)) {
                playLineSound(scatterStop2);
                played = true;
            }
        }
        if (!played) TileAboutToFinishSpin.raise();
    }
    if (lineSound) {
        auto sound = lineSound;
        invoke("fadeLineSound", 0.5f, [sound] {
            if (sound)
                sound->fadeVolume(0, 0.5f).onComplete([sound] {
                    if (sound) sound->stop();
                });
        });
    }
}

void Line::checkAnticipation() {
    if (!slot) return;
    const int i = IndexAtSlot;
    bool flagNext = false;
    if (currentSceneType() == leprechaunSceneType) {
        flagNext = BonusCnt > 0 && i == 3 && slot->Lines.size() > 4 && slot->Lines[4] &&
                   !slot->Lines[4]->allLineWild() && slot->Lines[0] && slot->Lines[0]->bonusIndex > 0;
    } else if (BonusCnt >= 2 && i <= 3 && BonusCnt2StartFrom <= i) {
        flagNext = i <= 1 || (i == 2 && bonusIndex > 0) || (i == 3 && bonusIndex >= 2);
    }
    if (!flagNext || i + 1 >= static_cast<int>(slot->Lines.size())) return;
    auto next = slot->Lines[std::size_t(i + 1)];
    run([](engine::Ref<Line> reel) -> engine::Routine {
        co_await engine::nextFrame();
        if (reel) reel->flagExpecting();
    }(next));
}

void Line::flagExpecting() {
    hasExpectingBonus = true;
    // The clip can depend on the result because this reel drew it before it began to roll.
    playLineSound(haveBonusInResult ? expectingScatter : expectingNormal);
}

void Line::playLineSound(const std::string& name) {
    if (!soundOn() || !lineSound) return;
    auto sounds = frame::SoundManager::Instance();
    if (!sounds) return;
    lineSound->clip = sounds->clipForGeneralAudio(name);
    if (!lineSound->clip) return;
    // Starts silent and rises within 0.1 s, as the reel's single source may have been cut off in
    // another clip.
    lineSound->volume = 0;
    lineSound->play();
    lineSound->fadeVolume(1, 0.1f);
}

void Line::onDestroy() {
    TileFinishSpin.clear();
    RollingOnEvent.clear();
    RollingOffEvent.clear();
    slot = {};
}

} // namespace classic
