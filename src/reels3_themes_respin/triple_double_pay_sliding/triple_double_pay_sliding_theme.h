#pragma once

#include "reels3/reel_geometry_appearence.h"
#include "reels3_themes_bonus/brightness_tile_view.h"
#include "reels3_themes_respin/sliding/sliding_arrow_animation.h"
#include "reels3_themes_respin/sliding/sliding_line_manager.h"
#include "reels3_themes_respin/sliding/sliding_line_view.h"
#include "reels3_themes_respin/sliding/sliding_odds.h"
#include "reels3_themes_respin/sliding/sliding_settle_fsm_manager.h"
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"
#include "reels3_themes_respin/sliding/sliding_tile_manager.h"

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

#include <array>
#include <vector>

namespace reels3::triple_double_pay_sliding {

inline constexpr const char* sceneName = "TripleDoublePaySliding";
inline constexpr const char* prefabFolder = "fire_cannon/Prefabs/TripleDoublePaySliding/";

// TripleDoublePaySliding's symbols: wilds that double or triple the pay of the payways flagged to
// multiply, sevens ("seven" among the categories) and bars. After the stop every reel with a wild on
// its top row slides it down, every other one with a bottom wild slides it up; the wild also keeps
// its old cell.
class TripleDoublePaySlidingSymbolEntityManager
    : public SceneRoleFactory<TripleDoublePaySlidingSymbolEntityManager,
                              sliding::SlidingSymbolEntityManager> {
public:
    static constexpr const char* CategoryTypeRed = "red";
    static constexpr const char* CategoryTypePurple = "purple";
    static constexpr const char* CategoryTypeGreen = "green";

    sliding::SlidePlan slidePlan(const sliding::Window& window) const override;
};

class TripleDoublePaySlidingLineManager
    : public SceneRoleFactory<TripleDoublePaySlidingLineManager, sliding::SlidingLineManager> {
protected:
    engine::Ref<sliding::SlidingSymbolEntityManager> symbolTable() const override;
    float tileScale() const override { return 1.05f; }
};

class TripleDoublePaySlidingSlotLineView : public sliding::SlidingLineView {};

// Symbol sprites from "fire_cannon/TripleDoublePaySliding/symbol" at their own size; a winning wild
// plays its pay animation instead of the pulse.
class TripleDoublePaySlidingTileManager
    : public SceneRoleFactory<TripleDoublePaySlidingTileManager, sliding::SlidingTileManager> {
public:
    static constexpr const char* symbolSpritesPath = "fire_cannon/TripleDoublePaySliding/symbol";

    void SymbolAnimation(SlotTile& targetTile) override;

protected:
    std::vector<engine::SpritePtr> loadSprites(bool blur) override;
    bool nativeSize() const override { return true; }
};

class TripleDoublePaySlidingSlotTileView : public BrightnessTileView {};

class TripleDoublePaySlidingSettleFSMManager
    : public SceneRoleFactory<TripleDoublePaySlidingSettleFSMManager, sliding::SlidingSettleFSMManager> {
protected:
    engine::Ref<sliding::SlidingSymbolEntityManager> symbolTable() const override;
    engine::Ref<sliding::SlidingAnimation> slidingAnimation() const override;
};

// The arrow rolls, and the double- and triple-pay animations that stand in for a winning centre
// wild until the next spin starts.
class TripleDoublePaySlidingAnimation
    : public SceneRoleFactory<TripleDoublePaySlidingAnimation, sliding::SlidingArrowAnimation> {
public:
    static constexpr const char* triplePayPath =
        "fire_cannon/Prefabs/TripleDoublePaySliding/triplepayAnimation01";
    static constexpr const char* doublePayPath =
        "fire_cannon/Prefabs/TripleDoublePaySliding/doublepayAnimation01";

    std::array<engine::Ref<engine::Node>, 3> triplePaySymbolAnimations;
    std::array<engine::Ref<engine::Node>, 3> doublePaySymbolAnimations;
    std::vector<engine::Ref<engine::Image>> hiddenTileImage;
    std::vector<engine::Ref<engine::Node>> activeAnimationObject;

    void Init() override;
    void initSymbolAnimations();
    // The pay animation of the reel's centre wild by its multiplier; its picture hides only while an
    // animation stands in for it (a wild of another multiplier keeps its picture).
    void playWildSymbolAnimation(int reel);
    void stopAnimation();

protected:
    std::string arrowTemplatePath() const override;
    void onDestroy() override;
};

class TripleDoublePaySlidingAppearence
    : public SceneRoleFactory<TripleDoublePaySlidingAppearence, GeometryAppearence> {
public:
    static constexpr const char* lightPath = "fire_cannon/Prefabs/TripleDoublePaySliding/sideLight";
    static constexpr const char* shadowPath = "fire_cannon/Prefabs/TripleDoublePaySliding/shadow";
    static constexpr const char* logoPath = "machines/triple_double_pay_sliding/logo";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

// The wild slides as the odds sheet counts them.
FeatureOdds wildSlideOdds(const MachineConfig& config);

// Registers the theme's templates and adds its role classes to the three-reel engine.
void registerTripleDoublePaySliding(engine::World& world);

} // namespace reels3::triple_double_pay_sliding
