/*
 * Draws a list into a fresh offscreen target with the shared renderer and hands back the pixels,
 * so that tests can compare colours by canvas position.
 */
#include "gl_context.h"

#include "support/picture_renderer.h"

namespace render_test {

engine::render::Renderer& renderer() {
    return testsupport::pictureRenderer();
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
    // Image rows count from the top and canvas y from the bottom: in a 64 high image, y = 0 reads
    // row 63.
    const std::uint8_t* p = image.at(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

engine::render::Image solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
    engine::render::Image image(width, height);
    image.fill(rgba[0], rgba[1], rgba[2], rgba[3]);
    return image;
}

} // namespace render_test
