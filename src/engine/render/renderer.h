#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <cstddef>
#include <memory>

namespace engine::render {

// A rectangle of the framebuffer in pixels, from its lower-left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Viewport&) const = default;
};

// The largest rectangle of the given aspect (width / height) centred in a framebuffer; the rest
// becomes black bars. An aspect of 0 or less fills the whole framebuffer.
Viewport letterbox(int framebufferWidth, int framebufferHeight, float aspect);

// A glow around the bright parts of one canvas. Off by default; the game turns it on per canvas
// and may change threshold and intensity from frame to frame.
struct BloomSettings {
    bool enabled = false;
    // Brightness (largest channel, 0..1) above which a pixel starts to glow.
    float threshold = 0.75f;
    // How much of the blurred light is added back; 1 adds it at full strength.
    float intensity = 0.8f;
};

// How a canvas maps onto the viewport: `size` canvas units span the whole viewport, origin at its
// lower-left corner, y up.
struct CanvasView {
    Vec2 size{1280, 720};
    BloomSettings bloom{};
};

struct FrameStats {
    // Every GL draw call issued, post-processing included.
    int drawCalls = 0;
    // Draw calls spent on draw lists alone.
    int batches = 0;
    std::size_t quads = 0;
    std::size_t vertices = 0;
};

// Draws draw lists with one small shader, premultiplied alpha throughout. Owns all GL state while a
// frame is open. Needs a current OpenGL ES 3 context for its whole life.
//
//     renderer->beginFrame(0, window.drawableSize(), window.viewport());
//     renderer->drawCanvas(list, {.size = {1280, 720}});
//     FrameStats stats = renderer->endFrame();
class Renderer {
public:
    // Compiles the shaders; returns null (and logs) when the context cannot run them.
    static std::unique_ptr<Renderer> create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame on a framebuffer (0 for the window, or a RenderTarget's) of the given size:
    // clears it all to black, then the viewport to `background`.
    void beginFrame(unsigned framebuffer, int width, int height, const Viewport& viewport,
                    const Color& background = colors::black);
    // Draws one canvas's list over what is there, with its bloom if enabled.
    void drawCanvas(const DrawList& list, const CanvasView& view);
    FrameStats endFrame();

    const FrameStats& lastFrame() const { return last_; }
    const Viewport& viewport() const { return viewport_; }

    // Framebuffer pixels per canvas unit for a canvas drawn in the current viewport: what text is
    // rasterised at to stay sharp.
    float pixelScale(Vec2 canvasSize) const;

private:
    Renderer();
    struct Gpu;
    void drawList(const DrawList& list, Vec2 canvasSize);
    void drawWithBloom(const DrawList& list, const CanvasView& view);

    std::unique_ptr<Gpu> gpu_;
    unsigned framebuffer_ = 0;
    Viewport viewport_{};
    FrameStats frame_{};
    FrameStats last_{};
};

} // namespace engine::render
