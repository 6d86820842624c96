#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace frame::testing {

// One hidden GLES 3 context for the pictures of this binary (SDL_VIDEODRIVER=offscreen). Ask for it
// before the world loads any sprite, so the sprites get their textures.
inline engine::render::Renderer& pictureRenderer() {
    static std::unique_ptr<engine::render::Renderer> instance = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::abort();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window =
            SDL_CreateWindow("pictures", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || !SDL_GL_CreateContext(window)) std::abort();
        auto renderer = engine::render::Renderer::create();
        if (!renderer) std::abort();
        return renderer;
    }();
    return *instance;
}

// Draws the world's screen as it is now and saves it beside the test binary; returns the path.
inline std::string savePicture(engine::World& world, const std::string& name) {
    auto& ui = engine::ui(world);
    const int width = int(ui.screenSize().x), height = int(ui.screenSize().y);
    engine::render::DrawList list;
    ui.paint(list);
    engine::render::RenderTarget target(width, height);
    auto& renderer = pictureRenderer();
    renderer.beginFrame(target.framebuffer(), width, height, {0, 0, width, height});
    engine::render::CanvasView view{{float(width), float(height)}};
    view.bloom.enabled = ui.bloomWanted(view.bloom.threshold, view.bloom.intensity);
    renderer.drawCanvas(list, view);
    renderer.endFrame();
    char* base = SDL_GetBasePath();
    std::string path = std::string(base ? base : "") + name;
    SDL_free(base);
    if (!target.savePng(path)) return {};
    return path;
}

} // namespace frame::testing
