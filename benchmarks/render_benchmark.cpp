// The drawing budget: a busy sprite scene of 545 blended textured quads at 1280x720, through the
// draw-list renderer and through a bare GLES loop drawing the same quads, in the same run. Both
// draw offscreen and wait for the GPU, so the times are whole frames.
#include "engine/render/atlas.h"
#include "engine/render/gl.h"
#include "engine/render/image_geometry.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/text/text_draw.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using namespace engine;
using namespace engine::render;

constexpr int width = 1280;
constexpr int height = 720;
// The budget line printed by main.cpp spells out 545 in its text, so a change here needs one there
// too.
constexpr int quadCount = 545;

// One sprite instance of the scene. The sprite is borrowed from Scene::atlas, so the atlas has to
// outlive the quads and stay as built.
struct Quad {
    Rect rect;
    const Sprite* sprite;
    Color color;
};

// Paints an opaque disc with a soft rim on a clear ground, or an ellipse when w and h differ. The
// green channel climbs from 60% in row 0 to nearly full in the last row, and colour is stored
// without being multiplied by alpha.
Image roundImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the shape
            // symmetric; distances are fractions of each side, from -0.5 to 0.5.
            const float dx = (float(x) + 0.5f) / float(w) - 0.5f, dy = (float(y) + 0.5f) / float(h) - 0.5f;
            // Multiplying by the width makes the fade about one pixel wide. At width 100, a pixel
            // 0.495 from the middle gets 0.005 * 100 = 0.5, one at 0.4 gets 10 and clamps to 1,
            // and a corner goes negative and clamps to 0.
            const float a = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * float(w), 0.f, 1.f);
            std::uint8_t* p = image.at(x, y);
            p[0] = r;
            p[1] = std::uint8_t(g * (0.6f + 0.4f * float(y) / float(h)));
            p[2] = b;
            p[3] = std::uint8_t(a * 255);
        }
    return image;
}

// One offscreen context, atlas and scene for every benchmark in the run.
struct Scene {
    // Members are destroyed in reverse order, so the window, declared first, outlives the
    // renderer, target and atlas that were made with its context.
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> target;
    Atlas atlas;
    std::vector<Quad> quads;
    std::shared_ptr<FontFamily> fonts;

    Scene() {
        // The final 0 leaves a value already in the environment alone, so another video driver can
        // be chosen from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        // The window only supplies the context. Frames go to the 1280x720 target, so its own small
        // size does not limit them.
        window = platform::Window::open({.width = 64, .height = 64, .vsync = false, .hidden = true}, error);
        if (!window) {
            std::fprintf(stderr, "%s\n", error.c_str());
            // There is no benchmark state to report to in a constructor, so failing to open a
            // window ends the whole run with code 1.
            std::exit(1);
        }
        renderer = Renderer::create();
        target = std::make_unique<RenderTarget>(width, height);
        AtlasBuilder builder;
        // A fixed seed gives repeated runs of one build the same scene, so their figures can be
        // compared.
        std::mt19937 random(545);
        for (int i = 0; i < 24; ++i) {
            // Sides run from 32 to 191 pixels.
            const int w = 32 + int(random() % 160), h = 32 + int(random() % 160);
            builder.add("s" + std::to_string(i), roundImage(w, h, std::uint8_t(random()),
                                                            std::uint8_t(random()), std::uint8_t(random())));
        }
        atlas = builder.build();
        // Positions start at -40 and reach the far edges, so some quads hang partly off screen.
        // Sizes are drawn independently of the sprite's own, so sprites are stretched.
        std::uniform_real_distribution<float> x(-40, float(width)), y(-40, float(height)), size(24, 180),
            alpha(0.5f, 1);
        for (int i = 0; i < quadCount; ++i) {
            const Sprite* s = atlas.find("s" + std::to_string(i % 24));
            quads.push_back(
                {{x(random), y(random), size(random), size(random)}, s, Color(1, 1, 1, alpha(random))});
        }
        fonts = FontFamily::load({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    }
};

// Built on the first call and kept until exit. Benchmarks call this before their timed loop so
// that opening the window and building the atlas stay out of the figures.
Scene& scene() {
    static Scene s;
    return s;
}

// Reading a pixel into client memory cannot complete until the drawing it depends on has, so each
// frame's GPU work is charged to the iteration that issued it rather than queueing up behind later
// ones.
void finish() {
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glFinish();
    benchmark::DoNotOptimize(pixel);
}

// Refills the list from the scene, one add per quad. The mesh is scratch space emptied before
// every quad; the caller owns both, so they are reused from frame to frame.
void buildList(DrawList& list, Mesh& mesh) {
    list.clear();
    for (const Quad& q : scene().quads) {
        mesh.clear();
        buildSimpleImage(mesh, q.rect, *q.sprite, q.color, Mat4(1.f));
        list.add(mesh, {.texture = q.sprite->textureId()});
    }
}

// The floor: one trivial shader, vertices written straight into one buffer, one draw call.
void BM_BareGles(benchmark::State& state) {
    Scene& s = scene();
    const char* vs = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";
    const char* fs = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; })";
    GLuint program = gl::buildProgram("bare", vs, fs);
    // The layout is 20 bytes: position at 0, uv at 8, packed colour at 16. The attribute pointers
    // below repeat these offsets, so the two must change together.
    struct BareVertex {
        float x, y, u, v;
        std::uint32_t color;
    };
    std::vector<BareVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Two triangles share four vertices: quad 1 gives 4, 5, 6, 4, 6, 7. The pattern never changes,
    // so it is uploaded once, outside the timed loop.
    for (std::uint32_t i = 0; i < quadCount; ++i)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(i * 4 + k);
    GLuint vao, vbo, ibo;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    // Bound before the index buffer because a vertex array remembers its element buffer; binding
    // the array again in the loop brings the indices back with it.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales each colour byte from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BareVertex), reinterpret_cast<void*>(16));
    // The single draw call binds one texture, so every sprite of the scene has to sit on the first
    // atlas page.
    const unsigned texture = s.atlas.pages()[0]->id();
    for (auto _ : state) {
        // Vertices are rewritten every frame, so this side pays for geometry on the CPU just as
        // the renderer's side does in buildList.
        vertices.clear();
        for (const Quad& q : s.quads) {
            const std::uint32_t c = packPremultiplied(q.color);
            const Rect& r = q.rect;
            const Rect& uv = q.sprite->uv;
            // Corners go round the rectangle in order, as the 0-1-2, 0-2-3 index pattern expects.
            vertices.push_back({r.x, r.y, uv.x, uv.y, c});
            vertices.push_back({r.xMax(), r.y, uv.xMax(), uv.y, c});
            vertices.push_back({r.xMax(), r.yMax(), uv.xMax(), uv.yMax(), c});
            vertices.push_back({r.x, r.yMax(), uv.x, uv.yMax(), c});
        }
        glBindFramebuffer(GL_FRAMEBUFFER, s.target->framebuffer());
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // The source factor is GL_ONE because the vertex colours were already multiplied by their
        // alpha when packed.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        // Scale and offset from pixels to clip space: x = 0 gives -1, 640 gives 0 and 1280 gives
        // 1.
        glUniform4f(glGetUniformLocation(program, "u_projection"), 2.f / width, 2.f / height, -1, -1);
        glBindVertexArray(vao);
        // The vertex array does not restore the GL_ARRAY_BUFFER binding, so the upload needs its
        // own bind.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(BareVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        finish();
    }
    // The library may call a benchmark function several times while settling on an iteration
    // count, all on the one shared context, so the objects are released on each call.
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    state.counters["draw_calls"] = 1;
    state.counters["quads"] = quadCount;
    state.SetLabel("floor");
}

