#pragma once

#include "reels3/reel_geometry_appearence.h"
#include "reels3_themes_bonus/brightness_tile_view.h"
#include "reels3_themes_respin/sliding/sliding_arrow_animation.h"
#include "reels3_themes_respin/sliding/sliding_line_manager.h"
#include "reels3_themes_respin/sliding/sliding_line_view.h"
#include "reels3_themes_respin/sliding/sliding_settle_fsm_manager.h"
#include "reels3_themes_respin/sliding/sliding_symbol_entity_manager.h"
#include "reels3_themes_respin/sliding/sliding_tile_manager.h"
#include "reels3_themes_respin/sliding777_respin/sliding777_respin_rules.h"

#include "reels3/bonus_fsm_manager.h"
#include "reels3/slot_machine_line_spin_result_controller.h"

#include "engine/scene/world.h"

#include <cstdint>
#include <string_view>

namespace reels3::sliding777_respin {

inline constexpr const char* sceneName = "Sliding777Respin";
// The package the machine's art comes from: the scene table's "bundleID" and the lobby's download.
inline constexpr const char* packageName = "sliding777respin";

// Sliding777Respin's symbols. After the stop a wild on a reel's top or bottom row slides into its
// centre and leaves blanks above and below it (the scan of the reels stops at a reel with wilds on
// both rows). The trigger symbol in the centre of the middle reel starts respins of the outer reels.
// A downloaded file whose respins could never end is refused.
class Sliding777RespinSymbolEntityManager
    : public SceneRoleFactory<Sliding777RespinSymbolEntityManager, sliding::SlidingSymbolEntityManager> {
public:
    sliding::SlidePlan slidePlan(const sliding::Window& window) const override;

protected:
    engine::Result<void> readThemeKeys(const nlohmann::json& root) override;
};

class Sliding777RespinLineManager
    : public SceneRoleFactory<Sliding777RespinLineManager, sliding::SlidingLineManager> {
protected:
    engine::Ref<sliding::SlidingSymbolEntityManager> symbolTable() const override;
    float tileScale() const override { return 0.9f; }
};

class Sliding777RespinSlotLineView : public sliding::SlidingLineView {};

// Symbol sprites from the package's "symbol" and "symbol_blur" sheets, at their own size.
class Sliding777RespinTileManager
    : public SceneRoleFactory<Sliding777RespinTileManager, sliding::SlidingTileManager> {
protected:
    std::vector<engine::SpritePtr> loadSprites(bool blur) override;
    bool nativeSize() const override { return true; }
};

class Sliding777RespinSlotTileView : public BrightnessTileView {};

// The settle: the wild slide with blanks, then the respins instead of free spins. A paid spin with
// the trigger symbol in the middle reel's centre starts a respin; a respin with a line win earns
// the next one.
class Sliding777RespinSettleFSMManager
    : public SceneRoleFactory<Sliding777RespinSettleFSMManager, sliding::SlidingSettleFSMManager> {
public:
    bool HaveBonusForResult(const GUISlotResult& result) override;
    void HandleHitBonus() override;
    void HandleDoNotHitBonus() override;
    // A window that goes on to a respin holds the respins to come (`respinsRound`), one that does
    // not lets them go.
    void HoldFeatureWonBy(const GUISlotResult& drawn) override;
    std::vector<const char*> RoundsLeftBehind() const override { return {respinsRound}; }

protected:
    engine::Ref<sliding::SlidingSymbolEntityManager> symbolTable() const override;
    engine::Ref<sliding::SlidingAnimation> slidingAnimation() const override;
    bool ghostsAroundSlide() const override { return true; }
};

// The respins in the engine's bonus state: the tips show while they last, the spin ends after the
// two outer reels stop, and the first respin comes 0.7 s after the trigger.
class Sliding777RespinBonusFSMManager
    : public SceneRoleFactory<Sliding777RespinBonusFSMManager, BonusFSMManager> {
public:
    static constexpr const char* tipsPath = "fire_cannon/Prefabs/Sliding777Respin/Respin_tips";
    static constexpr engine::Vec2 tipsPosition{121, 0};
    static constexpr float firstRespinDelay = 0.7f;

    bool respinOn = false;

    void StartBonus() override;
    void ExitBonus() override;
    void LoadBonusEvent() override;
    void unloadBonusEvent();
    // The spin state's reel stops: 2 while respins run, else 3.
    void updateSpinReelNumber();
    engine::Ref<engine::Node> RespinTipsObject();

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Node> respinTips_;
};

// Spins every reel but the held middle one while respins run.
class Sliding777RespinLineSpinResultController
    : public SceneRoleFactory<Sliding777RespinLineSpinResultController, SlotMachineLineSpinResultController> {
public:
    void DecideNextSpinResult(const std::vector<engine::Ref<SlotLine>>& lines) override;
    void DecideNextSpinDuration(const std::vector<engine::Ref<SlotLine>>& lines) override;
    void TriggerSlotLineToSpin(const std::vector<engine::Ref<SlotLine>>& lines) override;

private:
    // The reels that spin: the middle one left out (empty) during respins.
    static std::vector<engine::Ref<SlotLine>> spinning(const std::vector<engine::Ref<SlotLine>>& lines);
};

class Sliding777RespinAnimation
    : public SceneRoleFactory<Sliding777RespinAnimation, sliding::SlidingArrowAnimation> {
protected:
    std::string arrowTemplatePath() const override;
};

// The package's decoration over the reels and this machine's geometry.
class Sliding777RespinAppearence : public SceneRoleFactory<Sliding777RespinAppearence, GeometryAppearence> {
public:
    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

// Registers the theme's templates (the package's decoration among them) and adds its role classes
// to the three-reel engine.
// The launch's settler of respins held under `respinsRound`: -1 for a text that does not read.
std::int64_t settleHeldRespins(std::string_view text, engine::Random& random);

void registerSliding777Respin(engine::World& world);

} // namespace reels3::sliding777_respin
