#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/util/node_template.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace toolkit {

class SlotBigWinHugeWinAnimationController;

// The score board that shows a won jackpot: the number counts up from 0 while a light streak widens,
// with fireworks (win levels 1 and 2), a decoration and a stop button (levels 3 and 4) or nothing
// more (level 5), then a shower of coins (levels 1 and 2) and the board shrinks away.
//
// The pace comes from RewardTimeController: the count takes the smaller of its heartbeatRate and the
// score in steps, one a frame, so a jackpot counts in about two seconds at any size. Before any
// level is set the pace is 0 and setting Score does nothing. The board lives on the node tagged
// "scoreText", which must be active when Score is set.
//
//   RewardTimeController::setRewardLevel(5);
//   AnimateScoreTextScript::Instance()->setScore(jackpot);
class AnimateScoreTextScript : public engine::Component {
public:
    using AnimateTextDisplayDelegate = std::function<void()>;

    // The component on the node tagged "scoreText"; looked up again once it is destroyed.
    static engine::Ref<AnimateScoreTextScript> Instance();

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Node> shadow;
    engine::Ref<engine::Node> stopButton;
    // Decoration per win level; entries 3 and 4 are shown.
    std::vector<engine::Ref<engine::Node>> springs;
    engine::Ref<engine::Node> selectedSpring;
    engine::Ref<engine::Node> lightRect;
    NodeTemplate fireworkTemplate;
    engine::Ref<engine::Node> fireWorkPanel;
    NodeTemplate filpCoinTemplate;
    engine::Ref<engine::Node> coinPanel;
    engine::Ref<SlotBigWinHugeWinAnimationController> BigWinController;
    // Growth of the title's middle word every third step.
    float scaleStep = 0.0066666664f;
    // Runs once when the board is gone, then is cleared. A jackpot (level 5) drops its listeners
    // when it starts: the machine closes that popup on its own clock.
    engine::Event<> AfterTextShowEvent;
    std::int32_t moneyBet = 0;
    engine::Ref<engine::Image> lightImage, light2;

    // The count's sound: the audio source on the board's own node, found on first use. It is
    // switched on (which plays its clip) when a count starts and the player has sound on, and
    // switched off when the count's last step is written, when the board hides and on a stop.
    engine::Ref<engine::AudioSource> sound();
    // The board's own node, which the count scales; found on first use.
    engine::Ref<engine::Node> rect();

    std::int64_t Score() const { return score; }
    // Starts the board for this amount at the current win level.
    void setScore(std::int64_t value);
    std::int32_t CoinCount() const { return coinCount; }
    // The nineteenth coin to land starts the hiding.
    void setCoinCount(std::int32_t value);

    // The stop button: the full score at once, then the coins or the hiding.
    void StopImmediately();

    void hideText();
    void GenerateFilpCoin();
    void animateLight();
    // The coins after 0.8 s; nothing calls it.
    void showCoin();

protected:
    void onDestroy() override;

private:
    engine::Routine jumpMoneyText(std::int64_t start, std::int64_t delta, std::int64_t left,
                                  std::int64_t step);
    engine::Routine setFireWork(float delayTime);
    engine::Routine distroy(engine::Ref<engine::Node> coin);
    engine::Routine delayedCoins();
    engine::Routine shrinkAway();
    void writeScore(std::int64_t value);
    void raiseAfterShow();
    void switchSound(bool on);

    std::int64_t score = 0;
    std::int32_t coinCount = 0;
    engine::Ref<engine::AudioSource> sound_;
    engine::Ref<engine::Node> rect_;
};

} // namespace toolkit
