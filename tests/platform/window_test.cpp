/*
 * Tests the SDL window: opening it, fitting a viewport of fixed shape into it, and turning SDL
 * events into the engine's input events. Most input is fed as hand-made SDL events straight into
 * translate(), and one quit goes through SDL's real queue and poll(). Pointer positions are
 * measured upwards from the viewport's bottom edge, whereas SDL counts down from the window's top.
 * Pressed buttons and finger ids are remembered between events, so the order of the calls in the
 * translation test matters.
 */
#include "platform/window.h"

#include "engine/core/log.h"
#include "engine/render/render_target.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::InputEvent;

// Starts from an empty list on each call, so the result holds just what this one event produced,
// which may be nothing.
std::vector<InputEvent> feed(platform::Window& window, const SDL_Event& event) {
    std::vector<InputEvent> out;
    window.translate(&event, out);
    return out;
}

TEST(Window, FailsClearlyWithoutADisplay) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    auto window = platform::Window::open({.hidden = true}, error);
    EXPECT_FALSE(window);
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    // The environment belongs to the whole process, so it is put back for later tests; a variable
    // that was not set is removed again, not left empty.
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

TEST(Window, OpensOffscreenWithALetterboxedViewport) {
    std::string error;
    auto window = platform::Window::open(
        {.width = 1000, .height = 720, .designAspect = 16.f / 9, .hidden = true}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->drawableWidth(), 1000);
    // 1000 / (16/9) is 562.5, rounded to 563. The 157 rows left over are split with 78 below and
    // 79 above.
    EXPECT_EQ(window->viewport(), (engine::render::Viewport{0, 78, 1000, 563}));

    // The context draws: the bars stay black around the viewport.
    auto renderer = engine::render::Renderer::create();
    ASSERT_TRUE(renderer);
    renderer->beginFrame(0, 1000, 720, window->viewport(), engine::Color(0, 0, 1));
    renderer->endFrame();
    // The viewport ends at 78 + 563 = 641, so row 700 lies in the bar and row 360 inside.
    // pixels[2] is blue, the clear colour: 0 in the bar, 255 in the viewport.
    const auto top = engine::render::readFramebuffer(0, 500, 700, 1, 1);
    const auto middle = engine::render::readFramebuffer(0, 500, 360, 1, 1);
    EXPECT_EQ(top.pixels[2], 0);
    EXPECT_EQ(middle.pixels[2], 255);
    window->present();
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST(Window, TranslatesPointersKeysAndQuit) {
    std::string error;
    auto window = platform::Window::open(
        {.width = 1000, .height = 720, .designAspect = 16.f / 9, .hidden = true}, error);
    ASSERT_TRUE(window) << error;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 500;
    e.button.y = 100; // from the window's top
    auto out = feed(*window, e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(out[0].pointer, 0);
    EXPECT_TRUE(out[0].pressed);
    // y up from the viewport's bottom edge, which is 78 px above the window's.
    EXPECT_FLOAT_EQ(out[0].position.x, 500);
    EXPECT_FLOAT_EQ(out[0].position.y, 720 - 100 - 78);
    EXPECT_NEAR(out[0].normalized.x, 0.5f, 1e-6);
    // 720 - 100 - 78 is 542, and divided by the viewport's height that is about 0.96.
    EXPECT_NEAR(out[0].normalized.y, 542.f / 563, 1e-6);

    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    // 720 - 10 - 78 is 632, about 1.12 viewport heights: positions in the bars are reported, not
    // clamped. The event carries no button state, so pressed comes from the earlier click.
    e.motion.y = 10;
    out = feed(*window, e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::PointerMove);
    EXPECT_TRUE(out[0].pressed);       // still held
    EXPECT_GT(out[0].normalized.y, 1); // above the viewport, in the bar

    // Clicks that SDL makes up from touches are not reported twice.
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    EXPECT_TRUE(feed(*window, e).empty());

    // Two fingers get their own small ids; a lifted finger's id is reused.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event t{};
        t.type = type;
        t.tfinger.fingerId = id;
        t.tfinger.x = x;
        t.tfinger.y = y;
        return feed(*window, t);
    };
    // 0 is the mouse, so fingers count from 1, whatever ids SDL gives them.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f)[0].pointer, 1);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f)[0].pointer, 2);
    const auto lifted = finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    EXPECT_EQ(lifted[0].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(lifted[0].pointer, 1);
    // SDL gives touch positions as fractions of the window, so 0.25 of 1000 is 250.
    EXPECT_FLOAT_EQ(lifted[0].position.x, 250);
    // Finger 42 is still down and keeps 2, so the new one gets the 1 that was freed.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)[0].pointer, 1);
    EXPECT_TRUE(finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f).empty()); // never went down

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_EQ(feed(*window, e).at(0).type, InputEvent::Type::Back);
    // Repeats from a key held down are dropped, so one press gives one Back.
    e.key.repeat = 1;
    EXPECT_TRUE(feed(*window, e).empty());
    e.key.repeat = 0;
    e.key.keysym.sym = SDLK_a;
    EXPECT_TRUE(feed(*window, e).empty());

    e = {};
    e.type = SDL_QUIT;
    EXPECT_EQ(feed(*window, e).at(0).type, InputEvent::Type::Quit);

    // Closing the window through SDL's own queue also ends in a quit request.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    bool sawQuit = false;
    // Opening the window may have queued other events, so the quit is looked for among all that
    // poll() returns.
    for (const InputEvent& event : window->poll())
        sawQuit = sawQuit || event.type == InputEvent::Type::Quit;
    EXPECT_TRUE(sawQuit);
}

} // namespace
