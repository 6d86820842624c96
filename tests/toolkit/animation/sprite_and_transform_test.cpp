/*
 * Tests frame animations, image fills and a scale animation on one node with an image. The
 * path-based frame animation is observed through the resource loads it asks for, since no frame
 * images exist and each miss is recorded in order. The array-based one is observed through the
 * names of the sprites it shows. The remaining tests read fill amount, sprite or scale after a set
 * time, so their waits add up from the moment the component starts.
 */
#include "support/engine_fixture.h"

#include "toolkit/animation/animation_image.h"
#include "toolkit/animation/image_fill_amount.h"
#include "toolkit/animation/image_sprite_animation.h"
#include "toolkit/animation/image_sprite_frame_animation.h"
#include "toolkit/animation/transform_animation.h"

#include "engine/assets/resources.h"

#include <string>
#include <vector>

using namespace engine;
using namespace toolkit;
using testsupport::EngineTest;

namespace {

class SpriteAnimations : public EngineTest {
protected:
    Ref<Node> node = world.createRoot("Anim");
    Ref<Image> image = node->add<Image>();

    // The scope closes on return, so changes a caller makes to the returned component come after
    // it but still before the first step.
    Ref<ImageSpriteFrameAnimation> frames(int start, int count, float fps, bool loop) {
        World::BuildScope scope(world);
        auto a = node->add<ImageSpriteFrameAnimation>();
        a->imagePath = "effects/coin";
        a->animationStartIndex = start;
        a->totalFramesCnt = count;
        a->FPS = fps;
        a->loop = loop;
        return a;
    }
    // The frames asked for so far: none is baked, so each load is a recorded miss.
    std::vector<std::string> framesAsked() const {
        // The cast lets this const helper hand the world to resources(); it only reads the
        // recorded misses.
        auto& misses = resources(const_cast<World&>(world)).misses();
        return {misses.begin(), misses.end()};
    }
};

} // namespace

// Start 3 with a count of 10 gives 3 to 12: the count is a number of frames, not the last index.
// At 60 fps they fit well inside half a second.
TEST_F(SpriteAnimations, FramesAreNamedWithTheirNumberInParentheses) {
    frames(3, 10, 60, false)->autoDestroy = false;
    seconds(0.5);
    std::vector<std::string> expected;
    for (int n = 3; n <= 12; ++n)
        expected.push_back("effects/coin(" + std::to_string(n) + ")");
    EXPECT_EQ(framesAsked(), expected);
}

// Frames 0 to 9 are asked for from 0.1 s to about 1.0 s, so the tenth shows only in the reading at
// 1.1 s. The completion comes a frame's time after the last one, then the fade, then the removal
// of the node.
TEST_F(SpriteAnimations, APassThenCompletionFadeAndDestruction) {
    auto anim = frames(0, 10, 10, false);
    int completed = 0;
    anim->completion.add([&] { ++completed; });
    seconds(1.0);
    EXPECT_EQ(framesAsked().size(), 9u); // one frame every 0.1 s, the first 0.1 s after firing
    seconds(0.1);
    EXPECT_EQ(framesAsked().size(), 10u);
    EXPECT_EQ(completed, 0);
    seconds(0.1);
    EXPECT_EQ(completed, 1);
    seconds(0.45); // the 0.5 s fade is over, the node goes 0.05 s later
    EXPECT_FLOAT_EQ(image->alpha(), 0.f);
    EXPECT_TRUE(node);
    seconds(0.1);
    EXPECT_FALSE(node);
}

