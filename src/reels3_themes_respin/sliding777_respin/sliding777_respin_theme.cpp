/*
 * Binds the slide-and-respin rules to the engine's per-scene roles. The settle role decides from
 * an outcome whether a respin follows and keeps the answer in `respinOn` on the bonus role. The
 * spin controller reads that flag to leave out the middle reel, and the bonus role turns it into
 * the number of reel stops a spin has. Beside this, the settle role keeps the coins' record of the
 * respins to come, which settleHeldRespins can play out from its text without the reels. The
 * registration at the end ties the roles to the scene's name and the templates to their paths.
 */
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_theme.h"

#include "reels3_themes_respin/held_respins.h"
#include "reels3_themes_respin/respin_layout_kit.h"
#include "reels3_themes_respin/respin_theme_support.h"
#include "reels3_themes_respin/sliding/sliding_templates.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "reels3/slot_scene_manager.h"

#include "engine/assets/resources.h"
#include "frame/owed_coins.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/widget.h"

namespace reels3::sliding777_respin {

sliding::SlidePlan Sliding777RespinSymbolEntityManager::slidePlan(const sliding::Window& window) const {
    return sliding::respinWildSlides(symbols, window);
}

engine::Result<void> Sliding777RespinSymbolEntityManager::readThemeKeys(const nlohmann::json& root) {
    // The common keys have passed their check already.
    auto config = readMachineConfig(root);
    // A config that cannot be read keeps its own error, and only a readable one reaches the check
    // for endless respins.
    if (!config) return config.failure();
    return checkRespins(*config);
}

engine::Ref<sliding::SlidingSymbolEntityManager> Sliding777RespinLineManager::symbolTable() const {
    return Sliding777RespinSymbolEntityManager::Instance();
}

std::vector<engine::SpritePtr> Sliding777RespinTileManager::loadSprites(bool blur) {
    return engine::resources(world()).sprites(std::string(packageName) + (blur ? "/symbol_blur" : "/symbol"));
}

// Two rules, chosen by the flag. The first respin needs the trigger symbol; once respins run, only
// a win counts, because the held middle reel still shows the trigger symbol and testing for it
// again would keep the chain going after a losing respin.
bool Sliding777RespinSettleFSMManager::HaveBonusForResult(const GUISlotResult& result) {
    auto bonus = Sliding777RespinBonusFSMManager::Instance();
    if (bonus && bonus->respinOn) return result.rewardMoney > 0;
    return triggersRespin(result.raw_outcome_matrix);
}

// Runs for the trigger and again for each respin that earns another, so setting the flag may
// repeat. The flag has to be set before updateSpinReelNumber, which reads it.
void Sliding777RespinSettleFSMManager::HandleHitBonus() {
    grantRespin();
    if (auto bonus = Sliding777RespinBonusFSMManager::Instance()) {
        bonus->respinOn = true;
        bonus->updateSpinReelNumber();
    }
}

// Makes the same choice as HaveBonusForResult, and the two have to stay in step, or the record
// would hold respins the reels do not play, or miss ones they do. The flag still tells whether the
// drawn spin is itself a respin: one drawn with rewardMoney 0 releases the record, one with 500
// holds it again with its own window.
void Sliding777RespinSettleFSMManager::HoldFeatureWonBy(const GUISlotResult& drawn) {
    auto bonus = Sliding777RespinBonusFSMManager::Instance();
    const bool goesOn =
        bonus && bonus->respinOn ? drawn.rewardMoney > 0 : triggersRespin(drawn.raw_outcome_matrix);
    frame::OwedCoins respins(respinsRound);
    if (goesOn)
        respins.holdFeature(heldRespinsText(heldFromRunningMachine(drawn.raw_outcome_matrix)));
    else
        respins.releaseFeature();
}

// Ends the chain. The flag and the stop count are put back before the base handler runs, so
// whatever it starts already works with three reels.
void Sliding777RespinSettleFSMManager::HandleDoNotHitBonus() {
    if (auto bonus = Sliding777RespinBonusFSMManager::Instance()) {
        bonus->respinOn = false;
        bonus->updateSpinReelNumber();
    }
    SlidingSettleFSMManager::HandleDoNotHitBonus();
}

engine::Ref<sliding::SlidingSymbolEntityManager> Sliding777RespinSettleFSMManager::symbolTable() const {
    return Sliding777RespinSymbolEntityManager::Instance();
}

engine::Ref<sliding::SlidingAnimation> Sliding777RespinSettleFSMManager::slidingAnimation() const {
    return Sliding777RespinAnimation::Instance();
}

void Sliding777RespinBonusFSMManager::onAwake() {
    enterBonusDelayInterval = firstRespinDelay;
    LoadBonusEvent();
}

// Unsubscribes before the base teardown, so the hub does not keep a handler that points to a
// destroyed object.
void Sliding777RespinBonusFSMManager::onDestroy() {
    unloadBonusEvent();
    SceneRoleFactory::onDestroy();
}

void Sliding777RespinBonusFSMManager::LoadBonusEvent() {
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.add(this, &Sliding777RespinBonusFSMManager::ExitBonus);
}

void Sliding777RespinBonusFSMManager::unloadBonusEvent() {
    if (auto hub = GameEventHandler::Instance())
        hub->onNoMoreBonusOrFreeSpin.remove(this, &Sliding777RespinBonusFSMManager::ExitBonus);
}

void Sliding777RespinBonusFSMManager::StartBonus() {
    if (auto tips = RespinTipsObject()) tips->setActive(true);
    updateSpinReelNumber();
}

// Hides the tips through the cached reference and not through RespinTipsObject, which would build
// them just to hide them. `respinOn` is left as it is; the stop count simply follows it.
void Sliding777RespinBonusFSMManager::ExitBonus() {
    updateSpinReelNumber();
    if (respinTips_) respinTips_->setActive(false);
}

// The count has to match what the spin controller lets spin: with the middle reel left out only
// two stops come, and a target of 3 would not be reached.
void Sliding777RespinBonusFSMManager::updateSpinReelNumber() {
    if (auto machine = GUISlotMachine::Instance()) machine->Spin().TargetSpinLineNumber = respinOn ? 2 : 3;
}

// Builds the tips on first use and keeps them. Without a canvas or an instance it returns an empty
// reference and caches nothing, so the next call tries again. A new instance starts hidden;
// StartBonus shows it.
engine::Ref<engine::Node> Sliding777RespinBonusFSMManager::RespinTipsObject() {
    if (respinTips_) return respinTips_;
    auto canvas = engine::World::current().find("Canvas");
    if (!canvas) return {};
    respinTips_ = engine::resources(world()).instantiate(tipsPath, canvas);
    if (!respinTips_) return {};
    respinTips_->setActive(false);
    respinTips_->setLocalScale(1);
    respinTips_->setLocalPosition({0, 0, 0});
    respinTips_->setAnchoredPosition(tipsPosition);
    return respinTips_;
}

std::vector<engine::Ref<SlotLine>>
Sliding777RespinLineSpinResultController::spinning(const std::vector<engine::Ref<SlotLine>>& lines) {
    auto out = lines;
    auto bonus = Sliding777RespinBonusFSMManager::Instance();
    // The middle entry is emptied, not erased, so the outer reels keep their indices 0 and 2.
    if (bonus && bonus->respinOn && out.size() > 1) out[1] = {};
    return out;
}

// This and the next two overrides pass the base class the same filtered list. If one of them
// passed the full list, the held reel would take part in that step of the spin.
void Sliding777RespinLineSpinResultController::DecideNextSpinResult(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SceneRoleFactory::DecideNextSpinResult(spinning(lines));
}

void Sliding777RespinLineSpinResultController::DecideNextSpinDuration(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SceneRoleFactory::DecideNextSpinDuration(spinning(lines));
}

void Sliding777RespinLineSpinResultController::TriggerSlotLineToSpin(
    const std::vector<engine::Ref<SlotLine>>& lines) {
    SceneRoleFactory::TriggerSlotLineToSpin(spinning(lines));
}

std::string Sliding777RespinAnimation::arrowTemplatePath() const {
    return "fire_cannon/Prefabs/Sliding777Respin/SlidingArrow";
}

void Sliding777RespinAppearence::SetupViewAppearence() {
    if (auto parent = middle()) {
        if (auto decoration = engine::resources(parent->world())
                                  .instantiateFromPackage(packageName, "decoration", parent)) {
            decoration->setAnchoredPosition({0, 0});
            decoration->setLocalScale(1);
        }
        // The middle node itself goes last among its siblings, with the decoration inside it as a
        // child.
        parent->setAsLastSibling();
    }
    SetupDecoration();
}

const ReelGeometry& Sliding777RespinAppearence::geometry() const {
    static const ReelGeometry g{
        .frameOffsets = {{30, 0}, {0, 0}, {-30, 0}},
        .frameSize = {294, 418.33f},
        .haloPositions = {{-312.8f, -2.45f}, {0, -2.45f}, {312.8f, -2.45f}},
        .haloSize = {436.82f, 482.16f},
        .bigHaloPosition = {0, 3},
        .bigHaloSize = {967.4f, 479.7f},
        .movePayline = false,
        .paylinePosition = {0, 0},
    };
    return g;
}

namespace {

// The tips while respins run: the plaque left of the reels, clear of the held middle reel.
engine::Ref<engine::Node> buildRespinTips(engine::Ref<engine::Node> parent) {
    return respinTips(parent, "machines/sliding_777_respin/tips", "RESPIN", "Win again\nto spin\nagain",
                      Sliding777RespinBonusFSMManager::tipsPosition);
}

// The package's decoration: the machine's name over the reels.
engine::Ref<engine::Node> buildDecoration(engine::Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "decoration", {980, 423});
    auto logo = widgets::image(root, "logo", std::string(packageName) + "/decoration/logo", {520, 96});
    // The logo is only a picture, so it must not catch touches meant for what lies under it.
    logo->raycastTarget = false;
    logo->node()->setAnchoredPosition({0, 262});
    return root;
}

} // namespace

