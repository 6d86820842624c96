/*
 * Draws won paylines as pipes made of line renderer fragments that fade in and out.
 * prepareEachLine builds a hidden KittyLine per payline with frames around its won symbols, and
 * ShowSinglePaylineAt then fades out one and, after a delay, fades in the next. ShowAllPipelines
 * instead appends unbroken lines and reveals them in turn from a routine. kittyLines owns the
 * lines, while previous and next merely point at them, so clearLines resets all three together.
 * Fragment nodes are borrowed from a pool and returned by KittyLine::Clear.
 */
#include "classic_scenes/paylines/pipe_line_animation.h"

#include "classic/config/symbol_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scenes/paylines/payline_computer.h"

#include <algorithm>

namespace classic {

namespace {

engine::Color mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

// ---- fragments ----

KittyLine::LineFrag::LineFrag(engine::Ref<engine::Node> node, float fade)
    : gameObject(node), fadeDuration(fade) {
    lineRenderer = node ? node->get<engine::LineRenderer>() : engine::Ref<engine::LineRenderer>();
    if (lineRenderer) {
        // The shown colours are read from the renderer as it arrives, so a node from the pool must
        // come with its full colours. Reset sees to that before a node is returned.
        lineColor = {lineRenderer->colorGradient.evaluate(0), lineRenderer->colorGradient.evaluate(1)};
        hideColor = {lineColor.start.withAlpha(0), lineColor.start.withAlpha(0)};
    }
}

void KittyLine::LineFrag::killTween() {
    // Completing a running fade runs its end, so a fade-out cut short still disables the renderer.
    if (colorTween.isActive()) colorTween.kill(true);
    colorTween = {};
}

void KittyLine::LineFrag::fade(toolkit::LineColors from, toolkit::LineColors to, bool disableAtEnd) {
    auto line = lineRenderer;
    if (!line) return;
    // The callback holds its own reference to the renderer rather than to the fragment, and checks
    // it on each step in case the renderer has gone.
    colorTween = engine::tween::value<float>(line, 0.f, 1.f, fadeDuration, [line, from, to](float t) {
                     if (!line) return;
                     line->setColors(mix(from.start, to.start, t), mix(from.end, to.end, t));
                 }).ease(engine::Ease::Linear);
    if (disableAtEnd)
        colorTween.onComplete([line] {
            if (line) line->setEnabled(false);
        });
}

void KittyLine::LineFrag::Show() {
    // A fade-out cut short here still disables the renderer, so the renderer is enabled after this
    // call and not before.
    killTween();
    if (!lineRenderer) return;
    lineRenderer->setEnabled(true);
    // Starting from the transparent colours keeps the line from appearing at full strength before
    // the first fade step.
    lineRenderer->setColors(hideColor.start, hideColor.end);
    fade(hideColor, lineColor, false);
}

void KittyLine::LineFrag::Hide(bool anima) {
    killTween();
    if (!lineRenderer) return;
    if (!anima) {
        lineRenderer->setEnabled(false);
        return;
    }
    // The fade starts from the full colours and switches the renderer off at its end.
    fade(lineColor, hideColor, true);
}

// Brings the renderer back to full colours, no points and enabled, ready for its next user. The
// fade is ended first, or it would go on changing the colours afterwards.
void KittyLine::LineFrag::Reset() {
    killTween();
    if (!lineRenderer) return;
    lineRenderer->setColors(lineColor.start, lineColor.end);
    lineRenderer->setPositions({});
    lineRenderer->setEnabled(true);
}

// ---- one line ----

KittyLine& KittyLine::Build1(int reels, int rows, engine::Ref<toolkit::ObjectPoolSimple> pool,
                             engine::Ref<engine::Node> ctx, engine::Vec2 halfFrame) {
    xcount = reels;
    ycount = rows;
    objectPool = pool;
    transformCtx = ctx;
    halfRectFrameSize = halfFrame;
    return *this;
}

void KittyLine::SetLineFeature(const std::array<int, reelCount>& rows, int effectiveSymbolCount) {
    payline = rows;
    // Build1 must have set xcount by now. The limit keeps i + 1 inside the path's xcount + 2
    // points when frames and fragments are drawn.
    rectFrameCount = std::clamp(effectiveSymbolCount, 0, xcount);
}

// Moves just the two end points, outward for a positive length; their heights stay, so the end
// pieces remain level.
std::vector<engine::Vec3>& KittyLine::ExtendBothSide(std::vector<engine::Vec3>& path, float length) {
    if (path.empty()) return path;
    path.front().x -= length;
    path.back().x += length;
    return path;
}

void KittyLine::SetPos(engine::LineRenderer& lineRenderer, std::vector<engine::Vec3> pos,
                       const RoundCornerLine* corner) {
    // Without a corner helper the points are used as they are, with sharp bends.
    if (corner) pos = corner->Round(pos);
    lineRenderer.setPositions(std::move(pos));
}

std::vector<engine::Vec3> KittyLine::extendedPath() const {
    auto path = PaylineComputer::BuildPaylineExpandPath(transformCtx ? transformCtx->size() : engine::Vec2{},
                                                        xcount, ycount, payline);
    return ExtendBothSide(path, extendLength);
}

KittyLine::LineFrag& KittyLine::CreateLineFrag() {
    engine::Ref<engine::Node> node = objectPool ? objectPool->New() : engine::Ref<engine::Node>();
    if (node) {
        node->setParent(transformCtx);
        node->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node->setSizeDelta(transformCtx->size());
        node->setLocalPosition({0, 0, 0});
    }
    // A fragment is added even when the pool gives no node, so callers check its renderer.
    // Fragments sit behind unique_ptr, so the returned reference stays valid when the vector
    // grows.
    lineFrags.push_back(std::make_unique<LineFrag>(node, fadeDuration));
    return *lineFrags.back();
}

void KittyLine::DrawCompleteLines() {
    auto& frag = CreateLineFrag();
    if (frag.lineRenderer) SetPos(*frag.lineRenderer, extendedPath(), cornerLine);
}

// Draws the line in n + 1 pieces that leave the n framed cells open. With 5 reels and n = 3 the
// path has points 0 to 6: one piece from the left edge to the first frame, two between
// neighbouring frames, and one from the third frame through points 4 and 5 to the right edge.
void KittyLine::DrawLineFrags() {
    const auto p = extendedPath();
    const int n = rectFrameCount;
    const auto h = halfRectFrameSize;
    auto put = [this](std::vector<engine::Vec3> points) {
        auto& frag = CreateLineFrag();
        if (frag.lineRenderer) SetPos(*frag.lineRenderer, std::move(points), cornerLine);
    };
    // With no framed symbols the whole path becomes one piece.
    if (n <= 0) {
        put(p);
        return;
    }
    // Points 0 and 1 share a height, so cutting at the frame's left side by x alone is enough.
    put({p[0], PaylineComputer::ComputeXY2D(p[0], p[1], p[1].x - h.x)});
    for (int i = 1; i < n; ++i) {
        const auto a = p[std::size_t(i)];
        const auto b = p[std::size_t(i) + 1];
        // Each end is found by going from its own cell's centre toward the other, so the piece
        // spans the gap between the two frames.
        put({PaylineComputer::ComputeXY2D(a, h, b), PaylineComputer::ComputeXY2D(b, h, a)});
    }
    std::vector<engine::Vec3> rest{PaylineComputer::ComputeXY2D(p[std::size_t(n)], h, p[std::size_t(n) + 1])};
    for (std::size_t j = std::size_t(n) + 1; j < p.size(); ++j)
        rest.push_back(p[j]);
    put(std::move(rest));
}

void KittyLine::DrawRectFrame() {
    const auto p = extendedPath();
    const auto h = halfRectFrameSize;
    for (int i = 0; i < rectFrameCount; ++i) {
        const auto c = p[std::size_t(i) + 1];
        auto& frag = CreateLineFrag();
        if (!frag.lineRenderer) continue;
        // The outline starts and ends in the middle of the bottom side. All four corners are thus
        // inner points of the path, and the seam falls on a straight stretch.
        SetPos(*frag.lineRenderer,
               {{c.x, c.y - h.y, 0},
                {c.x + h.x, c.y - h.y, 0},
                {c.x + h.x, c.y + h.y, 0},
                {c.x - h.x, c.y + h.y, 0},
                {c.x - h.x, c.y - h.y, 0},
                {c.x, c.y - h.y, 0}},
               cornerLine);
    }
}

void KittyLine::Show() {
    for (auto& frag : lineFrags)
        frag->Show();
}

void KittyLine::Hide(bool anima) {
    for (auto& frag : lineFrags)
        frag->Hide(anima);
}

void KittyLine::Clear() {
    for (auto& frag : lineFrags) {
        // Reset comes before Return, because the next LineFrag made on this node reads its colours
        // from the renderer.
        frag->Reset();
        if (objectPool && frag->gameObject) objectPool->Return(frag->gameObject);
    }
    lineFrags.clear();
}

// ---- the display ----

void PipeLineAnimation::onEnable() {
    // The pool and the corner helper are made once and kept if the display is enabled again, while
    // the window and frame sizes are worked out anew.
    if (!objectPool) {
        objectPool = add<toolkit::ObjectPoolSimple>();
        objectPool->templateNode = toolkit::NodeTemplate::resource(fragmentTemplatePath);
        objectPool->initialCapacity = 8;
    }
    // A fade-in lasts fadeDuration, so when all lines are shown the next one starts at 80 percent
    // of the one before.
    showAllFadeDuration = fadeDuration * 0.8f;
    if (!roundCornerLine) {
        roundCornerLine = std::make_unique<RoundCornerLine>();
        roundCornerLine->Builder1(startRadius, endRadius, cornerPosCount);
    }
    // A machine's tables are loaded by now; without them the display keeps the 5 x 3 window.
    if (auto symbols = SymbolManager::Instance(); symbols && symbols->tables.windowWidth > 0)
        SetWindowInfo(symbols->tables.windowHeight, symbols->tables.windowWidth);
    const auto size = owner().size();
    // Half a cell, shrunk by the percentage. A 500 x 300 panel with 5 x 3 cells and a percentage
    // of 0.9, for example, gives 45 x 45. The window has to be set before this.
    halfRectFrameSize = engine::Vec2{size.x / float(windowWidth), size.y / float(windowHeight)} * 0.5f *
                        frameInCellPercentage;
}

void PipeLineAnimation::onStart() {
    if (auto hub = Slot3x5FGameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &PipeLineAnimation::Clear);
}

void PipeLineAnimation::onDestroy() {
    if (auto hub = Slot3x5FGameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &PipeLineAnimation::Clear);
}

std::unique_ptr<KittyLine> PipeLineAnimation::BuildKittyLine(const std::array<int, reelCount>& payline,
                                                             int efftiveCount) {
    auto line = std::make_unique<KittyLine>();
    line->Build1(windowWidth, windowHeight, objectPool, node(), halfRectFrameSize);
    line->extendLength = extendLength;
    // The line borrows this pointer, so the display must keep the helper as long as its lines
    // draw.
    line->cornerLine = roundCornerLine.get();
    line->fadeDuration = fadeDuration;
    line->SetLineFeature(payline, efftiveCount);
    return line;
}

void PipeLineAnimation::CreateLines(const WonPaylines& paylines, const std::vector<int>& efftiveCounts,
                                    float) {
    if (!kittyLines.empty()) return;
    for (std::size_t i = 0; i < paylines.size(); ++i) {
        // A payline without a count gets 0, which draws it whole and without frames.
        auto line = BuildKittyLine(paylines[i], i < efftiveCounts.size() ? efftiveCounts[i] : 0);
        line->Clear();
        line->DrawLineFrags();
        line->DrawRectFrame();
        // New fragments may come with their renderer on, so the line is hidden until its turn.
        line->Hide(false);
        kittyLines.push_back(std::move(line));
    }
}

void PipeLineAnimation::prepareEachLine(const WonPaylines& paylines, const WonTiles& tiles) {
    std::vector<int> counts;
    // The number of won cells becomes the number of framed reels, counted from the left.
    for (const auto& cells : tiles)
        counts.push_back(static_cast<int>(cells.size()));
    CreateLines(paylines, counts, 1);
}

void PipeLineAnimation::ShowAllPipelines(const WonPaylines& paylines) {
    if (showingAll_) stopRoutine(showAllRoutine_);
    showingAll_ = true;
    showAllRoutine_ = run(showAll(paylines));
}

// The paylines are taken by value because the routine goes on after its caller has returned.
engine::Routine PipeLineAnimation::showAll(WonPaylines paylines) {
    // Lines that were in the list before are left out of the reveal below.
    const std::size_t first = kittyLines.size();
    for (const auto& payline : paylines) {
        auto line = BuildKittyLine(payline, static_cast<int>(payline.size()));
        line->DrawCompleteLines();
        line->Hide(false);
        kittyLines.push_back(std::move(line));
    }
    for (std::size_t i = first; i < kittyLines.size(); ++i) {
        kittyLines[i]->Show();
        co_await engine::wait(showAllFadeDuration);
    }
    // Reached when the routine runs to its end; whoever stops it earlier resets the flag there.
    showingAll_ = false;
}

void PipeLineAnimation::ShowSinglePaylineAt(int paylineIndex) {
    if (paylineIndex < 0 || paylineIndex >= static_cast<int>(kittyLines.size())) return;
    if (previous) previous->Hide(true);
    // The choice is kept in a member because the delayed ShowNext takes no arguments. The delay
    // equals the fade time, so the old line is gone before the new one appears.
    next = kittyLines[std::size_t(paylineIndex)].get();
    invoke("ShowNext", fadeDuration, &PipeLineAnimation::ShowNext);
}

void PipeLineAnimation::ShowNext() {
    // HideAllPaylines leaves a pending call in place; it then finds next empty and does nothing.
    if (!next) return;
    next->Show();
    previous = next;
}

void PipeLineAnimation::hidePrevious() {
    if (previous) previous->Hide(true);
}

void PipeLineAnimation::clearLines() {
    for (auto& line : kittyLines)
        line->Clear();
    kittyLines.clear();
    // The lines are gone: nothing is shown and nothing is about to be.
    previous = nullptr;
    next = nullptr;
}

void PipeLineAnimation::HideAllPaylines() {
    clearLines();
    if (showingAll_) {
        stopRoutine(showAllRoutine_);
        showingAll_ = false;
    }
}

void PipeLineAnimation::Clear() {
    // The routine is stopped before the lines it walks through are removed.
    if (showingAll_) {
        stopRoutine(showAllRoutine_);
        showingAll_ = false;
    }
    clearLines();
    // A leftover call could otherwise reveal a line chosen later before its own delay is over.
    cancelInvoke("ShowNext");
}

} // namespace classic
