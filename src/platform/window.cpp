/*
 * Wraps one SDL window and its GL context, and turns SDL events into the engine's input events.
 * open builds both and leaves the context current; poll drains SDL's queue through translate,
 * which uses pointerAt for positions and fingerSlot for touch ids. Three coordinate spaces meet
 * here: window units for the mouse, fractions of the window for fingers, and drawable pixels for
 * the viewport. Pointer events leave in viewport pixels with y pointing up.
 */
#include "platform/window.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

using engine::InputEvent;

SDL_Window* sdl(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Starts video and loads the GL driver once for the whole process and keeps both: SDL would
// otherwise unload the driver with the last window, which makes reopening slow and leaves the
// driver's memory looking leaked to the leak checker. A failed start is retried on the next call.
bool videoReady() {
    static bool ready = false;
    if (ready) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        // Undoes the start above, so that a retry begins from a clean state and SDL's count of
        // subsystem starts stays balanced.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    ready = true;
    return true;
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // A click should not also arrive as a touch, nor a touch as a click: each is reported once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keeps a full-screen window up when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!videoReady()) {
        error = fmt::format("Cannot open a display ({}). Set SDL_VIDEODRIVER=offscreen to run without one.",
                            SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // At least 1 each way, which also keeps the aspect division below away from zero.
    const int width = std::max(options.width, 1), height = std::max(options.height, 1);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = fmt::format("Cannot create the game window: {}", SDL_GetError());
        return nullptr;
    }
    // Handed over at once: from here on an early return destroys w, and its destructor releases
    // the window and any context.
    w->window_ = window;
    w->aspect_ = options.designAspect > 0 ? options.designAspect : float(width) / float(height);
    w->context_ = SDL_GL_CreateContext(window);
    if (!w->context_) {
        error = fmt::format("This system offers no OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    // Getting a context does not prove its version, so the driver is asked before anything draws
    // with it.
    if (!engine::render::gl::contextIsGles3()) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error =
            fmt::format("The game needs OpenGL ES 3.0; this system offers {}", version ? version : "none");
        return nullptr;
    }
    // The swap interval belongs to the current context, so this has to follow the context's
    // creation.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    if (!options.icon.empty()) {
        const auto& icon = options.icon;
        // The surface borrows the icon's pixels without copying them, with rows of width * 4
        // bytes; freeing it leaves the pixels alone. The cast is needed because SDL takes a
        // non-const pointer.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                               icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            SDL_SetWindowIcon(window, surface);
            SDL_FreeSurface(surface);
        }
    }
    return w;
}

// The context goes before the window it was made for. Either may be null when open gave up
// halfway.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(sdl(window_));
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
    return h;
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl(window_), &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl(window_), &w, &h);
    return h;
}

