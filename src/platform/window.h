#pragma once

#include "engine/render/image.h"
#include "engine/render/input_event.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WindowOptions {
    std::string title = "Merovanta Slots";
    // Window size in screen units (not pixels: on a HiDPI screen the drawable is larger).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    // The shape the game is designed for, width / height. The viewport keeps it and the rest of the
    // window becomes black bars. 0 takes the shape of the initial size.
    float designAspect = 0;
    // Straight-alpha RGBA picture for the title bar and task switcher; empty for none.
    engine::render::Image icon{};
    // Wait for the display's refresh when presenting.
    bool vsync = true;
    // Create the window hidden (tests, the headless driver, screenshots).
    bool hidden = false;
};

// The game's one window and its OpenGL ES 3 context. With SDL_VIDEODRIVER=offscreen it runs with no
// display at all, which is how tests and the headless driver draw.
//
//     std::string error;
//     auto window = platform::Window::open(options, error);
//     if (!window) { engine::Log::error("{}", error); return 1; }
//     while (running) {
//         for (const engine::InputEvent& e : window->poll()) ...
//         renderer->beginFrame(0, window->drawableWidth(), window->drawableHeight(), window->viewport());
//         ...
//         window->present();
//     }
class Window {
public:
    // Opens the window and makes its context current. On failure returns null and says why in
    // `error` (no display, no OpenGL ES 3).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Everything that happened since the last call, translated. Closing the window gives Quit.
    const std::vector<engine::InputEvent>& poll();
    void present();

    // Drawable size in pixels (larger than the window size on a HiDPI screen).
    int drawableWidth() const;
    int drawableHeight() const;
    // Window size in screen units.
    int width() const;
    int height() const;
    // The letterboxed area the game draws in, in drawable pixels.
    engine::render::Viewport viewport() const;
    float designAspect() const { return aspect_; }

    void setFullscreen(bool on);
    bool fullscreen() const;
    void setTitle(const std::string& title);

    // Translates one SDL event (passed as SDL_Event*) into zero or more input events; the window
    // uses it for poll(), tests feed it synthetic events.
    void translate(const void* sdlEvent, std::vector<engine::InputEvent>& out);

private:
    Window() = default;
    engine::InputEvent pointerAt(engine::InputEvent::Type type, int pointer, bool pressed, float pixelX,
                                 float pixelY) const;
    int fingerSlot(long long finger, bool create);

    void* window_ = nullptr;
    void* context_ = nullptr;
    float aspect_ = 16.f / 9.f;
    bool mouseHeld_ = false;
    std::vector<long long> fingers_;
    std::vector<engine::InputEvent> events_;
};

} // namespace platform
