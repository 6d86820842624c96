/*
 * Supplies what sets this machine apart from the shared sliding engine: the nudge rule, the symbol
 * sprites, the frame and the nudge sound. The rule diamondNudges serves both the slide on the
 * reels and the odds sheet, so a change to it moves both together. When a roll starts, rollStarts
 * goes on to PlayNudgingAtLine, which needs the audio source and clips that Init has prepared.
 */
#include "reels3_themes_respin/sliding_diamond/sliding_diamond_theme.h"

#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"

#include "engine/assets/resources.h"

#include <fmt/format.h>

namespace reels3::sliding_diamond {

// An index without a symbol gives a null entry and counts as no seven.
bool SlidingDiamondSymbolEntityManager::symbolIsSeven(int symbolIdx) const {
    const SymbolEntity* s = symbol(symbolIdx);
    return s && sliding::isPlainSeven(*s);
}

sliding::SlidePlan SlidingDiamondSymbolEntityManager::slidePlan(const sliding::Window& window) const {
    return sliding::diamondNudges(symbols, window);
}

engine::Ref<sliding::SlidingSymbolEntityManager> SlidingDiamondLineManager::symbolTable() const {
    return SlidingDiamondSymbolEntityManager::Instance();
}

std::vector<engine::SpritePtr> SlidingDiamondTileManager::loadSprites(bool blur) {
    return engine::resources(world()).sprites(std::string(symbolSpritesPath) + (blur ? "_blur" : ""));
}

engine::Ref<sliding::SlidingSymbolEntityManager> SlidingDiamondSettleFSMManager::symbolTable() const {
    return SlidingDiamondSymbolEntityManager::Instance();
}

engine::Ref<sliding::SlidingAnimation> SlidingDiamondSettleFSMManager::slidingAnimation() const {
    return SlidingDiamondAnimation::Instance();
}

void SlidingDiamondAnimation::Init() {
    InitLineAudio();
}

void SlidingDiamondAnimation::InitLineAudio() {
    // A source that is already there ends the call, so a repeated Init neither adds a second one
    // nor loads the clips again.
    if (lineAudio) return;
    lineAudio = add<engine::AudioSource>();
    lineAudio->playOnAwake = false;
    lineAudio->loop = false;
    lineAudio->volume = nudgeVolume;
    auto& resources = engine::resources(world());
    // The clip names count from 1: index 0 loads "NEW/nudging_01" and index 2 loads
    // "NEW/nudging_03".
    for (std::size_t i = 0; i < nudgingClips.size(); ++i)
        nudgingClips[i] = resources.clip(frame::bakedSoundFor(fmt::format("NEW/nudging_0{}", i + 1)));
}

// The sound setting is read at each roll, so switching it takes effect with the next nudge.
// Without the source or the player's data the nudge stays silent. The reel does not matter, since
// all reels share one source.
void SlidingDiamondAnimation::PlayNudgingAtLine(int /*reel*/) {
    auto profile = frame::PlayerData::Instance();
    if (!lineAudio || !profile || !profile->SoundOn()) return;
    lineAudio->clip = nudgingClips[std::size_t(world().random().range(0, int(nudgingClips.size())))];
    lineAudio->play();
}

void SlidingDiamondAnimation::rollStarts(int reel, sliding::SlideMove /*move*/) {
    PlayNudgingAtLine(reel);
}

void SlidingDiamondAppearence::SetupViewAppearence() {
    addToMiddle(lightPath);
    addMachineLogo(logoPath, {470, 91});
    SetupDecoration();
}

const ReelGeometry& SlidingDiamondAppearence::geometry() const {
    // Built once and kept for the program's life, so the returned reference stays valid. The outer
    // reels mirror each other: 41 and -41 for the frames, -301 and 301 for the halos.
    static const ReelGeometry g{
        .frameOffsets = {{41, 0}, {0, 0}, {-41, 0}},
        .frameSize = {288, 423},
        .haloPositions = {{-301, -3}, {0, -3}, {301, -3}},
        .haloSize = {448, 512},
        .bigHaloPosition = {0, -3},
        .bigHaloSize = {1058.2f, 512},
        .movePayline = false,
        .paylinePosition = {0, 0},
    };
    return g;
}

FeatureOdds nudgeOdds(const MachineConfig& config) {
    return sliding::slideOdds(config, &sliding::diamondNudges, false);
}

void addSlidingDiamondRoles(engine::World& /*world*/) {
    SymbolEntityManager::themes().add<SlidingDiamondSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<SlidingDiamondLineManager>(sceneName);
    SlotTileManager::themes().add<SlidingDiamondTileManager>(sceneName);
    SlotTileView::themes().add<SlidingDiamondSlotTileView>(sceneName);
    SettleFSMManager::themes().add<SlidingDiamondSettleFSMManager>(sceneName);
    SceneViewAppearence::themes().add<SlidingDiamondAppearence>(sceneName);
    GUIAnimationFactory::themes().add<SlidingDiamondAnimation>(sceneName);
}

} // namespace reels3::sliding_diamond
