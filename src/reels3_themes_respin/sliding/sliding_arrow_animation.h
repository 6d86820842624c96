#pragma once

#include "reels3_themes_respin/sliding/sliding_animation.h"

#include "engine/scene/node.h"

#include <array>
#include <string>

namespace reels3::sliding {

// The wild slides' rolls: an arrow on the reel shows the direction of each roll, and after a down
// roll the tile above the centre shows the reel's next real symbol. The arrows are instances of the
// theme's arrow template in the three reel animation nodes
// "Canvas/slotMachineObject/LineContainerAnimationPanel/line1".."line3", three pointing down, then
// three turned to point up; a roll restarts its arrow, which plays and fades out by itself.
class SlidingArrowAnimation : public SlidingAnimation {
public:
    static constexpr const char* animationRectPath =
        "Canvas/slotMachineObject/LineContainerAnimationPanel/line";

    std::array<engine::Ref<engine::Node>, 3> animationRect;
    std::array<engine::Ref<engine::Node>, 3> SlidingArrowDown;
    std::array<engine::Ref<engine::Node>, 3> SlidingArrowUp;

    void Init() override;
    void InitAnimationRect();
    void InitSlidingArrow();
    void upArrowAnimationAtIdx(int reel);
    void downArrowAnimationAtIdx(int reel);

protected:
    virtual std::string arrowTemplatePath() const = 0;
    void rollStarts(int reel, SlideMove move) override;
    bool refillsTopAfterDown() const override { return true; }
    // Makes an instance of a template at the centre of a reel's animation node, inactive.
    engine::Ref<engine::Node> placeAtReel(std::string_view templatePath, int reel);

private:
    static void restart(const engine::Ref<engine::Node>& arrow);
};

} // namespace reels3::sliding