// Worked out afresh from the current drawable size, so a resize leaves no stale viewport behind.
engine::render::Viewport Window::viewport() const {
    return engine::render::letterbox(drawableWidth(), drawableHeight(), aspect_);
}

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(sdl(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::Log::warning("Cannot switch full screen {}: {}", on ? "on" : "off", SDL_GetError());
}

bool Window::fullscreen() const {
    // The desktop form of full screen contains this bit too, so the test holds for both forms.
    return (SDL_GetWindowFlags(sdl(window_)) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(sdl(window_), title.c_str());
}

void Window::present() {
    SDL_GL_SwapWindow(sdl(window_));
}

// The result refers to a member that the next call clears; copy events that must live longer.
const std::vector<InputEvent>& Window::poll() {
    events_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        translate(&e, events_);
    return events_;
}

// Takes drawable pixels counted from the top left and gives a position from the viewport's bottom
// left. With a 1000x1000 drawable and a 1000x500 viewport at (0, 250), pixel (500, 400) becomes
// (500, 350), normalized (0.5, 0.7). A point in the black bars falls outside 0..1 and is not
// clamped.
InputEvent Window::pointerAt(InputEvent::Type type, int pointer, bool pressed, float pixelX,
                             float pixelY) const {
    const engine::render::Viewport vp = viewport();
    InputEvent event;
    event.type = type;
    event.pointer = pointer;
    event.pressed = pressed;
    event.position = {pixelX - float(vp.x), float(drawableHeight()) - pixelY - float(vp.y)};
    event.normalized = {event.position.x / float(std::max(vp.width, 1)),
                        event.position.y / float(std::max(vp.height, 1))};
    event.size = {float(vp.width), float(vp.height)};
    return event;
}

// Gives a finger a small id from 1 up, because 0 is the mouse. An entry of -1 marks a free slot.
// Fingers 7 and 9 get 1 and 2; once 7 lifts, a new finger 12 gets 1 while 9 keeps 2. An unknown
// finger without create gives -1.
int Window::fingerSlot(long long finger, bool create) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it != fingers_.end()) return int(it - fingers_.begin()) + 1;
    if (!create) return -1;
    // Reuse the first free slot so ids stay small.
    auto freeSlot = std::find(fingers_.begin(), fingers_.end(), -1);
    if (freeSlot != fingers_.end()) {
        *freeSlot = finger;
        return int(freeSlot - fingers_.begin()) + 1;
    }
    fingers_.push_back(finger);
    return int(fingers_.size());
}

void Window::translate(const void* sdlEvent, std::vector<InputEvent>& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // Mouse positions come in window units; the viewport is in drawable pixels.
    const float toPixelsX = float(drawableWidth()) / float(std::max(width(), 1));
    // A 1280x720 window with a 2560x1440 drawable gives a factor of 2, so a click at (100, 50) is
    // pixel (200, 100).
    const float toPixelsY = float(drawableHeight()) / float(std::max(height(), 1));
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.push_back({.type = InputEvent::Type::Quit});
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        out.push_back({.type = InputEvent::Type::Pause});
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        out.push_back({.type = InputEvent::Type::Resume});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            InputEvent r{.type = InputEvent::Type::Resize};
            // Carries the whole drawable, unlike pointer events, whose size is the viewport's.
            r.size = {float(drawableWidth()), float(drawableHeight())};
            out.push_back(r);
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            out.push_back({.type = InputEvent::Type::Pause});
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
            out.push_back({.type = InputEvent::Type::Resume});
        }
        break;
    case SDL_KEYDOWN:
        // Repeats are dropped, so holding the key gives a single Back.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            out.push_back({.type = InputEvent::Type::Back});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events made from touches are skipped because the finger cases report those
        // touches.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Remembered so that later motion events can tell a drag from a hover.
        mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
        out.push_back(pointerAt(mouseHeld_ ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, 0,
                                mouseHeld_, float(e.button.x) * toPixelsX, float(e.button.y) * toPixelsY));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(pointerAt(InputEvent::Type::PointerMove, 0, mouseHeld_, float(e.motion.x) * toPixelsX,
                                float(e.motion.y) * toPixelsY));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const bool down = e.type == SDL_FINGERDOWN;
        // Only a touch going down may claim a slot; a move or lift of an unknown finger is
        // dropped.
        const int slot = fingerSlot(e.tfinger.fingerId, down);
        if (slot < 0) break;
        const auto type = down                     ? InputEvent::Type::PointerDown
                          : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                   : InputEvent::Type::PointerMove;
        // Finger coordinates are fractions of the window, so they scale by the drawable size
        // directly and not by the mouse factors.
        out.push_back(pointerAt(type, slot, e.type != SDL_FINGERUP, e.tfinger.x * float(drawableWidth()),
                                e.tfinger.y * float(drawableHeight())));
        // Freed only after the PointerUp was built with this id; the next finger down may then
        // take the slot.
        if (e.type == SDL_FINGERUP) fingers_[std::size_t(slot - 1)] = -1;
        break;
    }
    default:
        break;
    }
}

} // namespace platform
