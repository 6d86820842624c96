#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace frame {

// The settings page: the sound switch, sharing the game, logging in to the social network and
// writing to support.
//
// The sound button's picture ("游戏界面/soundon" or "游戏界面/soundoff") shows the profile's switch as
// it was when the page was shown, and after each tap on it; a change made elsewhere while the page
// stays open is not followed.
class SettingPageManager : public engine::Component {
public:
    static constexpr const char* soundOnSprite = "游戏界面/soundon";
    static constexpr const char* soundOffSprite = "游戏界面/soundoff";

    engine::Ref<engine::Button> soundButton;
    // The sound button's picture, taken when the page is shown.
    engine::Ref<engine::Image> sound;
    // A share was started and not counted yet.
    bool didShare = false;

    // Flips the profile's sound switch and the picture.
    void changeSoundMode();
    void setSoundButton();
    void startFBShare();
    void connectToFB();
    void RateUS();
    // Counts a started share once. The page calls it when the game comes back to the front, which is
    // when the share dialog has been dealt with: when the app resumes, or when the social service's
    // dialog, shown over the game, has closed.
    void checkDidShare();

protected:
    void onEnable() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    // The share's dialog came up over the game and the share waits for it to close.
    bool awaitingShareDialog_ = false;
};

} // namespace frame
