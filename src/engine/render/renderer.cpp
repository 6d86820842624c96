/*
 * Turns batched draw lists into GL calls and adds an optional glow to a canvas. After `create` has
 * built the programs and buffers, a frame runs `beginFrame`, then `drawCanvas` per canvas, then
 * `endFrame`. `drawCanvas` hands the list to `drawList` directly, or to `drawWithBloom`, which has
 * `drawList` fill an offscreen layer and composites that layer plus its blur onto the frame's
 * target. `beginFrame` stores the framebuffer and viewport and sets the blend state the later
 * calls rely on.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::render {
namespace {

// `u_projection` holds scale in xy and offset in zw: on a canvas 1280 wide, x = 640 becomes 640 *
// 2/1280 - 1 = 0. Params arrive normalised to 0..1, so the factor 4 lets the brightness multiplier
// reach 4; a stored 16384 of 65535 comes out at about 1, which is neutral. `v_clip` is the
// distance to the left, bottom, right and top clip edges, negative outside.
const char* const spriteVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_params;
layout(location = 4) in vec4 a_clip;
layout(location = 5) in vec4 a_flags;
uniform vec4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_params;
out highp vec4 v_clip;
out float v_keepAlpha;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_params = a_params * vec4(4.0, 4.0, 1.0, 1.0);
    v_clip = vec4(a_position - a_clip.xy, a_clip.zw - a_position);
    v_keepAlpha = 1.0 - a_flags.x;
}
)";

// Everything is premultiplied. Additive drawings keep their colour and drop their alpha, which under
// the one blend function (ONE, ONE_MINUS_SRC_ALPHA) adds them: both modes share a draw call.
// Compiled in four variants; batches without effects or clips skip that work per pixel.
const char* const spriteFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_params;
in highp vec4 v_clip;
in float v_keepAlpha;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
#if EFFECTS
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(luma), v_params.w);
    c.rgb *= v_params.x;
    c.rgb += v_params.y * mix(c.rgb, vec3(c.a), 0.5);
    c.rgb = mix(c.rgb, vec3(c.a), v_params.z);
#endif
#if CLIP
    bvec4 inside = bvec4(greaterThanEqual(v_clip.xy, vec2(0.0)), greaterThan(v_clip.zw, vec2(0.0)));
    c *= float(all(inside));
#endif
    c.a *= v_keepAlpha;
    o_color = c;
}
)";

// A triangle covering the target, with uv 0..1 over it.
const char* const fullscreenVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const brightFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv);
    float peak = max(c.r, max(c.g, c.b));
    o_color = c * (max(peak - u_threshold, 0.0) / max(peak, 0.0001));
}
)";

// A nine-tap Gaussian read in five bilinear fetches.
const char* const blurFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * 0.2270270270;
    c += texture(u_texture, v_uv + u_step * 1.3846153846) * 0.3162162162;
    c += texture(u_texture, v_uv - u_step * 1.3846153846) * 0.3162162162;
    c += texture(u_texture, v_uv + u_step * 3.2307692308) * 0.0702702703;
    c += texture(u_texture, v_uv - u_step * 3.2307692308) * 0.0702702703;
    o_color = c;
}
)";

// The glow goes into colour but not alpha, so the ONE, ONE_MINUS_SRC_ALPHA blend adds it as light
// even where the layer is empty, without darkening what lies behind.
const char* const compositeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_layer;
uniform sampler2D u_glow0;
uniform sampler2D u_glow1;
uniform sampler2D u_glow2;
uniform float u_intensity;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(u_layer, v_uv);
    vec3 glow = texture(u_glow0, v_uv).rgb + texture(u_glow1, v_uv).rgb + texture(u_glow2, v_uv).rgb;
    o_color = vec4(c.rgb + glow * u_intensity, c.a);
}
)";

// Must match the number of `u_glow` samplers in the composite shader and the units assigned to
// them in `create`.
constexpr int bloomLevels = 3;

} // namespace

Viewport letterbox(int width, int height, float aspect) {
    if (aspect <= 0 || width <= 0 || height <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
    const float current = float(width) / float(height);
    if (current > aspect) {
        // 1920x1080 at aspect 4:3 gives w = 1440 and x = 240. An odd remainder leaves the extra
        // pixel on the right, since the division rounds down.
        const int w = std::max(1, int(std::lround(float(height) * aspect)));
        return {(width - w) / 2, 0, w, height};
    }
    const int h = std::max(1, int(std::lround(float(width) / aspect)));
    return {0, (height - h) / 2, width, h};
}

// The GL objects behind the renderer. `sprite` and `projection` are indexed by a batch's feature
// bits. A name of 0 means not created yet, which lets the destructor clean up after `create` stops
// halfway.
struct Renderer::Gpu {
    GLuint sprite[4] = {}, bright = 0, blur = 0, composite = 0;
    GLint projection[4] = {-1, -1, -1, -1}, threshold = -1, step = -1, intensity = -1;
    GLuint vao = 0, vbo = 0, ibo = 0, emptyVao = 0, white = 0;
    std::size_t vboBytes = 0, iboBytes = 0;

    // Bloom buffers, remade when the viewport changes size.
    int bloomWidth = 0, bloomHeight = 0;
    std::unique_ptr<RenderTarget> layer;
    std::unique_ptr<RenderTarget> bright0;
    std::unique_ptr<RenderTarget> across[bloomLevels];
    std::unique_ptr<RenderTarget> glow[bloomLevels];

    // Deletes GL names, so the context must still be current; the render targets are released
    // after this body, as members.
    ~Gpu() {
        for (GLuint p : {sprite[0], sprite[1], sprite[2], sprite[3], bright, blur, composite})
            if (p) glDeleteProgram(p);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        if (vao) glDeleteVertexArrays(1, &vao);
        if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
        if (white) glDeleteTextures(1, &white);
    }
};

Renderer::Renderer() : gpu_(std::make_unique<Gpu>()) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create() {
    if (!gl::contextIsGles3()) {
        Log::error("The renderer needs an OpenGL ES 3 context");
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    Gpu& g = *r->gpu_;
    for (int features = 0; features < 4; ++features) {
        // `#version` has to come first in a shader, so the shared fragment body has none and the
        // defines go between the two.
        const std::string source =
            fmt::format("#version 300 es\n#define EFFECTS {}\n#define CLIP {}\n{}",
                        features & batchEffects ? 1 : 0, features & batchClip ? 1 : 0, spriteFragment);
        g.sprite[features] = gl::buildProgram("sprite", spriteVertex, source.c_str());
        if (!g.sprite[features]) return nullptr;
        g.projection[features] = glGetUniformLocation(g.sprite[features], "u_projection");
    }
    g.bright = gl::buildProgram("bloom bright pass", fullscreenVertex, brightFragment);
    g.blur = gl::buildProgram("bloom blur", fullscreenVertex, blurFragment);
    g.composite = gl::buildProgram("bloom composite", fullscreenVertex, compositeFragment);
    if (!g.bright || !g.blur || !g.composite) return nullptr;

    g.threshold = glGetUniformLocation(g.bright, "u_threshold");
    g.step = glGetUniformLocation(g.blur, "u_step");
    g.intensity = glGetUniformLocation(g.composite, "u_intensity");
    // `glUniform1i` writes to the program in use, and the values stay with it. The other programs
    // read unit 0, the default of a sampler uniform, and need no setup.
    glUseProgram(g.composite);
    glUniform1i(glGetUniformLocation(g.composite, "u_layer"), 0);
    glUniform1i(glGetUniformLocation(g.composite, "u_glow0"), 1);
    glUniform1i(glGetUniformLocation(g.composite, "u_glow1"), 2);
    glUniform1i(glGetUniformLocation(g.composite, "u_glow2"), 3);

    glGenVertexArrays(1, &g.vao);
    glGenVertexArrays(1, &g.emptyVao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    // The vertex array records the index buffer binding and, through each attribute pointer, the
    // vertex buffer. Binding the array in `drawList` therefore brings back both for drawing.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    constexpr auto stride = GLsizei(sizeof(GpuVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride, at(offsetof(GpuVertex, params)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, clip)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, flags)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &g.white);
    glBindTexture(GL_TEXTURE_2D, g.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (gl::checkError("renderer setup")) return nullptr;
    return r;
}

void Renderer::beginFrame(unsigned framebuffer, int width, int height, const Viewport& viewport,
                          const Color& background) {
    framebuffer_ = framebuffer;
    viewport_ = viewport;
    frame_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    // A clear obeys the scissor but ignores the viewport, so the scissor is off for the full clear
    // and on for the background one.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (background != colors::black) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        const float a = background.a;
        glClearColor(background.r * a, background.g * a, background.b * a, a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The smaller axis ratio wins: a 1920x1080 viewport over a 1280x720 canvas gives 1.5. An empty
// canvas gives 1 instead of a division by zero.
float Renderer::pixelScale(Vec2 canvasSize) const {
    if (canvasSize.x <= 0 || canvasSize.y <= 0) return 1;
    return std::min(float(viewport_.width) / canvasSize.x, float(viewport_.height) / canvasSize.y);
}

// Draws the batches in list order, which blending depends on, into whichever framebuffer and
// viewport are bound. `canvasSize` must be positive, as `drawCanvas` checks, because the
// projection divides by it.
void Renderer::drawList(const DrawList& list, Vec2 canvasSize) {
    if (list.batches().empty()) return;
    Gpu& g = *gpu_;
    glBindVertexArray(g.vao);
    // Orphan and refill: the driver hands out fresh storage instead of waiting for the last frame.
    const std::size_t vbytes = list.vertices().size_bytes();
    const std::size_t ibytes = list.indices().size_bytes();
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // Capacity at least doubles when it grows and never shrinks: with 100 bytes held, a need of
    // 120 gives 200 and a need of 300 gives 300.
    if (vbytes > g.vboBytes) g.vboBytes = std::max(vbytes, g.vboBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vboBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vbytes), list.vertices().data());
    if (ibytes > g.iboBytes) g.iboBytes = std::max(ibytes, g.iboBytes * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g.iboBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ibytes), list.indices().data());
    glActiveTexture(GL_TEXTURE0);
    int program = -1;
    for (const Batch& b : list.batches()) {
        // Uniforms belong to a program, so the projection is sent again at each switch; the
        // initial -1 matches no feature mask and forces the first one.
        if (b.features != program) {
            program = b.features;
            glUseProgram(g.sprite[program]);
            glUniform4f(g.projection[program], 2.f / canvasSize.x, 2.f / canvasSize.y, -1.f, -1.f);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : g.white);
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(b.firstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    frame_.drawCalls += int(list.batches().size());
    frame_.batches += int(list.batches().size());
    frame_.quads += list.quadCount();
    frame_.vertices += list.vertices().size();
}

void Renderer::drawCanvas(const DrawList& list, const CanvasView& view) {
    if (view.size.x <= 0 || view.size.y <= 0) {
        Log::error("Canvas of size {}x{} cannot be drawn", view.size.x, view.size.y);
        return;
    }
    if (view.bloom.enabled && viewport_.width > 1 && viewport_.height > 1)
        drawWithBloom(list, view);
    else
        drawList(list, view.size);
}

// Runs canvas to layer, layer to bright pass, three levels of horizontal then vertical blur, and
// layer plus glow to the frame. That is 1 + 3 * 2 + 1 = 8 draw calls on top of the list's own.
void Renderer::drawWithBloom(const DrawList& list, const CanvasView& view) {
    Gpu& g = *gpu_;
    const int w = viewport_.width, h = viewport_.height;
    // One set of buffers serves the canvases with bloom, one after another. At 1280x720 the levels
    // are 640x360, 320x180 and 160x90; the floor of 1 covers shifts that reach 0, such as 3 >> 2.
    if (g.bloomWidth != w || g.bloomHeight != h) {
        g.bloomWidth = w;
        g.bloomHeight = h;
        g.layer = std::make_unique<RenderTarget>(w, h);
        g.bright0 = std::make_unique<RenderTarget>(std::max(1, w / 2), std::max(1, h / 2));
        for (int i = 0; i < bloomLevels; ++i) {
            const int lw = std::max(1, w >> (i + 1)), lh = std::max(1, h >> (i + 1));
            g.across[i] = std::make_unique<RenderTarget>(lw, lh);
            g.glow[i] = std::make_unique<RenderTarget>(lw, lh);
        }
    }
    auto target = [&](const RenderTarget& rt) {
        glBindFramebuffer(GL_FRAMEBUFFER, rt.framebuffer());
        glViewport(0, 0, rt.width(), rt.height());
    };
    // Expects the program, its uniforms and the target to be set. The empty vertex array suffices
    // because the shader builds its triangle from `gl_VertexID`.
    auto pass = [&](const RenderTarget& source) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.texture()->id());
        glBindVertexArray(g.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++frame_.drawCalls;
    };

    // The canvas alone, on transparent black, so it can be composited like a layer.
    target(*g.layer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawList(list, view.size);

    // Each pass replaces its whole target, so blending is off; otherwise old contents would show
    // through wherever alpha is below 1.
    glDisable(GL_BLEND);
    target(*g.bright0);
    glUseProgram(g.bright);
    glUniform1f(g.threshold, std::clamp(view.bloom.threshold, 0.f, 1.f));
    pass(*g.layer);
    glUseProgram(g.blur);
    const RenderTarget* source = g.bright0.get();
    for (int i = 0; i < bloomLevels; ++i) {
        // Reading the larger level while writing the smaller one downsamples for free.
        target(*g.across[i]);
        // The step is one texel of the texture being read, so the horizontal pass uses the
        // source's width. `across` and `glow` have equal sizes per level, so either height suits
        // the vertical pass.
        glUniform2f(g.step, 1.f / float(source->width()), 0.f);
        pass(*source);
        target(*g.glow[i]);
        glUniform2f(g.step, 0.f, 1.f / float(g.glow[i]->height()));
        pass(*g.across[i]);
        source = g.glow[i].get();
    }

    // Back to what `beginFrame` set, so this composite and the next canvas land in the frame.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(g.composite);
    glUniform1f(g.intensity, std::max(view.bloom.intensity, 0.f));
    for (int i = 0; i < bloomLevels; ++i) {
        glActiveTexture(GLenum(GL_TEXTURE1 + i));
        glBindTexture(GL_TEXTURE_2D, g.glow[i]->texture()->id());
    }
    pass(*g.layer);
    glActiveTexture(GL_TEXTURE0);
}

// Copies the running counts to `last_`, so `lastFrame` keeps reporting the finished frame while
// the next is counted. Nothing is presented here.
FrameStats Renderer::endFrame() {
    gl::checkError("frame");
    last_ = frame_;
    return last_;
}

} // namespace engine::render
