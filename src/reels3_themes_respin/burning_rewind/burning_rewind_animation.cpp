/*
 * Plays the machine's effects over the reels: flames, glow, fire jet, wild bursts, the tip, the
 * shaking tiles and the rewind sound, and dresses the scene around them. Objects are built once,
 * some by Init and others at their first use, then switched on and off. The per-reel lists share
 * one index, the reel's, so a missing object keeps its place as an empty entry. Which reels burst,
 * and with which symbol, is read from the settle manager at the moment of playing.
 */
#include "reels3_themes_respin/burning_rewind/burning_rewind_animation.h"

#include "reels3_themes_respin/burning_rewind/burning_rewind_reels.h"
#include "reels3_themes_respin/burning_rewind/burning_rewind_settle.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "reels3/slot_scene_manager.h"
#include "reels3/sprite_array_image_replacement.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "toolkit/animation/graphic_tweens.h"

namespace reels3::burning_rewind {

using engine::Ref;
using engine::Vec2;

// Gives an empty list when there is no scene manager or bundle name, so callers must check the
// size before indexing.
std::vector<engine::SpritePtr> packageSprites(engine::World& world, const std::string& list) {
    auto manager = SlotSceneManager::Instance();
    if (!manager || manager->bundleName.empty()) return {};
    return engine::resources(world).sprites(manager->bundleName + "/" + list);
}

std::string BurningRewindAnimation::effectPath(int effect) {
    return std::string(prefabsPath) + effectNames[std::size_t(effect)];
}

void BurningRewindAnimation::onStart() {
    // Ties the frame flames to the spin cycle: those lit in one spin go out when the next is about
    // to start. onDestroy removes the same object and method pair.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &BurningRewindAnimation::StopFrameFlameAnimation);
}

void BurningRewindAnimation::onDestroy() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &BurningRewindAnimation::StopFrameFlameAnimation);
    GUIAnimationController<BurningRewindAnimation>::onDestroy();
}

// The order matters: wild symbols and frame flames are placed on the layers of InitAnimationRect,
// and the flames also need the positions InitTemplates reads.
void BurningRewindAnimation::Init() {
    InitAnimationRect();
    InitTemplates();
    InitTipsObject();
    InitWildSymbolObjects();
    InitFrameFlameObjects();
}

void BurningRewindAnimation::InitAnimationRect() {
    animationRect.clear();
    // Scene nodes count from 1 and the list from 0, so reel 0 gets "line1".
    for (int i = 0; i < reelCount; ++i)
        animationRect.push_back(
            world().find(std::string(animationPanelRootName) + "/line" + std::to_string(i + 1)));
}

void BurningRewindAnimation::InitTemplates() {
    // Each template carries the place of its instances; read it once from a sample.
    auto& resources = engine::resources(world());
    for (int k = 0; k < effectCount; ++k)
        if (auto sample = resources.instantiate(effectPath(k), node())) {
            // A template that yields no sample leaves its position entry untouched.
            animationPoss[std::size_t(k)] = sample->anchoredPosition();
            sample->destroy();
        }
}

void BurningRewindAnimation::InitTipsObject() {
    if (auto canvas = world().find(canvasRootName))
        if ((tipsObject = engine::resources(world()).instantiate(tipsPath, canvas))) {
            tipsObject->setLocalScale(1);
            // Set first for its z of -1; the anchored position that follows decides x and y.
            tipsObject->setLocalPosition({0, 0, -1});
            tipsObject->setAnchoredPosition(tipsPosition);
            tipsObject->setActive(false);
        }
}

void BurningRewindAnimation::InitWildSymbolObjects() {
    auto& resources = engine::resources(world());
    WildSymbolObjects.clear();
    WildSymbolImages.clear();
    for (auto& layer : animationRect) {
        auto wild = layer ? resources.instantiate(wildSymbolPath, layer) : Ref<engine::Node>();
        if (wild) {
            wild->setAnchoredPosition({0, 0});
            wild->setLocalScale(0);
            wild->setActive(false);
        }
        // Pushed even when empty, so that both lists stay aligned with animationRect and an index
        // still means the same reel.
        WildSymbolObjects.push_back(wild);
        WildSymbolImages.push_back(wild ? wild->get<engine::Image>() : Ref<engine::Image>());
    }
}

// Returns an empty reference when the parent is missing or the template yields nothing, so callers
// test the result. The position comes from InitTemplates, which must have run.
Ref<engine::Node> BurningRewindAnimation::place(int effect, Ref<engine::Node> parent, bool active) {
    auto instance =
        parent ? engine::resources(world()).instantiate(effectPath(effect), parent) : Ref<engine::Node>();
    if (!instance) return instance;
    instance->setLocalScale(1);
    instance->setLocalPosition({0, 0, 0});
    instance->setAnchoredPosition(animationPoss[std::size_t(effect)]);
    instance->setActive(active);
    return instance;
}

void BurningRewindAnimation::InitFrameFlameObjects() {
    frameFlameObjects.clear();
    for (auto& layer : animationRect)
        frameFlameObjects.push_back(place(FrameFlame, layer, false));
}

