/*
 * Follows a spin through three hub events: each reel stop compares the scatters so far with the
 * reels stopped and marks or unmarks tiles, the end of the spin keeps or clears the marks, and the
 * next spin whitens every tile. Separately it opens the lucky wheel and holds the settle's
 * continuation meanwhile; the continuation must be added before the wheel is opened, because
 * opening can fail and run it at once. The second class dresses the machine with lights, logo and
 * reel geometry.
 */
#include "reels3_themes_bonus/hot_seven/hot_seven_animation.h"
#include "reels3_themes_bonus/hot_seven/hot_seven_rules.h"

#include "reels3_themes_bonus/hot_seven/hot_seven_symbol_entity_manager.h"
#include "reels3_themes_bonus/hot_seven/lucky_wheel_game.h"

#include "reels3_themes_bonus/chained_action.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_frame_halo.h"
#include "reels3/slot_line.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "frame/owed_coins.h"
#include "frame/popups/gui_view.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace reels3::hot_seven {

void HotSevenAnimation::onStart() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onSingleLineStopSpring.add(this, &HotSevenAnimation::CheckLineResult);
        hub->onGameWillSpin.add(this, &HotSevenAnimation::ResetTile);
        hub->onGameFinishSpin.add(this, &HotSevenAnimation::finishSpin);
    }
}

void HotSevenAnimation::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onSingleLineStopSpring.remove(this, &HotSevenAnimation::CheckLineResult);
        hub->onGameWillSpin.remove(this, &HotSevenAnimation::ResetTile);
        hub->onGameFinishSpin.remove(this, &HotSevenAnimation::finishSpin);
    }
    GUIAnimationController<HotSevenAnimation>::onDestroy();
}

// Adds to what is already waiting instead of replacing it, so two callers both get their turn, in
// the order they came.
void HotSevenAnimation::addFinishAction(std::function<void()> action) {
    chainAction(AnimationFinishAction, std::move(action));
}

void HotSevenAnimation::LuckyWheel() {
    auto view =
        frame::GUIView::Display("Canvas", luckyWheelPath, 0, false, engine::Ease::Linear, false, true);
    auto game = view ? view->getInChildren<LuckyWheelGame>(true) : engine::Ref<LuckyWheelGame>();
    if (!game) {
        // The wheel held since the spin's draw cannot be played.
        frame::OwedCoins(luckyWheelRound).releaseFeature();
        // The continuation runs even without a wheel; otherwise the settle would wait for a board
        // that never shows.
        DoAnimationFinishAction();
        return;
    }
    game->holdUntilSpun();
    // The wheel's node goes before its board finishes, so the continuation must not need it.
    engine::Ref<HotSevenAnimation> self(this);
    game->addCompleteAction([self] {
        if (self) self->DoAnimationFinishAction();
    });
}

// The slot is emptied before the action runs, so a second call does nothing and an action that
// adds a new one does not have it wiped afterwards.
void HotSevenAnimation::DoAnimationFinishAction() {
    if (auto action = std::exchange(AnimationFinishAction, nullptr)) action();
}

bool HotSevenAnimation::isScatter(int symbol) const {
    auto symbols = HotSevenSymbolEntityManager::Instance();
    return symbols && symbols->symbolIsScatter(symbol);
}

// Pairs each tile in view with its index in OutCome, which is not its index in `tiles`. When the
// middle entry is the ghost, tiles 0 and 1 show rows 0 and 2; otherwise tile 1 alone shows row 1.
// An unknown reel, or one with fewer than 2 tiles or 3 outcomes, gives an empty list, so callers
// can loop without checking.
std::vector<std::pair<engine::Ref<SlotTile>, int>> HotSevenAnimation::visibleTiles(int reel) const {
    std::vector<std::pair<engine::Ref<SlotTile>, int>> tiles;
    auto machine = GUISlotMachine::Instance();
    auto symbols = HotSevenSymbolEntityManager::Instance();
    if (!machine || !symbols || reel < 0 || reel >= int(machine->AllLines.size())) return tiles;
    const auto& line = machine->AllLines[std::size_t(reel)];
    if (!line || line->tiles.size() < 2 || line->OutCome.size() < 3) return tiles;
    if (line->OutCome[1] == symbols->ghostIdx) {
        tiles.emplace_back(line->tiles[0], 0);
        tiles.emplace_back(line->tiles[1], 2);
    } else {
        tiles.emplace_back(line->tiles[1], 1);
    }
    return tiles;
}

// Counts every scatter entry in the outcomes of reels 0 to `reel`, so one reel can add more than
// one. A `reel` of -1, as finishSpin passes for a machine without lines, gives 0.
int HotSevenAnimation::scattersUpTo(int reel) const {
    auto machine = GUISlotMachine::Instance();
    int count = 0;
    if (!machine) return 0;
    for (int r = 0; r <= reel && r < int(machine->AllLines.size()); ++r)
        if (const auto& line = machine->AllLines[std::size_t(r)])
            for (int id : line->OutCome)
                count += isScatter(id);
    return count;
}

