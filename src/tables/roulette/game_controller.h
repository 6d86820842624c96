#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tables/common/table_controller.h"
#include "tables/roulette/bet_info.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tables {

class MaskController;
class MoveTrigger;

// The roulette table, on the scene node "GameController".
//
// It keeps the bets of the chips on the board (`AllTriggers` with their `AllBetList`), takes the
// total stake when a spin is accepted, pays every bet once the ball has stopped, and then finishes
// the spin: coins, experience, an interstitial on every fifth spin of the shared counter, and the
// chips carried away or stacked up with their wins. The last spin's bets stay copied
// (`AllBetListCopy`) for a repeat.
//
// Touch (`canTouchUI`) is one switch for the whole table. It is off from an accepted spin until the
// spin has finished and the wheel is hidden, during the 0.7 s of a clean or a repeat, while a message
// panel is up and while a page is shown; nothing turns it on before all of them are over. Spin and
// clean-or-repeat do nothing in those times either, so a stake is taken once and paid bets stay put.
class GameController : public TableController<GameController> {
public:
    // ---- scene references ----
    engine::Ref<MaskController> maskController;
    // The chip layer: its origin is the grid's lower-left corner, and every chip is its child.
    engine::Ref<engine::Node> MoveTriggerRect;
    engine::Ref<engine::Node> zhuanpan;
    engine::Ref<engine::Node> NotBetMessagePanel, OutOfMoneyMessagePanel;
    engine::Ref<engine::Node> ResultAnimatePanel;
    engine::Ref<engine::Node> normalNumberWinLight;
    std::array<engine::Ref<engine::Graphic>, 3> allWinLight;
    std::string triggleTemplate, animateTemplate, winMoneyDisplayTemplate;
    engine::Vec2 FailPoint{360, 500};
    engine::Vec2 WinPoint{0, -485};

    // ---- state ----
    int result = -1;
    std::vector<std::shared_ptr<BetInfo>> AllBetList, AllBetListCopy;
    std::vector<engine::Ref<engine::Node>> AllTriggersToBeRemove;
    std::vector<engine::Ref<engine::Node>> lostTriggers, winTriggers, animateTemplatesList;
    std::vector<std::int64_t> winMoneyDisplayList;
    engine::Ref<engine::Graphic> selectImage;

    // A held chip follows the pointer this far above the finger, in chip-layer units.
    static constexpr float fingerLift = 100;
    // A room whose smallest chip is above this counts its spins toward the high-stakes task.
    static constexpr std::int64_t highStakesChip = 10;

    // ---- play ----
    void spin();
    void CleanOrRepeat();
    void AddTrigger(engine::Ref<engine::Node> go, MoveTrigger& mt);
    void RemoveTrigger(engine::Ref<engine::Node> go, MoveTrigger& mt);
    int Result() const { return result; }
    // Called by the wheel when it draws the pocket at the spin: the return the bets on the board get
    // from it is owed from now until `Restart` pays it.
    void pocketDrawn(int drawn);
    // What the bets on the board return when `drawn` comes, stakes included.
    std::int64_t returnOn(int drawn) const;
    // Set by the wheel when the ball stops: works out every bet's return; no coins move yet.
    void Result(int drawn);
    // Called by the wheel when its animation has ended and it is hidden: pays and finishes the spin.
    void Restart();

    // Empties the bet list, leaving the chips and the total alone. Nothing of the table calls it.
    void cleanBet();
    // A win stack of its own on the last result's cell, cleared like the end-of-spin stacks. Nothing
    // of the table runs it; the end of a spin stacks every winning chip instead.
    engine::Routine AnimateWinResult();

    void dismissNode(engine::Ref<engine::Node> go);
    void openStore(engine::Ref<engine::Node> go);
    void watchVideo(engine::Ref<engine::Node> go);
    bool spinRunning() const { return touch_.round; }
    bool boardSettling() const { return touch_.settling > 0; }

    // A chip from the template on the chip layer at a layer point, worth `value`, held by the
    // pointer or not.
    engine::Ref<MoveTrigger> makeChip(engine::Vec2 at, std::int64_t value, engine::SpritePtr face, bool held);
    // The pointer's point on the chip layer.
    bool pointerOnLayer(engine::Vec2 screenPoint, engine::Vec2& layerPoint) const;

protected:
    void onStart() override;
    std::string betLabel(std::int64_t value) const override;
    std::string winLabel(std::int64_t value) const override;
    bool viewOpen() const override;
    void boardCleaned() override;

private:
    engine::Routine finishAfterAd();
    engine::Routine clearWinAnimation();
    void finishSpin();
    void cleanTable();
    void repeatBets();
    void showWinLight();
    void animateLostChips();
    void animateWinChips();
    // Fifteen chip images falling from above the board onto `at`, one on another, the first after
    // `firstDelay` seconds; they join `animateTemplatesList`.
    void dropStack(engine::Vec2 at, engine::SpritePtr face, float firstDelay);
    static constexpr int stackChips = 15;
    static constexpr float stackDropHeight = 665;

    // Counted once the stake is taken and until the spin has finished.
    std::int64_t spinStake_ = 0;
};

} // namespace tables