// Not part of Init: the first burst builds these, one for each reel layer.
void BurningRewindAnimation::InitBlowUpAnimationObjects() {
    BlowUpAnimationObjects.clear();
    for (auto& layer : animationRect)
        BlowUpAnimationObjects.push_back(place(BlowUp, layer, false));
}

Ref<engine::Node> BurningRewindAnimation::stillFlameObject() {
    // Only a successful lookup is kept; a failed one is tried again at the next call.
    if (!stillFlame_) stillFlame_ = world().find(stillFlamePath);
    return stillFlame_;
}

void BurningRewindAnimation::restart(const Ref<engine::Node>& node) {
    if (!node) return;
    // Switching off first makes an already active node go through being enabled again, so an
    // effect that starts on enabling plays from its beginning.
    node->setActive(false);
    node->setActive(true);
}

void BurningRewindAnimation::PlayFlameAnimation() {
    if (!flameAnimationObj) flameAnimationObj = place(FlameAnimation, node(), true);
    if (flameAnimationObj) flameAnimationObj->setActive(true);
    // The still flame and the moving one stand in for each other, so one is hidden as the other
    // shows.
    if (auto still = stillFlameObject()) still->setActive(false);
}

void BurningRewindAnimation::StopFlameAnimation() {
    // If the flame has never been played there is nothing to swap back, and the still flame is
    // left as it is.
    if (!flameAnimationObj) return;
    flameAnimationObj->setActive(false);
    if (auto still = stillFlameObject()) still->setActive(true);
}

void BurningRewindAnimation::PlayFrameFlameAnimationAtIndex(int idx) {
    // An index outside the list, or a reel without a frame, is passed over silently.
    if (idx >= 0 && idx < int(frameFlameObjects.size()) && frameFlameObjects[std::size_t(idx)])
        frameFlameObjects[std::size_t(idx)]->setActive(true);
}

void BurningRewindAnimation::StopFrameFlameAnimation() {
    for (auto& frame : frameFlameObjects)
        if (frame && frame->activeSelf()) frame->setActive(false);
}

void BurningRewindAnimation::PlayGlowingAnimation() {
    if (!flameGlowingAnimationObj) flameGlowingAnimationObj = place(Glowing, node(), false);
    restart(flameGlowingAnimationObj);
}

void BurningRewindAnimation::PlayJetOutFireAnimation() {
    if (!jetOutFireAnimationObj) jetOutFireAnimationObj = place(JetOutFire, node(), false);
    restart(jetOutFireAnimationObj);
}

void BurningRewindAnimation::PlayWildBlowUpAnimation() {
    auto settle = BurningRewindSettleFSMManager::Instance();
    if (!settle) return;
    for (int reel : settle->wildSymbolIdx)
        PlayBlowUpAnimationAtIndex(reel);
}

void BurningRewindAnimation::PlayBlowUpAnimationAtIndex(int idx) {
    // Has to come before the range check, which would refuse every index while the list is empty.
    if (BlowUpAnimationObjects.empty()) InitBlowUpAnimationObjects();
    if (idx < 0 || idx >= int(WildSymbolObjects.size()) || idx >= int(BlowUpAnimationObjects.size())) return;
    auto settle = BurningRewindSettleFSMManager::Instance();
    auto tiles = BurningRewindTileManager::Instance();
    if (settle && tiles) {
        const auto& sprites = tiles->allSymbolSprites();
        // The wild takes the picture of symbol wildX. When that id is outside the sheet, the image
        // keeps the picture it had.
        if (auto& image = WildSymbolImages[std::size_t(idx)];
            image && settle->wildX >= 0 && settle->wildX < int(sprites.size()))
            image->setSprite(sprites[std::size_t(settle->wildX)]);
    }
    auto& wild = WildSymbolObjects[std::size_t(idx)];
    // The wild goes off before the burst restarts and comes on after it, so it too is enabled
    // afresh at each call, even if the last burst left it active.
    if (wild) wild->setActive(false);
    restart(BlowUpAnimationObjects[std::size_t(idx)]);
    if (wild) wild->setActive(true);
}

void BurningRewindAnimation::ShowRewindTipObject() {
    if (tipsObject) tipsObject->setActive(true);
}

void BurningRewindAnimation::HideRewindTipObject() {
    if (tipsObject) tipsObject->setActive(false);
}

