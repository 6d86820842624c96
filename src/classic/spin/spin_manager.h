#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <vector>

namespace classic {

class GameHandler;

// The classic machine's spin button. By the machine state, a release spins (`Normal`), stops the
// turning reels or cuts the win display short (during a round, auto spin included); a hold of 0.5 s
// arms auto spin in `Normal` (it starts 0.5 s later, whether the finger is still down or not) and
// stops it during auto spin. In free spins a release always acts as a tap and there is no hold.
//
// Four looks of two sprites each (released, pressed) show what the button does now; the machine
// state's callbacks and the controller switch them.
class SpinManager : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
public:
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Image> spinBtnImg;
    engine::Ref<engine::Node> OutOfMoneyPanel;
    std::vector<engine::SpritePtr> normalSprites;
    std::vector<engine::SpritePtr> PrepareAutoSprites;
    std::vector<engine::SpritePtr> AutoSprites;
    std::vector<engine::SpritePtr> spinSprites;
    // The caption over the button, when it has one, and what it says with each look.
    engine::Ref<engine::Text> spinBtnText;
    std::string normalCaption = "SPIN", prepareAutoCaption = "AUTO", autoCaption = "STOP",
                spinCaption = "SPIN";

    engine::Ref<GameHandler> gameHandler;
    std::vector<engine::SpritePtr> selectSprites;
    bool TouchStateChange = false;
    bool isActivateAuto = false;

    // A tap has already acted in this round while the reels turned, or after settlement began.
    // Every spin start clears both.
    static inline bool tapOnSpin = false;
    static inline bool tapOnAfterSpin = false;

    static constexpr float holdSeconds = 0.5f;
    static constexpr float autoStartSeconds = 0.5f;

    void TouchDown();
    void TouchUp();
    void onPointerDown(const engine::PointerEvent&) override { TouchDown(); }
    void onPointerUp(const engine::PointerEvent&) override { TouchUp(); }

    void ChangeButtonStyleForNormal();
    void ChangeButtonStyleForPrepareAuto();
    void ChangeButtonStyleForAuto();
    void ChangeButtonStyleForSpin();
    void ChangeButtonSyleForEnable();
    void ChangeButtonStyleForDisable();

    // Starts auto spin as a completed long press does, also from `prepareToBonus` (the pick bonus
    // hands back an auto spin it interrupted).
    void ToggleLongPressFromOutside();
    // The delayed end of a long press, and the way auto spin resumes after free spins: it acts
    // only in `Normal`, so a tap or a round that began meanwhile is never given a second bet.
    void LongPressOnNormal();

    void TapOnNormal() { spinSlots(); }
    // A long press while a round runs queues auto spin for the next return to `Normal`.
    void LongPressOnSpinning();
    void SetDelayRepeat();
    void setRepeatTime(int times);
    void DelayToggleLongPressFromOutside();
    void disableForAWhile();
    void resetTimeScale();

protected:
    void onStart() override;

private:
    engine::Routine holdTimer();
    engine::Routine disabledForAWhile();
    void spinSlots();
    void TapOnSpin();
    void TapOnAutoSpin();
    void StopAutoSpin(bool sync);
    void startAutoSpin();
    bool betCovered() const;
    void outOfMoney();
    void SetAppearenceForArray(const std::vector<engine::SpritePtr>& sprites, const std::string& caption);
    void showLook(std::size_t element);

    std::optional<engine::RoutineId> holdTimer_;
};

} // namespace classic
