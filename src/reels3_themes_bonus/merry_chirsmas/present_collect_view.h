#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/tween_curve.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <string>

namespace reels3::merry_chirsmas {

// The gift collector of MerryChirsmas, on the template "fire_cannon/Prefabs/Chirstmas/giftBox"
// placed over the reels. It counts the gifts that came to rest in the centre row, separately for
// each bet index (stored under "CurrentgiftBoxNumber" + the index), and shows the count as a bar
// that fills an eighth per gift. Gifts fly from their cells into it; when the count at the current
// bet reaches the trigger number it rings its bell and opens the gift-box wheel, and the settle's
// continuation waits for the wheel's celebration.
//
// The count a spin's centre gifts bring is stored as soon as the window they rest on is scored, in
// the step that credits the spin, and the bar follows when they land: a game closed or killed before
// then keeps them, and a full count starts the bonus at the next settle at that bet. The remainder
// is stored as soon as the bonus's win is decided and owed, so leaving in between can never award
// the bonus twice.
class presentCollectView : public engine::Component {
public:
    static constexpr const char* storedCountKey = "CurrentgiftBoxNumber";
    static constexpr float triggerDelay = 2.9f;

    engine::Ref<engine::AudioSource> triggerBonusAudio;
    engine::Ref<engine::Node> BoxMovePanel;
    engine::Ref<engine::Image> giftCollectProgress;
    int giftBoxNumberToTriggerBonus = 8;
    engine::Ref<engine::Node> smallBell;
    engine::Vec3 destnation{454, -131, 0};
    int totalMoveBox = 0;
    int currentMovedBox = 0;
    std::function<void()> BoxMoveFinishAction;
    engine::AnimationCurve curve = engine::AnimationCurve::easeInOut();

    // The collector of the running scene, or empty.
    static engine::Ref<presentCollectView> Instance();

    int currentGiftBox() const { return currentGiftBox_; }
    // Shows and stores the count of the current bet; at or above the trigger number, starts the bonus.
    void currentGiftBox(int value);

    void updateView(int value);
    void InitCurrentGiftBox();
    void changeCurrentGiftBoxNumberWhenBetIdxchange(int newbet);
    void UpdateFinishAction(std::function<void()> complete);
    void UpdateTotalMoveObject(int total);
    // Moves a gift into the flight layer, keeping its place on screen (a Santa covers its cell).
    void TransformGift(engine::Ref<engine::Node> gift);
    // Moves a gift into the flight layer and flies it into the collector.
    void MoveGameobject(engine::Ref<engine::Node> gift);
    void MoveBox(engine::Ref<engine::Image> box);
    // Hands the pending continuation, then the reset to the remainder, to the bonus game's end.
    void SetBonusGameFinishAction();
    void TriggerBonusGame();
    void playTriggerBonusAudio();
    void resetProcessView();
    // Stores the count the gifts resting in the centre will bring at the current bet, before they fly.
    void storeArriving(int gifts);
    // Stores the count left after the bonus at the current bet; the bar follows in `resetProcessView`.
    void storeRemainder();

    // The stored count of a bet index.
    static int storedCount(int betIndex);
    static std::string keyFor(int betIndex);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    static inline engine::Ref<presentCollectView> mIns;
    static int currentBetIndex();
    void land();
    void handOverToBonus();
    int currentGiftBox_ = 0;
    engine::Tween fillTween_;
};

} // namespace reels3::merry_chirsmas