void HotSevenAnimation::tint(SlotTile& tile, engine::Color color) {
    if (tile.baseImage) tile.baseImage->setColor(color);
    if (tile.additionImage && tile.additionImage->enabled()) tile.additionImage->setColor(color);
}

// Relies on the reels stopping from left to right, since it takes reels 0 to whichLine as stopped.
// When reel 1 stops, one scatter on each reel makes 2 == 1 + 1 and reel 1 is marked; one on reel 0
// and none on reel 1 makes 1, a miss.
void HotSevenAnimation::CheckLineResult(int whichLine) {
    auto machine = GUISlotMachine::Instance();
    if (!machine || whichLine < 0 || whichLine >= int(machine->AllLines.size())) return;
    const auto& outcome = machine->AllLines[std::size_t(whichLine)]->OutCome;
    if (scattersUpTo(whichLine) == whichLine + 1) {
        for (auto& [tile, row] : visibleTiles(whichLine)) {
            if (!tile) continue;
            if (row < int(outcome.size()) && isScatter(outcome[std::size_t(row)])) {
                if (tile->viewController) tile->viewController->AnimateTile();
            } else {
                tint(*tile, unlucky);
            }
        }
        return;
    }
    // Only the earlier reels need restoring, as the reel that just stopped has not been marked in
    // this spin.
    for (int reel = 0; reel < whichLine; ++reel) {
        const auto& line = machine->AllLines[std::size_t(reel)];
        for (auto& tile : line->tiles)
            if (tile) tint(*tile, engine::colors::white);
        for (auto& [tile, row] : visibleTiles(reel))
            if (tile && row < int(line->OutCome.size()) && isScatter(line->OutCome[std::size_t(row)]) &&
                tile->viewController)
                tile->viewController->CancelAnimateTile();
    }
}

// Restores colours only; running tile animations are left alone, which is why finishSpin cancels
// those itself.
void HotSevenAnimation::ResetTile() {
    auto machine = GUISlotMachine::Instance();
    if (!machine) return;
    for (auto& line : machine->AllLines)
        if (line)
            for (auto& tile : line->tiles)
                if (tile) tint(*tile, engine::colors::white);
}

// Two scatters in all may have left marks on the first two reels, so they are cleared here; from
// three on the early return keeps them.
void HotSevenAnimation::finishSpin() {
    auto machine = GUISlotMachine::Instance();
    if (!machine || scattersUpTo(int(machine->AllLines.size()) - 1) >= 3) return;
    ResetTile();
    for (int reel = 0; reel < int(machine->AllLines.size()); ++reel) {
        const auto& line = machine->AllLines[std::size_t(reel)];
        for (auto& [tile, row] : visibleTiles(reel))
            if (tile && row < int(line->OutCome.size()) && isScatter(line->OutCome[std::size_t(row)]) &&
                tile->viewController)
                tile->viewController->CancelAnimateTile();
    }
}

// A scene without the middle add-on node, or a light without a halo, skips that step and still
// gets its logo and decoration.
void HotSevenAppearence::SetupViewAppearence() {
    auto& world = engine::World::current();
    auto& resources = engine::resources(world);
    if (auto middle = world.find("Canvas/slotMachineObject/addon-middle")) {
        if (auto lights = resources.instantiate(lightPath, middle)) {
            lights->setAnchoredPosition({0, 0});
            lights->setLocalScale(1);
            if (auto halo = lights->getInChildren<SlotFrameHalo>(true)) {
                halo->HideMiddleImages();
                // Gives the halo heights of 215 and -215, closer in than the 230 and -230 at which
                // buildSideLight places the rows.
                halo->SetUpLightY(215);
                halo->SetDownLightY(-215);
            }
        }
    }
    addMachineLogo(logoPath, {470, 91});
    SetupDecoration();
}

// Built once and kept for the program's life, so the returned reference stays valid. Entries run
// from the left reel to the right: the outer frames shift 41 towards the middle, and the halos
// stand 301 apart.
const ReelGeometry& HotSevenAppearence::geometry() const {
    static const ReelGeometry g{
        .frameOffsets = {{41, 0}, {0, 0}, {-41, 0}},
        .frameSize = {288, 423},
        .haloPositions = {{-301, -3.95f}, {0, -3.95f}, {301, -3.95f}},
        .haloSize = {448, 498.1f},
        .bigHaloPosition = {0, 0},
        .bigHaloSize = {1054.9f, 517.9f},
    };
    return g;
}

} // namespace reels3::hot_seven