// Draws the sprite scene through the renderer, frame after frame.
void drawFrames(benchmark::State& state, bool bloom) {
    Scene& s = scene();
    DrawList list;
    Mesh mesh;
    for (auto _ : state) {
        buildList(list, mesh);
        s.renderer->beginFrame(s.target->framebuffer(), width, height, {0, 0, width, height});
        s.renderer->drawCanvas(list, {.size = {float(width), float(height)}, .bloom = {.enabled = bloom}});
        s.renderer->endFrame();
        finish();
    }
    // Every frame draws the same quads, so the last frame's numbers stand for the run.
    state.counters["draw_calls"] = s.renderer->lastFrame().drawCalls;
    state.counters["quads"] = double(s.renderer->lastFrame().quads);
}

// The same quads as image nodes would draw them: geometry builders, a draw list, the renderer.
void BM_Renderer(benchmark::State& state) {
    drawFrames(state, false);
}

// The same frame with bloom on, for the budget of a big win.
void BM_RendererWithBloom(benchmark::State& state) {
    drawFrames(state, true);
}

// Building the list alone, on the CPU: the part of a logic step's budget that drawing takes.
void BM_BuildDrawList(benchmark::State& state) {
    // Builds the scene now; otherwise the first buildList would do so inside the timed loop.
    scene();
    DrawList list;
    Mesh mesh;
    for (auto _ : state) {
        buildList(list, mesh);
        benchmark::DoNotOptimize(list.vertices().data());
    }
}

// Laying out and emitting a screenful of labels (glyphs already cached after the first pass).
void BM_TextLabels(benchmark::State& state) {
    Scene& s = scene();
    GlyphCache cache;
    TextStyle style;
    style.fonts = s.fonts;
    style.size = 32;
    style.outline = {5, colors::black};
    style.gradient = {true, Color::hex("#fff8c9"), Color::hex("#e08f0b")};
    DrawList list;
    for (auto _ : state) {
        list.clear();
        // Labels fill 5 columns and 6 rows. The last, i = 29, sits at x = 1000, y = 550 and reads
        // "WIN 29,203,899", so the grid stays within 1280x720.
        for (int i = 0; i < 30; ++i) {
            const TextLayout layout =
                layoutText(fmt::format("WIN {},{:03},{:03}", i, i * 7 % 1000, i * 31 % 1000), style,
                           {float(i % 5) * 250, float(i / 5) * 110, 240, 100}, 1);
            drawText(list, cache, layout, style, Mat4(1.f));
        }
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["batches"] = double(list.batches().size());
}

// main.cpp looks up BM_BareGles and BM_Renderer by name; if either is renamed or filtered out, the
// ratio check is silently skipped.
BENCHMARK(BM_BareGles)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Renderer)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_RendererWithBloom)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLabels)->Unit(benchmark::kMicrosecond);

} // namespace
