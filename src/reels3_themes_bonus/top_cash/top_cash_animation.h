#pragma once

#include "reels3/reel_geometry_appearence.h"
#include "reels3/scene_view_appearence.h"

#include "engine/ui/graphic.h"

#include <functional>
#include <vector>

namespace reels3::top_cash {

// TopCash's animations: the bonus symbol's own pulse when it rests in the centre of the third reel,
// and the way into the cash bonus, which it places one screen above the machine. The settle's
// continuation waits in `BonusFinishAction` until the bonus has finished.
class TopCashAnimation : public GUIAnimationController<TopCashAnimation> {
public:
    static constexpr const char* cashBonusPath = "fire_cannon/Prefabs/TopCash/AmazingCashBonus";
    static constexpr float startDelay = 3;

    std::function<void()> BonusFinishAction;

    void CheckTileOnPayline();
    void EnterAnimazingCashBonus();
    void DoBonusFinishAction();

protected:
    void onStart() override;
    void onDestroy() override;
};

// TopCash's dressing: the line overlay over the reels, the cash frame with its lights round them,
// and the reel frames and halos placed for its art.
class TopCashAppearence : public SceneRoleFactory<TopCashAppearence, GeometryAppearence> {
public:
    static constexpr const char* LineOverlayPath = "fire_cannon/Prefabs/TopCash/line_overlay";
    static constexpr const char* LineDecorationFramePath = "fire_cannon/Prefabs/TopCash/topCashMiddle";

    void SetupViewAppearence() override;

protected:
    const ReelGeometry& geometry() const override;
};

// The money lights of TopCash's frame: on while the reels spin.
class TopCashSceneDecoration : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> shinyMoney;

    void LightOn();
    void LightOff();

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace reels3::top_cash
