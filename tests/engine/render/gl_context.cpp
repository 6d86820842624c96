#include "gl_context.h"

#include <SDL.h>

#include <cstdlib>

namespace render_test {

engine::render::Renderer& renderer() {
    static std::unique_ptr<engine::render::Renderer> instance = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "No video: %s\n", SDL_GetError());
            std::abort();
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || !SDL_GL_CreateContext(window)) {
            std::fprintf(stderr, "No GLES 3 context: %s\n", SDL_GetError());
            std::abort();
        }
        auto r = engine::render::Renderer::create();
        if (!r) std::abort();
        return r;
    }();
    return *instance;
}

engine::render::Image draw(const engine::render::DrawList& list, int width, int height,
                           const engine::Color& background, engine::render::BloomSettings bloom) {
    engine::render::RenderTarget target(width, height);
    auto& r = renderer();
    r.beginFrame(target.framebuffer(), width, height, {0, 0, width, height}, background);
    r.drawCanvas(list, {.size = {float(width), float(height)}, .bloom = bloom});
    r.endFrame();
    return target.read();
}

std::array<int, 4> pixel(const engine::render::Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

engine::render::Image solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
    engine::render::Image image(width, height);
    image.fill(rgba[0], rgba[1], rgba[2], rgba[3]);
    return image;
}

} // namespace render_test
