#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/tween_ease.h"
#include "toolkit/numbers/gui_image_text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace reels3 {

// The three-reel win celebration board, one per machine scene, opened by the themes from the
// template "fire_cannon/Prefabs/胜利动画" under "Canvas". A theme sets `WinMoney` and `victoryType`,
// adds its continuation to `AnimationDidFinishEvent` and calls "StartAnimation" by name after a
// short delay. The continuations run once, 1.2 s after the coin board arrives (or 1.5 s / 0.5 s after
// the start for a win without a board), whatever the count-up or a tap does; a tap after 1.5 s, or
// the next spin, closes the board.
class VictorAnimationController : public engine::Component {
public:
    static constexpr const char* templatePath = "fire_cannon/Prefabs/胜利动画";
    static constexpr int topLevel = 2;
    static constexpr float breakableAfter = 1.5f;
    static constexpr float slideSeconds = 1;
    static constexpr float slideFromX = 1280;
    static constexpr float finishAfterSlide = 1.2f;

    std::function<void()> AnimationDidFinishEvent;
    // Sources of the board's music and effects; `levelMusicList` lists those of each level.
    std::vector<engine::Ref<engine::AudioSource>> music;
    std::vector<std::vector<int>> levelMusicList;
    engine::Ref<engine::Node> MainObject;
    std::vector<engine::Ref<engine::Node>> victoryTitleObjects;
    engine::Ref<engine::Node> coinsObject;
    engine::Ref<toolkit::GUIImageText> winCoinsNumberText;
    engine::Ref<engine::Node> winCoinsNumberRT;
    engine::Ease ease = engine::Ease::OutBack;
    bool canBreakAnimation = false;

    static engine::Ref<VictorAnimationController> Instance();

    // Board level: -1 no board, 0 to 2 the three titles. Bigger levels show as the top one, since
    // the board has no title and no music for them.
    int victoryType() const { return vl_; }
    void victoryType(int level);
    std::int64_t WinMoney() const { return winMoney_; }
    void WinMoney(std::int64_t money) { winMoney_ = money; }
    // Adds a continuation after those already waiting.
    void addFinishAction(std::function<void()> action);

    void StartAnimation();
    // Bound to the board: closes it once it may be broken.
    void breakAnimation();
    void EndAnimation();
    void DoFinishAction();

protected:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

private:
    int vl_ = -1;
    std::int64_t winMoney_ = 0;
    float restingX_ = 0;
};

// Shows a three-reel celebration with the scene's board: opens the board template under "Canvas"
// once, sets the win and level (-1 no board), adds `done` and starts it after `delay`.
void startVictoryBoard(std::int64_t win, int level, std::function<void()> done, float delay);

} // namespace reels3
