#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace classic {

// The congratulation board of a winning classic spin (one template per win level 1 to 4). Big-win
// boards roll the won amount and have a collect button that ends the popup early.
class SlotResultBoard : public engine::Component {
public:
    engine::Ref<engine::Image> CongratulationImage;
    std::vector<engine::SpritePtr> Images;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Text> HaveMoneyText;
    bool animationOn = false;
    // Run once by the collect button, then cleared.
    std::function<void()> DidClickCollect;

    // Shows one of `Images`, chosen at random.
    void SetRandomImage();
    // The collect button.
    void click();
    // Rolls `MoneyText` from 0 up to `money` over `seconds`.
    void rollMoney(std::int64_t money, float seconds);
    bool hasRollingNumber() const { return bool(MoneyText); }

private:
    engine::Routine rolling(std::int64_t money, float seconds);

    std::optional<engine::RoutineId> roll_;
};

} // namespace classic
