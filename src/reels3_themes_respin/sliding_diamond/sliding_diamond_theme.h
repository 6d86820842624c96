#pragma once

#include "reels3/reel_geometry_appearence.h"
#include "reels3_themes_bonus/brightness_tile_view.h"
#include "reels3_themes_respin/sliding/sliding_animation.h"
#include "reels3_themes_respin/sliding/sliding_line_manager.h"
#include "reels3_themes_respin/sliding/sliding_odds.h"
#include "reels3_themes_respin/sliding/sliding_settle_fsm_manager.h"
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"
#include "reels3_themes_respin/sliding/sliding_tile_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

#include <array>

namespace reels3::sliding_diamond {

inline constexpr const char* sceneName = "SlidingDiamond";

// SlidingDiamond's symbols. After the reels stop, a reel whose top symbol has the category "down"
// nudges it down into the centre, else one whose bottom symbol has "up" nudges it up; the nudged
// symbol also keeps its old cell. A seven counts (for the stop halo and the anticipation) only
// with the one category "seven".
class SlidingDiamondSymbolEntityManager
    : public SceneRoleFactory<SlidingDiamondSymbolEntityManager, sliding::SlidingSymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeCherry = "cherry";
    static constexpr const char* CategoryTypeBar2 = "bar2";
    static constexpr const char* CategoryTypeBar3 = "bar3";
    static constexpr const char* CategoryTypeUp = "up";
    static constexpr const char* CategoryTypeDown = "down";

    bool symbolIsSeven(int symbolIdx) const override;
    sliding::SlidePlan slidePlan(const sliding::Window& window) const override;
};

class SlidingDiamondLineManager
    : public SceneRoleFactory<SlidingDiamondLineManager, sliding::SlidingLineManager> {
protected:
    engine::Ref<sliding::SlidingSymbolEntityManager> symbolTable() const override;
    float tileScale() const override { return 1.7f; }
    bool wildsLightStops() const override { return true; }
};

// Symbol sprites from "fire_cannon/Diamond主题/1_0" and its "_blur" twin.
class SlidingDiamondTileManager
    : public SceneRoleFactory<SlidingDiamondTileManager, sliding::SlidingTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/Diamond主题/1_0";

protected:
    std::vector<engine::SpritePtr> loadSprites(bool blur) override;
};

class SlidingDiamondSlotTileView : public BrightnessTileView {};

class SlidingDiamondSettleFSMManager
    : public SceneRoleFactory<SlidingDiamondSettleFSMManager, sliding::SlidingSettleFSMManager> {
protected:
    engine::Ref<sliding::SlidingSymbolEntityManager> symbolTable() const override;
    engine::Ref<sliding::SlidingAnimation> slidingAnimation() const override;
};

// The nudges: each roll plays one of three nudge clips on one shared source, so nudges that start
// together are heard as one.
class SlidingDiamondAnimation : public SceneRoleFactory<SlidingDiamondAnimation, sliding::SlidingAnimation> {
public:
    static constexpr float nudgeVolume = 0.3f;

    engine::Ref<engine::AudioSource> lineAudio;
    std::array<engine::ClipRef, 3> nudgingClips;

    void Init() override;
    void InitLineAudio();
    void PlayNudgingAtLine(int reel);

protected:
    void rollStarts(int reel, sliding::SlideMove move) override;
};

// The side lights around the reels, the machine's name above them and the geometry of
// SlidingDiamond's frame.
class SlidingDiamondAppearence : public SceneRoleFactory<SlidingDiamondAppearence, GeometryAppearence> {
public:
    static constexpr const char* lightPath = "fire_cannon/Prefabs/sideLight";
    static constexpr const char* logoPath = "machines/sliding_diamond/logo";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

// The nudges as the odds sheet counts them.
FeatureOdds nudgeOdds(const MachineConfig& config);

// Adds SlidingDiamond's role classes to the three-reel engine.
void addSlidingDiamondRoles(engine::World& world);

} // namespace reels3::sliding_diamond
