#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/physics.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tables/baccarat/bjl_bet_info.h"

#include <cstdint>
#include <memory>

namespace tables {

// A chip on the baccarat table. It counts only while it lies in a bet area that accepted it
// (`didAddToGame`); the areas' trigger contacts put it in and out of play.
//
// A held chip follows the pointer; released in an area that took it, it stays and flashes its value,
// released anywhere else it flies home and is gone. A chip in play can be picked up again within
// 25 units. The chip reads the pointer itself each frame, so it does not take the press from the
// areas beneath it.
class BJLMoveTrigger : public engine::Component {
public:
    std::shared_ptr<BJLBetInfo> betInfo = std::make_shared<BJLBetInfo>();
    engine::Vec2 originPos{0, -520};
    bool didAddToGame = false;
    bool MarkAsMoveToDisappear = false;
    bool beenTouch = true;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::CircleCollider> cc2d;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Text> choumaText;

    std::int64_t ThisBet() const { return betInfo->betMoney; }
    void ThisBet(std::int64_t value);
    const engine::SpritePtr& betImage() const { return betInfo->betImage; }
    void betImage(engine::SpritePtr face);

    // Sends the chip to `originPos`: it leaves its area at once (its bet stays listed) and is
    // destroyed on arrival.
    void disappear(float time);
    // Flashes the chip's light and value.
    void showGraphic();
    // A repeated chip: takes the listed bet and flies to where that bet lay. Its collider stays off
    // until it lands, so it counts nowhere on the way.
    void flyInWith(std::shared_ptr<BJLBetInfo> bet);

    static constexpr float repeatFlightSeconds = 0.5f;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void release();
    // How long the value shows when the chip is set down.
    static constexpr float flashHold = 1.5f;
};

} // namespace tables
