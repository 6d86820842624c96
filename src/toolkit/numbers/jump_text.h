#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace toolkit {

// A label that rolls to a coin amount by the wall clock: the classic win popup, the jackpot banner.
//
// The roll writes grouped digits ("1,234,567") every 0.05 s of scaled time, placed where the wall
// clock says the roll should be after `duration` seconds, and ends exactly on the target. While the
// scene is paused the pauses do not end, so the label stands still and then jumps ahead. A roll asked
// for while the component is inactive starts when it is next enabled.
//
//   label->owner().add<JumpText>()->Jump(win, 1.5f);
class JumpText : public engine::Component {
public:
    // The label written; the one on its own node unless set.
    engine::Ref<engine::Text> textComp;
    std::int64_t endValue = 0;
    // End minus start of the last roll.
    std::int64_t increasemental = 0;
    std::int64_t currentValue = 0;
    float duration = 2;
    // A roll was asked for while the component was inactive.
    bool jumpOnEnable = false;
    // Runs after every write with the value and the text written.
    std::function<void(std::int64_t, const std::string&)> onValueUpdate;

    // Rolls from `start` to `end`, or writes `end` at once without `anima`.
    void Jump(std::int64_t start, std::int64_t end, bool anima);
    // Rolls from the value shown, in `duration` seconds (0: at once).
    void Jump(std::int64_t end, float duration);
    void Jump(std::int64_t end, bool anima);
    void Jump(std::int64_t start, std::int64_t end, float duration);

    void SetToEndValue();
    void NotifyListener();

protected:
    void onAwake() override;
    void onEnable() override;

private:
    engine::Routine _Jump();
    // A roll in even steps of at least one unit, 16 a second; nothing starts it.
    engine::Routine _Jump1();
    void write();

    engine::RoutineId rolling_{};
};

} // namespace toolkit
