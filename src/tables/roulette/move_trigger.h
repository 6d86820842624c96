#pragma once

#include "engine/scene/component.h"
#include "engine/scene/physics.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tables/roulette/bet_info.h"

#include <cstdint>
#include <memory>

namespace tables {

class BetAreaCollider;

// A chip on the roulette board. Its small circle collider finds the bet area beneath it; the area
// it touches sets the numbers it covers, and its first contact after being off the board asks the
// table to take it into play.
//
// A new chip is held at once and follows the pointer 100 units above the finger. Released over an
// area it stays and flashes its value; released anywhere else it is gone. A chip lying on the board
// can be picked up again within 25 units. The chip reads the pointer itself every frame.
class MoveTrigger : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<engine::CircleCollider> cc2d;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Text> choumaText;
    std::shared_ptr<BetInfo> betInfo = std::make_shared<BetInfo>();

    bool TouchByUser = true;
    bool DidAddIntoGame = false;
    bool didOutAera = true;
    bool markAsNotRemove = false;
    bool beenTouch = true;
    // The radius the grid rule works with: half the chip's height.
    float r = 15;

    std::int64_t ThisBet() const { return betInfo->betMoney; }
    void ThisBet(std::int64_t value);
    const engine::SpritePtr& betImage() const { return betInfo->betImage; }
    void betImage(engine::SpritePtr face);

    void showGraphic();
    // Takes a saved bet and flies from where it is to that bet's place; it counts nowhere on the way
    // and asks for play when it lands.
    void flyInWith(std::shared_ptr<BetInfo> bet);
    // Refused by the table: flies to the tray and is destroyed there.
    void sendBack(float seconds);
    // Leaves its area for good (cleaned, lost or won): detection and pointer handling stop.
    void leaveBoard();
    bool leaving() const { return leaving_; }

    void onTriggerEnter(engine::Ref<engine::Collider> other) override;
    void onTriggerStay(engine::Ref<engine::Collider> other) override;
    void onTriggerExit(engine::Ref<engine::Collider> other) override;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void contact(BetAreaCollider& area);
    void release();
    // How long the value shows when the chip is set down.
    static constexpr float flashHold = 1;

    bool leaving_ = false;
    bool flying_ = false;
};

} // namespace tables
