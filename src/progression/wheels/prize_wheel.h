#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/timing/tween.h"
#include "engine/ui/text.h"
#include "progression/wheels/bonus_xml.h"

#include <vector>

namespace progression {

// The values a prize label shows while it counts up: delta, 2 delta, ..., 30 delta with delta =
// prize / 30, then the prize itself when the division leaves a remainder.
std::vector<int> countUpSteps(int prize);

// The stop angle of a sector: the wheel turns five full turns plus the angle, backwards.
inline constexpr float wheelTurns = 1800;
inline constexpr float spinSeconds = 3;
// The whirr of a turning wheel.
inline constexpr const char* spinSound = "reel_spin_01";

// What both prize wheels share: the weighted draw from the wheel table, the three-second spin that
// stops inside the drawn sector, the payment when it stops, and the prize's count-up. The pay is
// the drawn record's, and so is the stop angle, so the wheel always shows the sector it pays. The
// prize is owed from the draw until the wheel stops, so a quit or a kill while it turns pays it at
// the next launch.
class PrizeWheel : public engine::Component {
public:
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Node> zhuanpan;
    // The burst played as the spin starts.
    engine::Ref<engine::Node> burst;

    float jiaodu = 0;
    std::vector<float> mArea;
    engine::Tween mNowTween;
    AwardsData selectData;

    // The spin button.
    void comfirmOk();
    void RotationZhuanpan(float radius);
    // The spin's end: pays the drawn prize.
    void DesTween();

protected:
    // False refuses a spin (a wheel already spun).
    virtual bool takeSpin() = 0;
    // The name under which the drawn prize is owed until it is paid.
    virtual const char* owedRound() const = 0;
    virtual void afterSpinStarts() {}
    virtual void afterPaid() {}
    virtual float finalPause() const = 0;
    virtual void endStep() = 0;

    void loadTable();

private:
    engine::Routine jumpMoneyText(int start, int delta, int left);
};

} // namespace progression
