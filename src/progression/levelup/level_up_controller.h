#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "progression/levelup/level_up_bonus.h"
#include "progression/rewards/collect_reward_coins.h"
#include "toolkit/util/node_template.h"

#include <functional>
#include <string>

namespace progression {

// The level-up view of the classic machine and of the tables. The scene builds its level-up
// template under "Canvas" when the profile raises OnLevelUp; the view shows the new level and what
// it brings, and pays the level bonus exactly once, on the confirm tap or by itself after 5 s of
// game time, whichever comes first.
//
// The classic machine holds the time scale at 0 while the view of a manual spin is up, so that
// view waits for the tap; during auto spin and at the tables it confirms itself. Its closing
// animation and the coin flight run on real time. When it has gone it raises
// PlayerData::OnLevelUpViewDisappear, on which the machine resumes.
//
// The template's root carries the backdrop and is the view node's grandparent.
class LevelUpController : public engine::Component {
public:
    engine::Ref<CollectRewardCoinsParent> collectCoins;
    LevelUpLabels labels;
    engine::Ref<engine::Button> comfirmButton;
    toolkit::NodeTemplate fireworkTemplate;
    // True once the bonus has been paid; every later payment checks it.
    bool DidHideUI = false;

    static constexpr float autoConfirmSeconds = 5;
    static constexpr float closeAfterCoinsSeconds = 3.5f;
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float swellScale = 1.1f;
    static constexpr float swellSeconds = 0.05f;
    static constexpr int fireworks = 10;
    static constexpr int coinsBeforeClosing = 12;

    void setupUI() { labels.fill(levelUpTexts(*frame::PlayerData::Instance())); }
    // The confirm button's action.
    void hideUI();
    void StartFilpCoinAnimation();
    void DisappleAnimate();

    // Rockets over the lower edge of the view, one a frame; `delayTime` is not used.
    void setFireWork(float delayTime);
    // Counts coins that reach the counter (`distroy`); the twelfth closes the view.
    int CoinCount() const { return coinCount; }
    void CoinCount(int value);
    void distroy(engine::Ref<engine::Node> coin);
    void toggleTask();
    // One frame later: cancels the delayed calls of that name.
    void stopInvoke(std::string name);
    // One frame later: runs the callback.
    void DelayAction(float dTime, std::function<void()> callback);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine destroyView();
    engine::Routine DelayUnscaleAction(float dTime, std::function<void()> callback);
    engine::Routine fireworkRoutine();
    engine::Routine destroyNextFrame(engine::Ref<engine::Node> coin);
    engine::Routine toggleTaskNextFrame();
    engine::Routine stopInvokeNextFrame(std::string name);
    engine::Routine nextFrameAction(std::function<void()> callback);
    engine::Ref<engine::Node> templateRoot() const;

    int coinCount = 0;
    bool disappearing = false;
    LevelUpDebt bonus_;
};

} // namespace progression
