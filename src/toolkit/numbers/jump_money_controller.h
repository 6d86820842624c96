#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace toolkit {

// The scene's shared coin roller: the classic machine, its free-spin summary and the multiplier
// wheel board roll their own labels through the one component on the node "JumpMoneyController".
//
// A roll runs from `startMoney` to `targetMoney` in at most `fps` steps, writing the label at once
// and then after every wait of `deltaTime` seconds of scaled time (0: one frame). A roll of D units
// with D <= fps steps one unit at a time; a longer one takes fps even steps and adds what they leave
// over after one more wait. A roll given no steps at all (fps 0) writes the target after one wait. A
// target at or below the start writes nothing. Only one roll runs: a new one stops the last where it
// stood, and the Stop operations end it on its target.
//
//   JumpMoneyController::Instance()->JumpLongMoneyForFormatText(0, win, winLabel, 30, 0.02f);
class JumpMoneyController : public engine::Component {
public:
    // The component on the node named "JumpMoneyController" of the running scene; empty when the
    // scene has none. Looked up again once the one found is destroyed.
    static engine::Ref<JumpMoneyController> Instance();

    // End value of the running 32-bit roll (0 while a 64-bit roll runs), and of the 64-bit one.
    std::int32_t currentEndValue = 0;
    std::int64_t longCurrentEndValue = 0;
    engine::Ref<engine::Text> currentText;

    // Plain digits, 32-bit.
    void JumperMoneyForText(std::int32_t startMoney, std::int32_t targetMoney,
                            engine::Ref<engine::Text> targetText, std::int32_t fps, float deltaTime);
    // Grouped digits ("1,234,567"), 32-bit.
    void JumperMoneyForFormatText(std::int32_t startMoney, std::int32_t targetMoney,
                                  engine::Ref<engine::Text> targetText, std::int32_t fps, float deltaTime);
    // Plain digits, 64-bit.
    void JumperLongMoneyForText(std::int64_t startMoney, std::int64_t targetMoney,
                                engine::Ref<engine::Text> targetText, std::int32_t fps, float deltaTime);
    // Grouped digits, 64-bit.
    void JumpLongMoneyForFormatText(std::int64_t startMoney, std::int64_t targetMoney,
                                    engine::Ref<engine::Text> targetText, std::int32_t fps, float deltaTime);

    // Stop the running roll and write its end value, plain or grouped.
    void StopJumperMoneyForText();
    void StopJumperMoneyForFormatText();

protected:
    void onDestroy() override;

private:
    enum class Form { Plain, Grouped };
    void startRoll(std::int64_t start, std::int64_t target, engine::Ref<engine::Text> label, std::int32_t fps,
                   float deltaTime, Form form);
    void stopRoll(Form form);
    engine::Routine jumpMoneyText(std::int64_t start, std::int64_t stepSize, std::int64_t left,
                                  std::int64_t steps, engine::Ref<engine::Text> label, float wait, Form form);

    engine::RoutineId rolling_{};
};

} // namespace toolkit
