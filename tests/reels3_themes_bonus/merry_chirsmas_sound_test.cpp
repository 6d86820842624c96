#include "frame/game_test.h"
#include "reels3/gui_slot_machine.h"
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"

#include <gtest/gtest.h>

namespace reels3::merry_chirsmas {
namespace {

class MerryChirsmasSound : public testsupport::GameTest {};

// The machine plays one of its own rolls once per spin, so each must last until the third reel stops.
TEST_F(MerryChirsmasSound, EachOfItsRollsLastsUntilTheThirdReelStops) {
    auto sounds = world.createRoot("Sounds")->add<ChirstmasSceneSoundManager>();
    const auto clips = sounds->newClipForReelSpin();
    ASSERT_EQ(clips.size(), 4u);
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), GUISlotMachine::lineSpinDuration.back() + 0.1);
    }
}

} // namespace
} // namespace reels3::merry_chirsmas
