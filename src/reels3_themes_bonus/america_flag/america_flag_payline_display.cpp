/*
 * Draws one won payline at a time as a particle line and chooses how its tiles animate. onStart
 * looks up the parent node and colours and schedules InitTileAnchorPosition, which stores nine
 * cell centres; HandlePaylineDisplay joins three of them into a path. One line object is created
 * on first use, then hidden and redrawn with a new path and colour. The win animation first notes
 * which reels are filled by a single tile, and animateTileOnPayline picks the animation from that.
 */
#include "reels3_themes_bonus/america_flag/america_flag_payline_display.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "reels3/victor_animation_controller.h"
#include "reels3_themes_bonus/america_flag/america_flag_payline_rules.h"
#include "reels3_themes_bonus/america_flag/america_flag_tile_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "toolkit/effects/effects_behind_popups.h"
#include "toolkit/paths/payline_palette.h"

namespace reels3::america_flag {
void DrawSingle3X3Line::Setup(engine::Ref<engine::Component> ctx, engine::Ref<engine::Node> lineNode,
                              engine::Ref<engine::Node> mover, std::vector<engine::Vec3> pathPos) {
    monoCtx = ctx;
    attach(ctx, lineNode, mover, std::move(pathPos));
}

// ---- the display ----

void AmericaFlagPaylineSymbolManager::onStart() {
    // The cell centres are measured when this timer fires; a payline drawn earlier would use
    // whatever tilePosition held at the start.
    invoke("InitTileAnchorPosition", tileAnchorDelay,
           &AmericaFlagPaylineSymbolManager::InitTileAnchorPosition);
    paylineParent = world().find(paylineParentPath);
    colorArray = CreateColorArray();
    endColors = toolkit::paylineColours().endColors;
}

void AmericaFlagPaylineSymbolManager::onUpdate() {
    if (!displayedLine || !displayedLine->lineRenderer) return;
    // The cover test searches the scene, so it is skipped while no line is drawn.
    if (!displayedLine->lineRenderer->positions.empty() && reelsCovered()) ResetPayline();
}

// The line draws above the whole canvas, so it goes out while anything covers the reels: the win
// board, or a popup.
bool AmericaFlagPaylineSymbolManager::reelsCovered() {
    auto board = VictorAnimationController::Instance();
    if (board && board->MainObject && board->MainObject->activeInHierarchy()) return true;
    auto reels = world().find(reelsPath);
    // Without a reels node, only the win board can count as cover.
    return reels && toolkit::coverOver(reels->parent(), std::span(&reels, 1));
}

void AmericaFlagPaylineSymbolManager::onDestroy() {
    // The running draw writes into the line's buffer, which goes with this component.
    if (displayedLine) displayedLine->tweenMove.kill();
    SceneRoleFactory::onDestroy();
}

toolkit::ColorArray AmericaFlagPaylineSymbolManager::CreateColorArray() {
    return toolkit::paylineColours().colorArray;
}

void AmericaFlagPaylineSymbolManager::InitTileAnchorPosition() {
    auto machine = GUISlotMachine::Instance();
    if (!machine || !paylineParent) return;
    // The line is drawn under paylineParent, so the centres are taken from reel space through
    // world space into that node's space.
    const engine::Mat4 toParent = paylineParent->worldToLocal();
    for (std::size_t r = 0; r < 3 && r < machine->AllLines.size(); ++r) {
        const auto& line = machine->AllLines[r];
        if (!line) continue;
        // A ghost rest puts the top and bottom rows half a symbol step ((1 + g) H, with H the tile
        // height of a window (2 + g) H high) above and below the centre.
        const float g = line->sceneLineManager ? line->sceneLineManager->ghostDivideTile : 0.7f;
        const float window = line->owner().rect().size().y;
        // For a window 540 high and g = 0.7, H is 540 / 2.7 = 200, a full step is 1.7 * 200 = 340
        // and the rows lie at 170, 0 and -170.
        const float halfStep = (1 + g) * window / (g + 2) / 2;
        const engine::Mat4 toWorld = line->owner().localToWorld();
        const float rows[3] = {halfStep, 0, -halfStep};
        for (std::size_t row = 0; row < 3; ++row) {
            const engine::Vec4 world = toWorld * engine::Vec4(0, rows[row], 0, 1);
            const engine::Vec4 local = toParent * world;
            tilePosition[r][row] = {local.x, local.y, 0};
        }
    }
}

void AmericaFlagPaylineSymbolManager::ReelResultTiles(const SlotLine& line, const std::vector<int>& column,
                                                      int ghost, std::array<engine::Ref<SlotTile>, 3>& rows) {
    // Several rows may get the same tile, which is how SetAllLineSeven recognises a stack. An
    // index outside the reel's tiles leaves that row as the caller passed it. `column` needs at
    // least two entries here.
    const auto cells = reelCells(line.LineResultList, column[1], ghost);
    for (std::size_t row = 0; row < 3; ++row) {
        const int tile = cells[row];
        if (tile >= 0 && tile < int(line.tiles.size())) rows[row] = line.tiles[std::size_t(tile)];
    }
}

void AmericaFlagPaylineSymbolManager::HandlePaylineDisplay(int lineIdx) {
    auto machine = GUISlotMachine::Instance();
    if (!machine || !machine->sceneSymbolManager || colorArray.colors.empty()) return;
    const auto& paylines = machine->sceneSymbolManager->paylines;
    // Checked before drawing as well as in onUpdate, so a line is not started under a popup and
    // put out a frame later.
    if (lineIdx < 0 || lineIdx >= int(paylines.size()) || reelsCovered()) return;
    const auto& payline = paylines[std::size_t(lineIdx)];
    std::vector<engine::Vec3> path;
    for (std::size_t reel = 0; reel < 3 && reel < payline.size(); ++reel) {
        const int row = payline[reel];
        // A row outside 0 to 2 abandons the draw before the displayed line has been touched.
        if (row < 0 || row > 2) return;
        path.push_back(tilePosition[reel][std::size_t(row)]);
    }
    const auto c = std::size_t(colourRandom_.range(0, int(colorArray.colors.size())));
    const engine::Color color = colorArray.colors[c];
    // The end colours may be a shorter list than the start colours; a missing one repeats the
    // start colour.
    const engine::Color endColor = c < endColors.size() ? endColors[c] : color;
    if (displayedLine) {
        // The running style is stopped before the line is recoloured and flashed again, and the
        // same node is then attached to the new path. Its first child, if there is one, is the
        // mover.
        displayedLine->lineStyle.Stop();
        displayedLine->lineStyle.SetColor(color, endColor);
        displayedLine->lineStyle.Flash();
        auto node = displayedLine->tfCtx;
        displayedLine->Setup(engine::Ref<engine::Component>(this), node,
                             node && node->childCount() > 0 ? node->child(0) : engine::Ref<engine::Node>(),
                             std::move(path));
    } else {
        // This can come back empty, in which case nothing is drawn and the next payline tries
        // again.
        displayedLine = CreatePayline(std::move(path), true, color, endColor);
    }
    if (displayedLine) displayedLine->DrawLine(drawSeconds);
}

// The caller owns the returned line. It is null when there is no parent node or the template
// cannot be instantiated.
std::unique_ptr<DrawSingle3X3Line>
AmericaFlagPaylineSymbolManager::CreatePayline(std::vector<engine::Vec3> pathPos, bool flash,
                                               engine::Color color, engine::Color endColor) {
    if (!paylineParent) return nullptr;
    auto node = engine::resources(world()).instantiate(particlePayLineTemplatePath, paylineParent);
    if (!node) return nullptr;
    // Centred on the parent and given the parent's size, so the stored cell centres, which are in
    // the parent's space, fit the line's node.
    node->setLocalPosition({0, 0, 0});
    node->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->setSizeDelta(paylineParent->rect().size());
    auto line = std::make_unique<DrawSingle3X3Line>();
    line->Setup(engine::Ref<engine::Component>(this), node,
                node->childCount() > 0 ? node->child(0) : engine::Ref<engine::Node>(), std::move(pathPos));
    // The style takes the line's renderer and particle system, so it is built after Setup has
    // attached the node.
    line->lineStyle.Builder1(engine::Ref<engine::Component>(this), line->lineRenderer, line->particleSystem,
                             flashStayDuration);
    line->lineStyle.SetColor(color, endColor);
    if (flash) line->lineStyle.Flash();
    return line;
}

void AmericaFlagPaylineSymbolManager::ResetPayline() {
    if (!displayedLine) return;
    // The line object is kept for the next payline; only its drawing and its particles end.
    displayedLine->Hide();
    if (displayedLine->particleSystem) displayedLine->particleSystem->stop();
}

// ---- the win symbol animation ----

void AmericaFlagWinSymbolAnimation::StartAnimationForResult(const GUISlotResult& result) {
    // The stack flags must be known before the base shows the first payline at once.
    if (currentPaylineSymbolManager) resultTiles = currentPaylineSymbolManager->GetResultTiles(result);
    // Reads resultTiles, so it has to come after the lookup above and before the base call, which
    // already animates tiles.
    SetAllLineSeven();
    SlotWinSymbolAnimation::StartAnimationForResult(result);
}

void AmericaFlagWinSymbolAnimation::SetAllLineSeven() {
    for (std::size_t reel = 0; reel < 3; ++reel) {
        const auto& cells = resultTiles[reel];
        // Compares tile identity, not symbols: one tile in all three rows gives true, while a reel
        // showing tile 2 on top and tile 1 at the bottom gives false. The first test keeps three
        // empty cells from counting as equal.
        allLineSeven[reel] = cells[0] && cells[0] == cells[1] && cells[1] == cells[2];
    }
}

void AmericaFlagWinSymbolAnimation::animateTileOnPayline(SlotTile& tile, std::size_t reel, int row) {
    auto manager = AmericaFlagTileManager::Instance();
    if (!manager) return;
    // A tile filling the whole reel is the same object in all three rows, so the payline's row is
    // passed along to tell which part was hit. Other tiles play their ordinary symbol animation,
    // which needs no row.
    if (reel < allLineSeven.size() && allLineSeven[reel])
        manager->otherImageAnimationAtIndex(tile, row);
    else
        manager->SymbolAnimation(tile);
}

} // namespace reels3::america_flag
