#pragma once

#include "classic_scenes/jackpot/ui_notification_banner.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace classic {

// The jackpot panel of a jackpot machine, under its top bar: the ticker of the machine's pools and
// a short note whenever the bet starts or stops taking part in the jackpot. While the bet does not
// take part the ticker is dimmed.
class JackpotUIViewController : public engine::Component {
public:
    static constexpr const char* templatePath = "prefab/game/JackpotUIViewControllerNew";
    static constexpr float dialogStaySeconds = 1.5f;
    static constexpr float dialogFadeSeconds = 0.5f;

    engine::Ref<UINotificationBanner> ScoreDisplayBar;
    engine::Ref<engine::Node> ScoreShadow;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Node> EnableDialog;
    engine::Ref<engine::Node> DisableDialog;
    engine::SpritePtr enableSprite;
    engine::SpritePtr disableSprite;
    bool lastSituation = false;

    void UpdateUIForSituation(bool enable);
    void checkJackpot() { UpdateUIForSituation(lastSituation); }

private:
    engine::Routine dismiss(engine::Ref<engine::Node> dialog);
    void stopFades();

    std::vector<engine::Tween> fades_;
};

} // namespace classic
