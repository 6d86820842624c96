#pragma once

#include "engine/render/renderer.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace testsupport {

// One hidden GLES 3 context and renderer for the whole test binary (SDL_VIDEODRIVER=offscreen). Ask
// for it before the world loads any sprite, so the sprites get their textures.
inline engine::render::Renderer& pictureRenderer() {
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
        auto renderer = engine::render::Renderer::create();
        if (!renderer) std::abort();
        return renderer;
    }();
    return *instance;
}

} // namespace testsupport
