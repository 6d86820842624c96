/*
 * Fits the shared sliding machinery to a three-reel theme whose wilds double or triple a win.
 * registerTripleDoublePaySliding adds the templates and the role classes under the scene's name,
 * and the roles then find each other through their `Instance()` calls. When a winning wild is to
 * be animated, the tile manager passes its reel to the animation role, which shows a pay animation
 * in place of the wild's picture. Both stay listed until the next spin starts, when stopAnimation
 * puts the pictures back.
 */
#include "reels3_themes_respin/triple_double_pay_sliding/triple_double_pay_sliding_theme.h"

#include "reels3_themes_respin/sliding/sliding_templates.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"

#include "engine/assets/resources.h"

namespace reels3::triple_double_pay_sliding {

// The same `payWildSlides` rule is handed to the odds in wildSlideOdds, so a change of rule has to
// be made in both places or the odds sheet will count other slides than the game plays.
sliding::SlidePlan TripleDoublePaySlidingSymbolEntityManager::slidePlan(const sliding::Window& window) const {
    return sliding::payWildSlides(symbols, window);
}

engine::Ref<sliding::SlidingSymbolEntityManager> TripleDoublePaySlidingLineManager::symbolTable() const {
    return TripleDoublePaySlidingSymbolEntityManager::Instance();
}

std::vector<engine::SpritePtr> TripleDoublePaySlidingTileManager::loadSprites(bool blur) {
    // The blurred set is found by name alone: the normal path with "_blur" appended.
    return engine::resources(world()).sprites(std::string(symbolSpritesPath) + (blur ? "_blur" : ""));
}

void TripleDoublePaySlidingTileManager::SymbolAnimation(SlotTile& targetTile) {
    auto table = TripleDoublePaySlidingSymbolEntityManager::Instance();
    // A tile without a line has no reel index to pass on, so even a wild then falls through to the
    // base animation.
    if (table && table->symbolIsWild(targetTile.currentSymbolID) && targetTile.attachLine) {
        if (auto animation = TripleDoublePaySlidingAnimation::Instance())
            animation->playWildSymbolAnimation(targetTile.attachLine->indexAtSlot);
        // The base animation is left out for a wild on a line even when playWildSymbolAnimation
        // finds nothing to show for it.
        return;
    }
    SlidingTileManager::SymbolAnimation(targetTile);
}

engine::Ref<sliding::SlidingSymbolEntityManager> TripleDoublePaySlidingSettleFSMManager::symbolTable() const {
    return TripleDoublePaySlidingSymbolEntityManager::Instance();
}

engine::Ref<sliding::SlidingAnimation> TripleDoublePaySlidingSettleFSMManager::slidingAnimation() const {
    return TripleDoublePaySlidingAnimation::Instance();
}

std::string TripleDoublePaySlidingAnimation::arrowTemplatePath() const {
    return std::string(prefabFolder) + "SlidingArrow";
}

void TripleDoublePaySlidingAnimation::Init() {
    InitAnimationRect();
    InitSlidingArrow();
    initSymbolAnimations();
    // Ties the clean-up to the start of a spin: without it the pay animations would stay on over
    // the moving reels and the hidden pictures would not come back.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &TripleDoublePaySlidingAnimation::stopAnimation);
}

void TripleDoublePaySlidingAnimation::onDestroy() {
    if (auto hub = GameEventHandler::Instance()) hub->onGameWillSpin.removeAll(this);
    SceneRoleFactory::onDestroy();
}

void TripleDoublePaySlidingAnimation::initSymbolAnimations() {
    // The first slot stands for both arrays: once it is filled, a second call returns without
    // placing the six nodes again.
    if (triplePaySymbolAnimations[0]) return;
    for (int i = 0; i < 3; ++i)
        triplePaySymbolAnimations[std::size_t(i)] = placeAtReel(triplePayPath, i);
    for (int i = 0; i < 3; ++i)
        doublePaySymbolAnimations[std::size_t(i)] = placeAtReel(doublePayPath, i);
}

void TripleDoublePaySlidingAnimation::playWildSymbolAnimation(int reel) {
    auto machine = GUISlotMachine::Instance();
    auto table = TripleDoublePaySlidingSymbolEntityManager::Instance();
    // The limit of 3 is the size of the two animation arrays, so a machine with more lines still
    // cannot index past them.
    if (!machine || !table || reel < 0 || reel >= int(machine->AllLines.size()) || reel >= 3) return;
    const auto& line = machine->AllLines[std::size_t(reel)];
    // Index 1 is the centre row in both lists, so each needs at least two entries before it is
    // read.
    if (!line || line->OutCome.size() < 2 || line->tiles.size() < 2) return;
    const SymbolEntity* wild = symbolOf(table->symbols, line->OutCome[1]);
    // A symbol that is not in the table counts as multiplier 1, which matches neither animation
    // below and so leaves the tile as it is.
    const int multiplier = wild ? wild->wildMultiplier : 1;
    engine::Ref<engine::Node> shown = multiplier == 3   ? triplePaySymbolAnimations[std::size_t(reel)]
                                      : multiplier == 2 ? doublePaySymbolAnimations[std::size_t(reel)]
                                                        : engine::Ref<engine::Node>();
    if (!shown) return;
    shown->setActive(true);
    activeAnimationObject.push_back(shown);
    // The picture is hidden only after an animation was found, and is remembered at once, because
    // stopAnimation restores nothing but what is on this list.
    if (auto image = line->tiles[1]->baseImage) {
        image->setEnabled(false);
        hiddenTileImage.push_back(image);
    }
}

// Undoes what playWildSymbolAnimation did on all reels. Both lists end empty, so a further call
// before the next win does nothing, and a picture or node listed twice is merely set to the same
// state again.
void TripleDoublePaySlidingAnimation::stopAnimation() {
    for (auto& image : hiddenTileImage)
        if (image) image->setEnabled(true);
    hiddenTileImage.clear();
    for (auto& node : activeAnimationObject)
        if (node) node->setActive(false);
    activeAnimationObject.clear();
}

void TripleDoublePaySlidingAppearence::SetupViewAppearence() {
    addToMiddle(shadowPath);
    addToMiddle(lightPath);
    addMachineLogo(logoPath, {585, 65});
    SetupDecoration();
}

const ReelGeometry& TripleDoublePaySlidingAppearence::geometry() const {
    // Static because the function returns a reference: the geometry has to outlive the call, and
    // is built once, on the first one.
    static const ReelGeometry g{
        .frameOffsets = {{28, 9.51f}, {0, 9.51f}, {-28.5f, 9.51f}},
        .frameSize = {299.5f, 379.21f},
        .haloPositions = {{-311, 6.12f}, {0, 6.12f}, {311, 6.12f}},
        .haloSize = {332.72f, 444.54f},
        .bigHaloPosition = {0, 6.45f},
        .bigHaloSize = {954, 445.2f},
        .movePayline = true,
        .paylinePosition = {0, 10.3f},
    };
    return g;
}

FeatureOdds wildSlideOdds(const MachineConfig& config) {
    return sliding::slideOdds(config, &sliding::payWildSlides, false);
}

void registerTripleDoublePaySliding(engine::World& world) {
    // A template is looked up by its path, so the names here must equal those the roles ask for.
    // The arrow's path is put together from `prefabFolder` in the same way as in
    // arrowTemplatePath.
    auto& resources = engine::resources(world);
    resources.registerTemplate(
        std::string(prefabFolder) + "SlidingArrow", [](engine::Ref<engine::Node> parent) {
            return sliding::buildSlidingArrow(parent, "machines/triple_double_pay_sliding/arrow");
        });
    resources.registerTemplate(
        TripleDoublePaySlidingAnimation::triplePayPath, [](engine::Ref<engine::Node> parent) {
            return sliding::buildPayAnimation(parent, "triplepayAnimation",
                                              "machines/triple_double_pay_sliding/triple_pay");
        });
    resources.registerTemplate(
        TripleDoublePaySlidingAnimation::doublePayPath, [](engine::Ref<engine::Node> parent) {
            return sliding::buildPayAnimation(parent, "doublepayAnimation",
                                              "machines/triple_double_pay_sliding/double_pay");
        });
    resources.registerTemplate(
        TripleDoublePaySlidingAppearence::shadowPath, [](engine::Ref<engine::Node> parent) {
            return sliding::buildPicture(parent, "shadow", "machines/triple_double_pay_sliding/shadow",
                                         {1000, 470});
        });
    resources.registerTemplate(
        TripleDoublePaySlidingAppearence::lightPath, [](engine::Ref<engine::Node> parent) {
            return sliding::buildSideLights(parent, "machines/triple_double_pay_sliding/bulb");
        });
    // All eight roles go under the same scene name; a role added under another name would not be
    // found with the rest of the theme.
    SymbolEntityManager::themes().add<TripleDoublePaySlidingSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<TripleDoublePaySlidingLineManager>(sceneName);
    SlotLineView::themes().add<TripleDoublePaySlidingSlotLineView>(sceneName);
    SlotTileManager::themes().add<TripleDoublePaySlidingTileManager>(sceneName);
    SlotTileView::themes().add<TripleDoublePaySlidingSlotTileView>(sceneName);
    SettleFSMManager::themes().add<TripleDoublePaySlidingSettleFSMManager>(sceneName);
    SceneViewAppearence::themes().add<TripleDoublePaySlidingAppearence>(sceneName);
    GUIAnimationFactory::themes().add<TripleDoublePaySlidingAnimation>(sceneName);
}

} // namespace reels3::triple_double_pay_sliding
