/*
 * Draws won paylines as coloured lines run by a particle and lights copies of their symbols above
 * dimmed reels. onStart fetches the material, tile pictures, node pool, palette and symbol panel
 * that the later steps use. ShowAllParticleLines and prepareEachLine both fill drawLines and
 * flashSymbolLines, which then stay as they are until removeAll empties them. ShowSinglePaylineAt
 * picks from both lists by the same index, hiding the entry it showed before. The symbol copies
 * share one material, so a single glow routine pulses them together.
 */
#include "classic_scenes/paylines/particle_line_animation.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/reels/reel_scene_types.h"
#include "classic/reels/tile.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "classic_scenes/paylines/payline_computer.h"
#include "engine/assets/resources.h"
#include "platform/services_bundle.h"
#include "toolkit/paths/payline_palette.h"

#include <fmt/format.h>

namespace classic {

namespace {

// Without a clock the reading stays 0, which holds the glow at its lowest strength.
double wallSeconds() {
    const auto& clock = platform::services().clock;
    return clock ? double(clock->now().ticks()) / double(platform::DateTime::ticksPerSecond) : 0;
}

} // namespace

const std::array<int, 78>& ParticleLineAnimation::lineColors() {
    return toolkit::paylinePalette();
}

// ---- one line ----

void DrawSingleLine::Setup(engine::Ref<ParticleLineAnimation> display, engine::Ref<engine::Node> ctx,
                           engine::Ref<engine::Node> firstChild, int xcount, int ycount,
                           const std::array<int, reelCount>& payline) {
    host = display;
    // The path is scaled to ctx's size, so the node must have its final size before this call.
    attach(display, ctx, firstChild,
           PaylineComputer::BuildPaylineExpandPath(ctx->size(), xcount, ycount, payline));
}

// ---- one line's symbols ----

FlashGridSymbol& FlashGridSymbol::BuildList(const std::vector<engine::Ref<Tile>>& tiles,
                                            engine::Ref<engine::Node> panel, const engine::MaterialPtr& mat,
                                            bool showAll) {
    flashGridSymbolTranform = panel;
    // A list that is already filled is kept; Clear has to empty it before new tiles are taken.
    // Without a panel nothing is built, and the flash calls then run over empty lists.
    if (!FlashTilesObject.empty() || !panel) return *this;
    auto& world = panel->world();
    auto& res = engine::resources(world);
    auto symbols = SymbolManager::Instance();
    for (const auto& tile : tiles) {
        if (!tile || !tile->img) continue;
        const auto imageNode = tile->img->node();
        // finalSymbolID indexes the symbol table. An ID outside the table leaves symbol null, and
        // the tile then gets a plain copy of its picture.
        const Symbol* symbol = symbols && tile->finalSymbolID >= 0 &&
                                       tile->finalSymbolID < static_cast<int>(symbols->tables.Symbols.size())
                                   ? &symbols->tables.Symbols[std::size_t(tile->finalSymbolID)]
                                   : nullptr;
        // In the ocean world scene a wild gets an animated node in place of a picture copy, but
        // just for the line-by-line display. With showAll set, or with no such template, it is
        // copied like the other symbols.
        if (currentSceneType() == oceanWorldSceneType && symbol && symbol->type == "wild" && !showAll &&
            res.hasTemplate(oceanworldWildAnimationPath)) {
            auto copy = res.instantiate(oceanworldWildAnimationPath, panel);
            if (!copy) continue;
            copy->setLocalScale(1);
            copy->setWorldPosition(imageNode->worldPosition());
            auto images = copy->getAllInChildren<engine::Image>(true);
            // The fifth image carries the multiplier. A multiplier of 1 makes it transparent,
            // while 3 gives it the sprite whose name ends in x3.
            if (images.size() >= 5) {
                if (symbol->wildMultiplier == 1)
                    images[4]->setAlpha(0);
                else
                    images[4]->sprite = res.sprite(
                        fmt::format("NewSlotResources/OceanWorld/WildAnimation/x{}", symbol->wildMultiplier));
            }
            copy->setActive(false);
            FlashTilesObject.push_back(copy);
            // The animation replaces the tile's own picture, so that picture is remembered here
            // and switched off while the animation shows.
            hideWildImage.push_back(tile->img);
            continue;
        }
        // The picture may share its node with the tile, so the copy is made under the panel and
        // given the picture's size on screen.
        auto copy = imageNode->clone(panel);
        // The copy inherits the panel's scale, so that scale is divided out. A picture shown at
        // 0.5 under a panel scaled 2 gets a local scale of 0.25 and again appears at 0.5.
        const engine::Vec3 panelScale = panel->lossyScale();
        const engine::Vec3 shown = imageNode->lossyScale();
        copy->setLocalScale({shown.x / panelScale.x, shown.y / panelScale.y, 1});
        copy->setWorldPosition(imageNode->worldPosition());
        if (auto image = copy->get<engine::Image>()) {
            // The shared material is what glow() drives. White keeps the copy bright even if the
            // picture was dimmed when it was cloned.
            image->material = mat;
            image->setColor(engine::colors::white);
        }
        // Copies wait inactive until StartFlash, so building the lists shows nothing yet.
        copy->setActive(false);
        FlashTilesObject.push_back(copy);
    }
    return *this;
}

// Wild pictures go off in the same call that turns their animations on, so the two are not seen on
// top of each other.
void FlashGridSymbol::StartFlash() {
    for (auto& image : hideWildImage)
        if (image) image->setEnabled(false);
    for (auto& copy : FlashTilesObject)
        if (copy) copy->setActive(true);
}

void FlashGridSymbol::StopFlash() {
    for (auto& image : hideWildImage)
        if (image) image->setEnabled(true);
    for (auto& copy : FlashTilesObject)
        if (copy) copy->setActive(false);
}

// StopFlash has to run first: it turns the hidden wild pictures back on, and once hideWildImage is
// emptied nothing here could restore them.
void FlashGridSymbol::Clear() {
    StopFlash();
    for (auto& copy : FlashTilesObject)
        engine::destroy(copy);
    FlashTilesObject.clear();
    hideWildImage.clear();
}

// ---- the display ----

void ParticleLineAnimation::onStart() {
    auto& res = engine::resources(world());
    material = res.material(materialPath);
    // Collects the picture of each tile on the reels, won or not, because dimming works on the
    // whole set and the lit copies stand out against it.
    tileImages.clear();
    if (auto handler = GameHandler::Instance())
        if (auto machine = handler->SlotMachine())
            for (const auto& line : machine->Lines)
                if (line)
                    for (const auto& tile : line->items)
                        if (tile && tile->img) tileImages.push_back(tile->img);
    // A machine's tables are loaded by now; without them the display keeps the 5 x 3 window.
    if (auto symbols = SymbolManager::Instance(); symbols && symbols->tables.windowWidth > 0)
        SetWindowInfo(symbols->tables.windowHeight, symbols->tables.windowWidth);
    if (!simpleObjectPool) {
        simpleObjectPool = add<toolkit::ObjectPoolSimple>();
        simpleObjectPool->templateNode = toolkit::NodeTemplate::resource(lineTemplatePath);
        simpleObjectPool->initialCapacity = 8;
    }
    auto palette = toolkit::paylineColours();
    // Start and end colours are separate lists read with the same line number, so their order has
    // to correspond.
    colorArray = std::move(palette.colorArray);
    endColors = std::move(palette.endColors);
    // BuildList makes no symbol copies if this panel is not found; the lines are drawn all the
    // same.
    flashSymbolTransform = world().find("Canvas/SloViewObject/paylinesSymbolPanel");
    // A new spin clears the display through this hook, which onDestroy has to take off again.
    if (auto hub = Slot3x5FGameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &ParticleLineAnimation::Clear);
}

void ParticleLineAnimation::onDestroy() {
    // The running draws refer to their lines, which go with this component.
    for (auto& line : drawLines)
        line->tweenMove.kill();
    if (auto hub = Slot3x5FGameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &ParticleLineAnimation::Clear);
}

// Cells outside the reels or their rows are skipped, so the result can be shorter than the input.
// With no machine it is empty.
std::vector<engine::Ref<Tile>> ParticleLineAnimation::tilesOf(const std::vector<Cell>& cells) {
    std::vector<engine::Ref<Tile>> out;
    auto handler = GameHandler::Instance();
    auto machine = handler ? handler->SlotMachine() : engine::Ref<slotMachine>();
    if (!machine) return out;
    for (const auto& cell : cells) {
        if (cell.reel < 0 || cell.reel >= static_cast<int>(machine->Lines.size())) continue;
        const auto& line = machine->Lines[std::size_t(cell.reel)];
        if (!line || cell.row < 0 || cell.row >= static_cast<int>(line->items.size())) continue;
        out.push_back(line->items[std::size_t(cell.row)]);
    }
    return out;
}

void ParticleLineAnimation::CreateLines(const WonPaylines& paylines) {
    // Lines from an earlier call are kept, even if other paylines are passed now.
    if (!drawLines.empty()) return;
    const auto& colors = colorArray.colors;
    for (std::size_t k = 0; k < paylines.size(); ++k) {
        // Leaving on an empty colour list keeps the modulo below from dividing by zero.
        if (colors.empty()) break;
        auto line =
            CreatePayline(paylines[k], true, colors[k % colors.size()], endColors[k % endColors.size()]);
        if (line) drawLines.push_back(std::move(line));
    }
}

std::unique_ptr<DrawSingleLine>
ParticleLineAnimation::CreatePayline(const std::array<int, reelCount>& payline, bool flash,
                                     engine::Color color, engine::Color endColor) {
    if (!simpleObjectPool) return nullptr;
    auto node = simpleObjectPool->New();
    if (!node) return nullptr;
    // Parent, position, anchors and size come before Setup, which measures the node to lay out the
    // path.
    node->setParent(this->node());
    node->setLocalPosition({0, 0, 0});
    node->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->setSizeDelta(owner().size());
    auto line = std::make_unique<DrawSingleLine>();
    // The first child is the head that carries the particles; a template without children passes
    // an empty reference.
    line->Setup(engine::Ref<ParticleLineAnimation>(this), node,
                node->childCount() > 0 ? node->child(0) : engine::Ref<engine::Node>(), windowWidth,
                windowHeight, payline);
    line->lineStyle.Builder1(engine::Ref<engine::Component>(this), line->lineRenderer, line->particleSystem,
                             flashStayDuration);
    line->lineStyle.SetColor(color, endColor);
    if (flash) line->lineStyle.Flash();
    return line;
}

void ParticleLineAnimation::CeateSymbolsList(const WonTiles& tiles, bool showAll) {
    if (!flashSymbolLines.empty()) return;
    for (const auto& cells : tiles) {
        // An entry is added even when no tile was found, which keeps the list in step with the
        // order of the won lines.
        FlashGridSymbol symbols;
        symbols.BuildList(tilesOf(cells), flashSymbolTransform, material, showAll);
        flashSymbolLines.push_back(std::move(symbols));
    }
}

void ParticleLineAnimation::ShowAllParticleLines(const WonPaylines& paylines, const WonTiles& tiles) {
    if (paylines.empty() || tiles.empty()) return;
    CreateLines(paylines);
    // Passing true gives ocean world wilds plain copies here. This path does not start the glow
    // routine itself.
    CeateSymbolsList(tiles, true);
    SetAllTileImageToDark();
    for (auto& line : drawLines)
        line->DrawLine();
    for (auto& symbols : flashSymbolLines)
        symbols.StartFlash();
}

// Builds the lists and starts the glow, but lights no symbols yet. If lists from
// ShowAllParticleLines are still there they are reused, so ocean world wilds get their animation
// only after HideAllPaylines or Clear.
void ParticleLineAnimation::prepareEachLine(const WonPaylines& paylines, const WonTiles& tiles) {
    CreateLines(paylines);
    CeateSymbolsList(tiles, false);
    StartFalsh();
}

void ParticleLineAnimation::StartFalsh() {
    // The old routine is stopped first so that two of them do not write different strengths to the
    // same material.
    if (glowing_) stopRoutine(glowRoutine_);
    glowing_ = true;
    glowRoutine_ = run(glow());
}

// Runs until it is stopped, moving _Power up and down in a triangle wave. With flashInterval 0.4,
// min 0 and max 0.6, t = 0.5 gives a = 1 and f = 0.25; the odd interval runs backwards, so phase
// is 0.75 and the strength 0.45. Reading the clock keeps the pace even when a wait runs long.
engine::Routine ParticleLineAnimation::glow() {
    const double started = wallSeconds();
    for (;;) {
        const float t = static_cast<float>(wallSeconds() - started);
        const int a = static_cast<int>(t / flashInterval);
        const float f = (t - static_cast<float>(a) * flashInterval) / flashInterval;
        const float phase = a % 2 == 1 ? 1 - f : f;
        if (material) material->setFloat("_Power", min + (max - min) * phase);
        co_await engine::wait(glowStepSeconds);
    }
}

void ParticleLineAnimation::SetAllTileImageToDark() {
    for (auto& image : tileImages)
        if (image) image->setColor({0.5f, 0.5f, 0.5f, ignoreSymbolAlpha});
}

void ParticleLineAnimation::SetAllTileImageToNormal() {
    for (auto& image : tileImages)
        if (image) image->setColor({1, 1, 1, 1});
}

bool ParticleLineAnimation::ShowingAPayline() const {
    for (const auto& line : drawLines)
        if (line->Drawing()) return true;
    return false;
}

void ParticleLineAnimation::ShowSinglePaylineAt(int paylineIndex) {
    // An index outside the list leaves the line now on show untouched.
    if (paylineIndex < 0 || paylineIndex >= static_cast<int>(drawLines.size())) return;
    if (previous) {
        previous->lineStyle.Stop();
        previous->Hide();
    }
    auto& line = *drawLines[std::size_t(paylineIndex)];
    line.DrawLine(duration);
    // CreatePayline may have set the style flashing already, so it is stopped first and the blink
    // starts afresh with the draw.
    line.lineStyle.Stop();
    line.lineStyle.Flash();
    previous = &line;
    // The old symbols stop before the new ones start. If both lines share a wild, the other order
    // would turn its picture back on beneath the running animation.
    if (previousSymbolLine) previousSymbolLine->StopFlash();
    if (paylineIndex < static_cast<int>(flashSymbolLines.size())) {
        auto& symbols = flashSymbolLines[std::size_t(paylineIndex)];
        symbols.StartFlash();
        // This points into a vector of values, so it holds only while the vector does not grow.
        // CeateSymbolsList fills the vector in one go, and removeAll resets the pointer.
        previousSymbolLine = &symbols;
    }
}

void ParticleLineAnimation::removeAll() {
    for (auto& line : drawLines) {
        line->lineStyle.Stop();
        // The node is fetched before Clear so it can go back to the pool whatever Clear does with
        // tfCtx.
        auto node = line->tfCtx;
        line->Clear();
        if (node && simpleObjectPool) simpleObjectPool->Return(node);
    }
    drawLines.clear();
    for (auto& symbols : flashSymbolLines)
        symbols.Clear();
    flashSymbolLines.clear();
    if (glowing_) {
        stopRoutine(glowRoutine_);
        glowing_ = false;
    }
    SetAllTileImageToNormal();
    // The lines that were shown are gone with the lists.
    previous = nullptr;
    previousSymbolLine = nullptr;
}

void ParticleLineAnimation::HideAllPaylines() {
    removeAll();
}

void ParticleLineAnimation::Clear() {
    removeAll();
}

} // namespace classic