// Ten frames at 10 fps make a pass of about one second, so 0.5 falls on frame 5, when frames 0 to
// 4 have been asked for. Three seconds cover later passes too, and isDone stays set across them.
TEST_F(SpriteAnimations, AnActionFiresOnceAtItsFrameEvenWhenLooping) {
    auto anim = frames(0, 10, 10, true);
    std::size_t askedWhenFired = 0;
    int fired = 0;
    anim->addAction(AnimationAction(0.5f, [&] {
        ++fired;
        askedWhenFired = framesAsked().size();
    }));
    seconds(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(askedWhenFired, 5u); // just before frame 5 shows
    EXPECT_TRUE(anim->actions[0].isDone);
}

TEST_F(SpriteAnimations, DisablingHoldsThePassAndEnablingGoesOn) {
    auto anim = frames(0, 10, 10, false);
    // With these left on, the end of the pass would fade the image and remove the node.
    anim->autoDestroy = false;
    anim->fadeOut = false;
    seconds(0.45);
    anim->setEnabled(false);
    int held = anim->cur;
    seconds(1);
    EXPECT_EQ(anim->cur, held);
    anim->setEnabled(true);
    seconds(0.25);
    // 0.25 s at 0.1 s a frame gives two more frames counted from the held one, so enabling does
    // not begin again at frame 0.
    EXPECT_EQ(anim->cur, held + 2);
}

// The first loop runs from the start frame to the end of the array (2, 3), the second covers the
// whole array (0 to 3). The start frame shortens the first loop only.
TEST_F(SpriteAnimations, SpriteArrayPlaysItsLoopsFromTheStartFrame) {
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_shared<render::Sprite>();
        s->name = std::to_string(i);
        sprites.push_back(s);
    }
    // Kept inactive while the fields are set, so that activation starts the animation with them in
    // place.
    node->setActive(false);
    auto anim = node->add<ImageSpriteAnimation>();
    anim->frames = sprites;
    anim->loops = 2;
    anim->startFrame = 2;
    std::vector<std::string> shown;
    bool completed = false;
    anim->onComplete = [&] { completed = true; };
    node->setActive(true);
    for (int i = 0; i < 60 * 2; ++i) {
        steps(1);
        std::string name = image->sprite ? image->sprite->name : "";
        // Checked after every single step so that no frame is missed; a sprite held for several
        // steps is stored once, and the time before the first sprite is skipped.
        if (!name.empty() && (shown.empty() || shown.back() != name)) shown.push_back(name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "0", "1", "2", "3"}));
    EXPECT_TRUE(completed);
}

// The readings fall at 0.3, 0.55, 0.85 and 4.85 s. FillIN lands exactly on 1, while the easing
// fill closes in on 1 and is still below it after about four seconds, so code waiting for it to
// equal 1 could wait long.
TEST_F(SpriteAnimations, FillsGrowToFullOrEaseJustShortOfIt) {
    auto fillNode = node->addChild("fill");
    auto fillImage = fillNode->add<Image>();
    fillImage->type = ImageType::Filled;
    fillNode->add<AnimationImage>()->type = AnimationImage::AnimationType::FillIN;

    auto easeNode = node->addChild("ease");
    auto easeImage = easeNode->add<Image>();
    easeImage->setFillAmount(0);
    easeNode->add<ImageFillAmount>();

    seconds(0.3);
    EXPECT_GT(fillImage->fillAmount(), 0.3f);
    EXPECT_LT(fillImage->fillAmount(), 1.f);
    seconds(0.25);
    EXPECT_FLOAT_EQ(easeImage->fillAmount(), 0.f); // waits 0.6 s first
    seconds(0.3);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 1.f);
    seconds(4);
    EXPECT_LT(easeImage->fillAmount(), 1.f);
    EXPECT_GT(easeImage->fillAmount(), 0.99f);
}

TEST_F(SpriteAnimations, FrameByFrameStandsStillWhenSwitchedOff) {
    auto a = node->add<AnimationImage>();
    // One sprite is supplied so that a running animation would have something to show; an empty
    // list would let the test pass for the wrong reason.
    a->allImages = {std::make_shared<render::Sprite>()};
    a->animationOn = false;
    seconds(3);
    EXPECT_FALSE(image->sprite);
}

// Half-way from 0.5 to 2 is 1.25. The second activation finds the node at 1.25 and must put it
// back to 0.5 at once, before any step.
TEST_F(SpriteAnimations, TransformAnimationRestartsFromTheRecordedOrigin) {
    node->setLocalScale(0.5f);
    node->setActive(false);
    auto t = node->add<TransformAnimation>();
    t->targetValue = {2, 2, 2};
    t->duration = 1;
    for (int pass = 0; pass < 2; ++pass) {
        node->setActive(true);
        EXPECT_FLOAT_EQ(node->localScale().x, 0.5f);
        seconds(0.5);
        EXPECT_NEAR(node->localScale().x, 1.25f, 0.02f);
        node->setActive(false); // stopped where it is
        EXPECT_NEAR(node->localScale().x, 1.25f, 0.02f);
    }
    // Still 0.5 after two rounds: the origin is not taken again from the 1.25 at which the first
    // round stopped, or the start would creep towards the target.
    EXPECT_FLOAT_EQ(t->origin.x, 0.5f);
}