void BurningRewindAnimation::SymbolShakingAnimation() {
    auto machine = GUISlotMachine::Instance();
    if (!machine || !machine->sceneSymbolManager) return;
    auto& random = world().random();
    for (auto& line : machine->AllLines) {
        // Both lists are read at index 1 below, so shorter ones are skipped.
        if (!line || line->OutCome.size() < 2 || line->tiles.size() < 2) continue;
        // A reel with the ghost in its centre stays still.
        if (line->OutCome[1] == machine->sceneSymbolManager->ghostIdx) continue;
        // The centre symbol is at outcome index 1 either way, but its tile is at index 0 when the
        // reel runs in reverse.
        auto tile = line->tiles[line->DirectionReverse ? 0 : 1];
        if (!tile) continue;
        auto target = tile->node();
        const float y0 = target->anchoredPosition().y;
        // Drawn anew for each reel, so the reels do not all swing equally far.
        const float a = float(random.range(20, 30));
        // With a = 25 the tile rises 25 in one leg, swings between +25 and -25 in two legs a pass,
        // and returns to y0 in one. Distance and time grow together, so the speed is constant, and
        // the last leg ends at y0 from whichever side the swings stop.
        engine::tween::sequence(target)
            .append(engine::tween::anchorPosY(target, y0 + a, shakeLegSeconds).ease(engine::Ease::Linear))
            .append(engine::tween::anchorPosY(target, y0 - a, 2 * shakeLegSeconds)
                        .ease(engine::Ease::Linear)
                        .loops(shakeLoops, engine::LoopType::Yoyo))
            .append(engine::tween::anchorPosY(target, y0, shakeLegSeconds).ease(engine::Ease::Linear));
    }
}

Ref<engine::AudioSource> BurningRewindAnimation::RewindVoice() {
    // The source is created at the first request and reused, and does not start by itself.
    if (!rewind_) {
        rewind_ = node()->add<engine::AudioSource>();
        rewind_->volume = 1;
        rewind_->playOnAwake = false;
        rewind_->loop = false;
        rewind_->clip = engine::resources(world()).clip(voiceClip);
    }
    return rewind_;
}

void BurningRewindAnimation::PlayRewindVoice(float delay) {
    auto profile = frame::PlayerData::Instance();
    if (!profile || !profile->SoundOn()) return;
    auto voice = RewindVoice();
    // The previous fade ended at volume 0, so without this a second play would be silent.
    voice->volume = 1;
    voice->play();
    engine::Ref<engine::AudioSource> source = voice;
    // The sound plays at full volume for the delay, then fades over 0.2 seconds. The source is
    // tested again because it may be gone by then.
    invoke("fadeRewindVoice", delay, [source] {
        if (source) source->fadeVolume(0, 0.2f);
    });
}

BurningRewindAppearence::BurningRewindAppearence() {
    NeedReplaceBtnUI = true;
}

void BurningRewindAppearence::SetupViewAppearence() {
    SpriteArrayImageReplacement::LoadTargetSprite(world(),
                                                  SpriteArrayImageReplacement::BurningRewindUISpritePath);
    // Without the middle node the flame is left out, and the logo and decoration are still set up.
    if (auto middle = world().find("Canvas/slotMachineObject/addon-middle"))
        if (auto flame = engine::resources(world()).instantiate(paylineNumberIndicator, middle)) {
            flame->setAnchoredPosition({0, 0});
            flame->setLocalScale(1);
        }
    addMachineLogo(logoPath, {470, 91});
    SetupDecoration();
}

void BurningRewindDecoration::onStart() {
    const auto sprites = packageSprites(world(), "BR01");
    // The highest index used is 6, so seven sprites are needed; with fewer, neither image changes.
    if (sprites.size() < 7) return;
    if (fireImageTop) fireImageTop->setSprite(sprites[5]);
    if (fireImageBottom) fireImageBottom->setSprite(sprites[6]);
}

void BurningRewindTips::onStart() {
    const auto sprites = packageSprites(world(), "BR01");
    // Uses index 4 of the same list, so five sprites are enough here.
    if (sprites.size() > 4 && tipsImage) tipsImage->setSprite(sprites[4]);
}

void WildSymbolBurst::onEnable() {
    auto self = node();
    // Enabling is what starts the burst, so scale and alpha are reset first: the last run left the
    // picture grown and faded out.
    self->setLocalScale(0);
    auto image = get<engine::Image>();
    if (image) image->setAlpha(1);
    // Must precede the new tweens. Tweens left on the node would otherwise compete for its scale,
    // and killing later would stop the new growth as well.
    engine::tween::killAll(self);
    engine::tween::scale(self, peakScale, growSeconds).ease(engine::Ease::OutBack);
    // The fade waits for the growth and the hold, so the picture stands at peak scale before it
    // begins to vanish.
    if (image) toolkit::tweenAlpha(image, 0, fadeSeconds).delay(growSeconds + holdSeconds);
}

// The third frame sits at -79.3, not at the mirror of 79.38.
const ReelGeometry& BurningRewindAppearence::geometry() const {
    // Built at the first call and kept, so the returned reference stays valid after the call.
    static const ReelGeometry g{
        .frameOffsets = {{79.38f, -4.15f}, {0, -4.15f}, {-79.3f, -4.15f}},
        .frameSize = {251.66f, 361.81f},
        .haloPositions = {{-283.5f, -8}, {0, -8}, {283.5f, -8}},
        .haloSize = {372.57f, 375.45f},
        .bigHaloPosition = {0, -6.4f},
        .bigHaloSize = {1001.85f, 375.14f},
        .movePayline = true,
        .paylinePosition = {0, -4},
    };
    return g;
}

} // namespace reels3::burning_rewind
