/*
 * Shows won paylines as blinking segments between neighbouring reels, together with the blinking
 * of the tiles that won. CreateLines and CeateSymbolsList fill two lists matched by index, and
 * ShowSinglePaylineAt starts one entry of each after quieting the entry shown before.
 * ShowAllPaylines walks through the list on a timer, while AutoShowEach advances one line per
 * call. Clear returns the segments to the pool and empties both lists. It has to run before the
 * next win is built, since the create methods leave a filled list untouched.
 */
#include "classic_scenes/paylines/oval_line_animation.h"

#include "classic/config/symbol_manager.h"
#include "classic/reels/tile.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scenes/paylines/math_ex.h"
#include "classic_scenes/paylines/particle_line_animation.h"
#include "classic_scenes/paylines/payline_computer.h"
#include "toolkit/util/node_extensions.h"

#include <cmath>
#include <cstdlib>

namespace classic {

namespace {
constexpr float radiansToDegrees = 57.29578f;
constexpr float scalePerRow = 0.2f;
} // namespace

// ---- segments ----

void OvalLine::LineFrag::Show() {
    if (image && !image->enabled()) image->setEnabled(true);
}

void OvalLine::LineFrag::Hide() {
    if (image && image->enabled()) image->setEnabled(false);
}

// Undoes the placement, turn and scale given by Builder and leaves the image disabled, so a
// segment taken from the pool again stays invisible until Show.
void OvalLine::LineFrag::Reset() {
    if (!gameObject) return;
    gameObject->setLocalPosition({0, 0, 0});
    gameObject->setLocalEulerAngles({0, 0, 0});
    gameObject->setLocalScale(1);
    if (image) image->setEnabled(false);
}

OvalLine& OvalLine::Builder(engine::Ref<OvalLineAnimation> display, engine::Ref<engine::Node> ctx,
                            engine::Ref<toolkit::ObjectPoolSimple> pool, float blinkInterval,
                            const std::array<int, reelCount>& payline, int xcount, int ycount) {
    host = display;
    transformCtx = ctx;
    objectPool = pool;
    interval = blinkInterval;
    runPlan.Builder(display, 1);
    const auto path = PaylineComputer::BuildPaylineExpandPath(ctx->size(), xcount, ycount, payline);
    // The path is read one point ahead of the payline: points i + 1 and i + 2 go with the rows of
    // reels i and i + 1. Five reels give four segments, and a shorter path gives fewer.
    for (int i = 0; i + 1 < xcount && i + 2 < static_cast<int>(path.size()); ++i) {
        const engine::Vec3 p1 = path[std::size_t(i) + 1];
        const engine::Vec3 p2 = path[std::size_t(i) + 2];
        const int climb = std::abs(payline[std::size_t(i)] - payline[std::size_t(i) + 1]);
        auto frag = CreateLineFrag();
        if (!frag.gameObject) continue;
        frag.gameObject->setLocalPosition((p1 + p2) / 2.f);
        // A slope of 1 turns the segment by 45 degrees. A vertical pair has infinite slope, for
        // which atan gives 90 degrees.
        frag.gameObject->setLocalEulerAngles(
            {0, 0, std::atan(MathEx::ComputeLineK(p1, p2)) * radiansToDegrees});
        // Each row climbed adds a fifth to length and thickness, so that the steeper, longer gap
        // is covered: from row 0 to row 2 the scale is 1.4.
        const float s = 1 + scalePerRow * static_cast<float>(climb);
        frag.gameObject->setLocalScale({s, s, 1});
        lineFrags.push_back(frag);
    }
    return *this;
}

// Without a pool, or when the pool gives no node, the result has an empty gameObject and Builder
// leaves that segment out.
OvalLine::LineFrag OvalLine::CreateLineFrag() {
    LineFrag frag;
    if (!objectPool) return frag;
    frag.gameObject = objectPool->New();
    if (!frag.gameObject) return frag;
    frag.gameObject->setParent(transformCtx);
    frag.gameObject->setLocalPosition({0, 0, 0});
    frag.image = frag.gameObject->get<engine::Image>();
    return frag;
}

void OvalLine::StartFlash() {
    // Two blinks that end hidden, so a line is gone once its flash is over.
    runPlan.Start({[this] { Show(); }, [this] { Hide(); }, [this] { Show(); }, [this] { Hide(); }},
                  {0, interval, interval, interval});
}

void OvalLine::Show() {
    for (auto& frag : lineFrags)
        frag.Show();
}

void OvalLine::Hide() {
    for (auto& frag : lineFrags)
        frag.Hide();
}

void OvalLine::Clear() {
    // The plan stops first, so that no pending Show or Hide reaches a segment already handed back.
    // Emptying the list afterwards means a second call returns nothing twice.
    runPlan.Stop();
    for (auto& frag : lineFrags) {
        frag.Reset();
        if (objectPool && frag.gameObject) objectPool->Return(frag.gameObject);
    }
    lineFrags.clear();
}

// ---- symbols ----

ShowHideGridSymbol& ShowHideGridSymbol::Build(engine::Ref<OvalLineAnimation> display,
                                              std::vector<engine::Ref<Tile>> wonTiles, float blinkInterval) {
    tiles = std::move(wonTiles);
    interval = blinkInterval;
    runPlan.Builder(display, 1);
    return *this;
}

void ShowHideGridSymbol::StartFlash() {
    // One step more than the line's flash: it ends on Show, so the won tiles are left visible on
    // the reels.
    runPlan.Start(
        {[this] { Show(); }, [this] { Hide(); }, [this] { Show(); }, [this] { Hide(); }, [this] { Show(); }},
        {0, interval, interval, interval, interval});
}

void ShowHideGridSymbol::Show() {
    for (auto& tile : tiles)
        if (tile) toolkit::NodeExtensions::SafeSetActive(tile->node(), true);
}

void ShowHideGridSymbol::Hide() {
    auto symbols = SymbolManager::Instance();
    for (auto& tile : tiles) {
        if (!tile) continue;
        const int id = tile->finalSymbolID;
        std::string type;
        if (symbols && id >= 0 && id < static_cast<int>(symbols->tables.Symbols.size()))
            type = symbols->tables.Symbols[std::size_t(id)].type;
        // Wild and scatter tiles stay visible through the blink. A symbol id outside the table
        // leaves the type empty, so that tile blinks like an ordinary one.
        if (type != "wild" && type != "scatter") toolkit::NodeExtensions::SafeSetActive(tile->node(), false);
    }
}

void ShowHideGridSymbol::Clear() {
    runPlan.Stop();
    // The plan may have been stopped in a dark phase, so the tiles are switched on again before
    // the entry is dropped.
    Show();
}

// ---- the display ----

void OvalLineAnimation::onStart() {
    // A machine's tables are loaded by now; without them the display keeps the 5 x 3 window.
    if (auto symbols = SymbolManager::Instance(); symbols && symbols->tables.windowWidth > 0)
        SetWindowInfo(symbols->tables.windowHeight, symbols->tables.windowWidth);
    // A pool that is already assigned is kept; otherwise one is made here, before any line can ask
    // it for segments.
    if (!objectPool) {
        objectPool = add<toolkit::ObjectPoolSimple>();
        objectPool->templateNode = toolkit::NodeTemplate::resource(segmentTemplatePath);
        objectPool->initialCapacity = 8;
    }
    // Lines still showing are taken down when a spin begins; onDestroy removes this same handler.
    if (auto hub = Slot3x5FGameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &OvalLineAnimation::Clear);
}

void OvalLineAnimation::onDestroy() {
    if (auto hub = Slot3x5FGameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &OvalLineAnimation::Clear);
}

void OvalLineAnimation::CreateLines(const WonPaylines& paylines, float interval) {
    if (!ovalLines.empty()) return;
    for (const auto& payline : paylines) {
        // Each line lives on the heap because its flash steps capture its address and previous
        // points to it; both must hold while the vector grows.
        auto line = std::make_unique<OvalLine>();
        line->Builder(engine::Ref<OvalLineAnimation>(this), node(), objectPool, interval, payline,
                      windowWidth, windowHeight);
        ovalLines.push_back(std::move(line));
    }
}

// Entry i has to hold the tiles of payline i, as ShowSinglePaylineAt uses one index for both
// lists.
void OvalLineAnimation::CeateSymbolsList(const WonTiles& tiles, float interval) {
    if (!gridSymbol.empty()) return;
    for (const auto& cells : tiles) {
        auto symbols = std::make_unique<ShowHideGridSymbol>();
        symbols->Build(engine::Ref<OvalLineAnimation>(this), ParticleLineAnimation::tilesOf(cells), interval);
        gridSymbol.push_back(std::move(symbols));
    }
}

void OvalLineAnimation::presentAllLines(const WonPaylines& paylines, const WonTiles& tiles) {
    CreateLines(paylines, blinkInterval);
    CeateSymbolsList(tiles, blinkInterval);
    ShowAllPaylines();
}

// Only builds the lines and symbols; nothing flashes until AutoShowEach or another show method is
// called.
void OvalLineAnimation::prepareEachLine(const WonPaylines& paylines, const WonTiles& tiles) {
    CreateLines(paylines, blinkInterval);
    CeateSymbolsList(tiles, blinkInterval);
}

void OvalLineAnimation::ShowAllPaylines() {
    // A walk still in progress is stopped, so that two routines never switch lines against each
    // other.
    if (showingAll_) stopRoutine(showAllRoutine_);
    showingAll_ = true;
    showAllRoutine_ = run(showAll());
}

engine::Routine OvalLineAnimation::showAll() {
    // The size is read again after each wait, so the walk ends by itself if the lines were cleared
    // in the meantime and none were built since.
    for (int i = 0; i < static_cast<int>(ovalLines.size()); ++i) {
        ShowSinglePaylineAt(i);
        co_await engine::wait(showAllStepSeconds);
    }
    showingAll_ = false;
}

void OvalLineAnimation::AutoShowEach() {
    if (ovalLines.empty()) return;
    // With three lines the calls show 0, 1, 2 and then 0 again. Clear does not reset index, so
    // this check also covers a new win with fewer lines.
    if (index >= static_cast<int>(ovalLines.size())) index = 0;
    ShowSinglePaylineAt(index++);
}

void OvalLineAnimation::ShowSinglePaylineAt(int paylineIndex) {
    if (paylineIndex < 0 || paylineIndex >= static_cast<int>(ovalLines.size())) return;
    // A flash can be cut off at any step, so the line is hidden explicitly after the stop. This
    // comes before StartFlash because previous may be the very line about to be shown.
    if (previous) {
        previous->StopFlash();
        previous->Hide();
    }
    auto& line = *ovalLines[std::size_t(paylineIndex)];
    line.StartFlash();
    previous = &line;
    // The earlier tiles are shown again before the new ones start, since a tile can belong to both
    // paylines and must not stay dark from the old flash.
    if (previousSymbol) {
        previousSymbol->StopFlash();
        previousSymbol->Show();
    }
    if (paylineIndex < static_cast<int>(gridSymbol.size())) {
        auto& symbols = *gridSymbol[std::size_t(paylineIndex)];
        symbols.StartFlash();
        previousSymbol = &symbols;
    }
}

void OvalLineAnimation::HideAllPaylines() {
    if (showingAll_) {
        // The walk is stopped before the lists are emptied; left waiting, it could wake up and
        // carry on with the lines of a later win.
        stopRoutine(showAllRoutine_);
        showingAll_ = false;
    }
    Clear();
}

void OvalLineAnimation::Clear() {
    for (auto& line : ovalLines) {
        line->Hide();
        line->Clear();
    }
    for (auto& symbols : gridSymbol)
        symbols->Clear();
    ovalLines.clear();
    gridSymbol.clear();
    // Both pointers refer to objects just destroyed with the lists, and the next
    // ShowSinglePaylineAt would otherwise call into them.
    previous = nullptr;
    previousSymbol = nullptr;
}

} // namespace classic
