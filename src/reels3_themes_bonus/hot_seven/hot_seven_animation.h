#pragma once

#include "reels3/reel_geometry_appearence.h"
#include "reels3/scene_view_appearence.h"
#include "reels3/slot_tile.h"

#include <functional>

namespace reels3::hot_seven {

// HotSeven's reel animations and its way into the lucky wheel. As the reels stop, while the stopped
// reels hold exactly as many scatters as there are stopped reels, the scatters of the reel that
// just stopped light up and its other symbols turn grey; a miss restores the earlier reels. With
// three or more scatters the marks stay for the wheel; otherwise they go when the last reel stops.
class HotSevenAnimation : public GUIAnimationController<HotSevenAnimation> {
public:
    static constexpr const char* luckyWheelPath = "fire_cannon/Prefabs/HotSeven/LuckyWheel";
    static constexpr engine::Color unlucky{0.3f, 0.3f, 0.3f, 1};

    // The settle's continuation, held while the wheel runs.
    std::function<void()> AnimationFinishAction;

    void addFinishAction(std::function<void()> action);
    // Shows the wheel over the machine; when it has paid and celebrated, the continuation runs.
    void LuckyWheel();
    void DoAnimationFinishAction();

    void CheckLineResult(int whichLine);
    void ResetTile();
    void finishSpin();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    // The visible tiles of a reel with the row each shows.
    std::vector<std::pair<engine::Ref<SlotTile>, int>> visibleTiles(int reel) const;
    int scattersUpTo(int reel) const;
    bool isScatter(int symbol) const;
    static void tint(SlotTile& tile, engine::Color color);
};

// HotSeven's dressing: the side lights with their frame halo around the reels, the reel frames and
// halos placed for its art, the payline shown.
class HotSevenAppearence : public SceneRoleFactory<HotSevenAppearence, GeometryAppearence> {
public:
    static constexpr const char* lightPath = "fire_cannon/Prefabs/sideLight";
    static constexpr const char* logoPath = "fire_cannon/HotSeven/logo";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

} // namespace reels3::hot_seven
