#pragma once

#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/numbers/jump_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace classic {

class JackPotManager;

// The jackpot ticker: one line per pool in a frame that shows one line at a time. Each tick of a
// manager's display cycle rolls that pool's line to the new amount and, when another line is in
// view, slides the shown one up and out and the pool's line up into view. Slides run on real time, so
// the ticker moves under a paused game.
//
// Used by the in-machine jackpot panel, the lobby cards and the machine buttons. A ticker follows at
// most one manager; its subscription ends with its node.
class UINotificationBanner : public engine::Component {
public:
    // Skins of `updateTheme`.
    enum Theme { pink = 0, yellow = 1 };

    // The newer skin keeps every line where the template put it: no slides, no layout, no "loading".
    bool newJackpotDisplay = false;
    engine::Ref<engine::Node> container;
    float deltaY = 0;
    std::vector<engine::Ref<toolkit::JumpText>> jumptextQueue;
    std::vector<engine::Ref<engine::Text>> messageQueue;
    std::vector<engine::Ref<engine::Text>> levelMessageQueue;
    std::vector<engine::Ref<engine::Node>> messageRect;
    int ActivityTextIndex = 0;
    float timeToMoveTextVertically = 0.2f;
    float messageLifeTime = 3.5f;
    bool displayLevel = true;
    std::vector<engine::SpritePtr> pinkThemeSprite;
    std::vector<engine::SpritePtr> yellowThemeSprite;
    std::vector<engine::Ref<engine::Image>> themeImage;
    bool updateFrame = false;
    std::int64_t currentForm = 0;

    // The display cycle's tick: lays the lines out on the first call, then shows the pool.
    void ShowScore(std::int64_t score, int index, bool multipleJackpot, std::int64_t increase);
    void UpdateCurrentForm(std::int64_t form) { currentForm = form; }
    void updateTheme(int theme);
    void ShowJackpotScoreUsingJumpText(std::int64_t score, int index);
    // Plain messages on lines 0 and 1, outside the jackpot road.
    void showNewMessage(const std::string& msg);
    void cleanText(int index);
    // Stops the slides in progress.
    void stopMoving();

protected:
    void onAwake() override;
    void onStart() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void updateTextFrameForMultipleJackpot(bool multiple);
    void VerticalMoveText(int index, std::function<void()> callback);
    bool inView(int index) const;
    void addRollers();
    // The slide's length: the frame's height, also before the scene's start has taken it.
    float slideDistance() const;
    bool lineExists(int index) const;

    std::vector<engine::Tween> slides_;
    // Lines that have shown a pool; "loading" never covers them.
    std::vector<bool> scored_;
};

// Makes `banner` a lobby ticker of `manager`'s pools: no level line, the newer skin `theme` when
// `newTexture`, and the manager's display cycle, started now, rolling it.
void followLobbyJackpot(UINotificationBanner& banner, JackPotManager& manager, bool newTexture, int theme);

} // namespace classic
