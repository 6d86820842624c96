/*
 * Connects TopCash's scene to the spin events and leads from the settle into the cash bonus and
 * back. The hub's finish event makes a bonus symbol pulse and turns the money lights off, while
 * the will-spin event turns them on. EnterAnimazingCashBonus places the bonus, holds it as a
 * feature and passes the bonus's completion on to DoBonusFinishAction, which resumes the settle.
 * The appearance class adds the overlay and frame templates and supplies the reel geometry.
 */
#include "reels3_themes_bonus/top_cash/top_cash_animation.h"
#include "reels3_themes_bonus/top_cash/top_cash_rules.h"

#include "reels3_themes_bonus/chained_action.h"
#include "reels3_themes_bonus/top_cash/amazing_cash_bonus.h"
#include "reels3_themes_bonus/top_cash/top_cash_reels.h"
#include "reels3_themes_bonus/top_cash/top_cash_symbol_entity_manager.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "frame/owed_coins.h"
#include "frame/popups/gui_view.h"

#include <utility>

namespace reels3::top_cash {

void TopCashAnimation::onStart() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGameFinishSpin.add(this, &TopCashAnimation::CheckTileOnPayline);
}

void TopCashAnimation::onDestroy() {
    // Removes the same object and method pair that onStart added, so the hub keeps no callback to
    // a destroyed controller.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameFinishSpin.remove(this, &TopCashAnimation::CheckTileOnPayline);
    GUIAnimationController<TopCashAnimation>::onDestroy();
}

void TopCashAnimation::CheckTileOnPayline() {
    auto machine = GUISlotMachine::Instance();
    auto symbols = TopCashSymbolEntityManager::Instance();
    if (!machine || !symbols || machine->AllLines.size() < 3) return;
    const auto& line = machine->AllLines[2];
    // Only the centre entry of the third reel counts: with outcome {4, 9, 2} just the 9 is tested.
    // Tile 1 is the matching tile, and a view of another type is left alone.
    if (!line || line->OutCome.size() < 2 || !symbols->symbolIsBonus(line->OutCome[1]) ||
        line->tiles.size() < 2)
        return;
    if (auto view = line->tiles[1]->viewController.as<TopCashSlotTileView>()) view->AnimateBonusTile();
}

// BonusFinishAction must be set before this is called, because the path without a bonus runs it
// immediately.
void TopCashAnimation::EnterAnimazingCashBonus() {
    auto& world = engine::World::current();
    const auto background = world.find("Canvas/background");
    // The height has to match the bonus's own screenHeight, as that is how far it later scrolls
    // down. Both read the same background and fall back to 720.
    const float h = background ? background->size().y : 720;
    auto view = frame::GUIView::DisplayAtPosition("Canvas", cashBonusPath, {0, h, 0}, 0, false,
                                                  engine::Ease::Linear, false, true);
    auto bonus = view ? view->getInChildren<AmazingCashBonus>(true) : engine::Ref<AmazingCashBonus>();
    if (!bonus) {
        // Without the bonus nothing would ever finish the settle: go on at once, and the bonus held
        // since the spin's draw is not played.
        frame::OwedCoins(cashBonusRound).releaseFeature();
        DoBonusFinishAction();
        return;
    }
    bonus->holdUntilDrawn();
    // The continuation goes through this controller, which outlives the bonus's node.
    engine::Ref<TopCashAnimation> self(this);
    chainAction(bonus->AmazingCashBonusCompleteAction, [self] {
        if (self) self->DoBonusFinishAction();
    });
    // The completion is already in place when this delayed start is queued, so the bonus cannot
    // finish without a way back to the settle.
    bonus->invoke("StartCashBonus", startDelay, [bonus] {
        if (bonus) bonus->StartCashBonus();
    });
}

void TopCashAnimation::DoBonusFinishAction() {
    // The action is taken out before it runs. A second call then does nothing, and the action
    // itself may store a new one without it being wiped afterwards.
    if (auto action = std::exchange(BonusFinishAction, nullptr)) action();
}

namespace {
void placeUnder(const char* parentPath, const char* templatePath) {
    auto& world = engine::World::current();
    auto parent = world.find(parentPath);
    if (!parent) return;
    if (auto node = engine::resources(world).instantiate(templatePath, parent)) {
        node->setAnchoredPosition({0, 0});
        node->setLocalScale(1);
    }
    // The parent becomes the last sibling even when the template gave no node; only a missing
    // parent skips this step.
    parent->setAsLastSibling();
}
} // namespace

void TopCashAppearence::SetupViewAppearence() {
    placeUnder("Canvas/slotMachineObject/LineContainer/overlay", LineOverlayPath);
    placeUnder("Canvas/slotMachineObject/addon-middle", LineDecorationFramePath);
    SetupDecoration();
}

const ReelGeometry& TopCashAppearence::geometry() const {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The outer two reels mirror each other, with frame offsets of 55 and -55 and
    // halos at -310.8 and 310.8.
    static const ReelGeometry g{
        .frameOffsets = {{55, -2}, {0, -2}, {-55, -2}},
        .frameSize = {251.5f, 368.5f},
        .haloPositions = {{-310.8f, -6.13f}, {0, -6.13f}, {310.8f, -6.13f}},
        .haloSize = {262.21f, 373},
        .bigHaloPosition = {0, -6},
        .bigHaloSize = {890.16f, 382.4f},
        .movePayline = true,
        .paylinePosition = {0, -2},
    };
    return g;
}

void TopCashSceneDecoration::onStart() {
    if (auto hub = GameEventHandler::Instance()) {
        // Lights go on before a spin and off after it. Nothing is switched here at the start, so
        // until the first spin the images stay as the template set them.
        hub->onGameWillSpin.add(this, &TopCashSceneDecoration::LightOn);
        hub->onGameFinishSpin.add(this, &TopCashSceneDecoration::LightOff);
    }
}

void TopCashSceneDecoration::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &TopCashSceneDecoration::LightOn);
        hub->onGameFinishSpin.remove(this, &TopCashSceneDecoration::LightOff);
    }
}

void TopCashSceneDecoration::LightOn() {
    for (auto& image : shinyMoney)
        if (image) image->setEnabled(true);
}

void TopCashSceneDecoration::LightOff() {
    for (auto& image : shinyMoney)
        if (image) image->setEnabled(false);
}

} // namespace reels3::top_cash