// Returns -1 both when the text does not read and when no machine is found for the scene. That
// stays distinct from 0, the proper result of a chain whose first respin wins nothing.
std::int64_t settleHeldRespins(std::string_view text, engine::Random& random) {
    const auto held = readHeldRespins(text);
    // The machine is looked up only for a text that was read, so a machine found below also means
    // that `held` has a value.
    const auto machine = held ? heldMachine(sceneName) : std::nullopt;
    if (!machine) return -1;
    return playOutRespins(machine->config, held->set, held->window, held->totalBet, random);
}

void registerSliding777Respin(engine::World& world) {
    auto& resources = engine::resources(world);
    // The arrow's path is a literal here and another in arrowTemplatePath; the two must stay
    // equal, or the animation asks for a template that is not registered.
    resources.registerTemplate(
        "fire_cannon/Prefabs/Sliding777Respin/SlidingArrow", [](engine::Ref<engine::Node> parent) {
            return sliding::buildSlidingArrow(parent, "machines/sliding_777_respin/arrow");
        });
    resources.registerTemplate(Sliding777RespinBonusFSMManager::tipsPath, buildRespinTips);
    resources.registerPackageTemplate(packageName, "decoration", buildDecoration);
    SymbolEntityManager::themes().add<Sliding777RespinSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<Sliding777RespinLineManager>(sceneName);
    SlotLineView::themes().add<Sliding777RespinSlotLineView>(sceneName);
    SlotTileManager::themes().add<Sliding777RespinTileManager>(sceneName);
    SlotTileView::themes().add<Sliding777RespinSlotTileView>(sceneName);
    SettleFSMManager::themes().add<Sliding777RespinSettleFSMManager>(sceneName);
    BonusFSMManager::themes().add<Sliding777RespinBonusFSMManager>(sceneName);
    SlotMachineLineSpinResultController::themes().add<Sliding777RespinLineSpinResultController>(sceneName);
    SceneViewAppearence::themes().add<Sliding777RespinAppearence>(sceneName);
    GUIAnimationFactory::themes().add<Sliding777RespinAnimation>(sceneName);
}

} // namespace reels3::sliding777_respin
