/*
 * Paints the UI into an off-screen target and writes it out as a PNG. It does not advance the
 * world, so callers must first step it to the moment they want pictured.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "support/picture_renderer.h"

#include <SDL.h>

#include <string>

namespace frame::testing {

// Draws the world's screen as it is now and saves it beside the test binary; returns the path.
inline std::string savePicture(engine::World& world, const std::string& name) {
    auto& ui = engine::ui(world);
    const int width = int(ui.screenSize().x), height = int(ui.screenSize().y);
    engine::render::DrawList list;
    ui.paint(list);
    engine::render::RenderTarget target(width, height);
    auto& renderer = testsupport::pictureRenderer();
    renderer.beginFrame(target.framebuffer(), width, height, {0, 0, width, height});
    engine::render::CanvasView view{{float(width), float(height)}};
    view.bloom.enabled = ui.bloomWanted(view.bloom.threshold, view.bloom.intensity);
    renderer.drawCanvas(list, view);
    renderer.endFrame();
    // SDL may return null here, and the name is then relative to the working directory. The
    // returned string belongs to the caller and is freed once copied.
    char* base = SDL_GetBasePath();
    std::string path = std::string(base ? base : "") + name;
    SDL_free(base);
    // An empty path is the only sign of a failed save.
    if (!target.savePng(path)) return {};
    return path;
}

} // namespace frame::testing
