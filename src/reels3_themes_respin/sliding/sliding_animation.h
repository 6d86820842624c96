#pragma once

#include "reels3/scene_view_appearence.h"
#include "reels3_themes_respin/sliding/sliding_rules.h"

#include <functional>
#include <vector>

namespace reels3::sliding {

// The rolls of a slide and the count of finished reels that resumes the settle. A slide starts a
// one-symbol roll on every sliding reel at once and counts every other reel at once; when all
// `TargetSpinLineNumber` reels count, the count returns to 0 and the waiting continuations run, once.
//
// A roll overshoots by 30 units in 0.25 s and settles in 0.15 s. Rolling down brings the top cell to
// the centre: the pictures then move one tile down and the reel goes back to its resting offset.
// Rolling up brings the bottom cell to the centre and changes no picture. Themes add what a roll
// shows or plays as it starts (`rollStarts`).
class SlidingAnimation : public GUIAnimationFactory {
public:
    static constexpr float overshoot = 30;
    static constexpr float overshootSeconds = 0.25f;
    static constexpr float settleSeconds = 0.15f;

    int TargetSpinLineNumber = 3;
    // Run once when the count reaches `TargetSpinLineNumber`, then cleared.
    std::vector<std::function<void()>> FinishAction;

    int SpinProcess() const { return spinProcess_; }
    void SpinProcess(int value);
    void addFinishAction(std::function<void()> action) { FinishAction.push_back(std::move(action)); }

    // Starts the rolls of the plan; the continuation runs when every reel has counted.
    void slide(const SlidePlan& plan, std::function<void()> done);
    void RollingOneSymbolDown(int reel, std::function<void()> completion);
    void RollingOneSymbolUp(int reel, std::function<void()> completion);

protected:
    virtual void rollStarts(int /*reel*/, SlideMove /*move*/) {}
    // After a down roll the tile above the centre shows the reel's next real symbol (the one below
    // the centre at a ghost stop) rather than keeping its picture.
    virtual bool refillsTopAfterDown() const { return false; }

private:
    void roll(int reel, SlideMove move, std::function<void()> completion);
    int spinProcess_ = 0;
};

} // namespace reels3::sliding
