/*
 * Wraps a blank texture in a framebuffer so that drawing can go to it and be read back as an
 * Image. read and savePng both go through readFramebuffer, which also works on any other
 * framebuffer name and turns GL's bottom-up rows into top-down ones.
 */
#include "engine/render/render_target.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#include <cstring>

namespace engine::render {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    texture_ = Texture::blank(width, height);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("Render target of {}x{} is incomplete", width, height);
        glDeleteFramebuffers(1, &fbo);
        fbo = 0;
    }
    fbo_ = fbo;
    // Leaves framebuffer 0 bound whatever was bound before, so bind the wanted target after
    // creating one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

Image RenderTarget::read() const {
    return readFramebuffer(fbo_, 0, 0, width_, height_);
}

bool RenderTarget::savePng(const std::string& path) const {
    Image image = read();
    // The read-back is premultiplied, while the PNG writer takes straight alpha.
    image.unpremultiply();
    return render::savePng(image, path);
}

Image readFramebuffer(unsigned framebuffer, int x, int y, int width, int height) {
    Image image(width, height);
    GLint previous = 0;
    // The binding is put back after the read, so a caller can read in the middle of drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // RGBA rows are a multiple of 4 bytes, so this alignment adds no padding and the buffer's size
    // is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    gl::checkError("read pixels");
    const std::size_t rowBytes = std::size_t(width) * 4;
    // With height 3, picture row 0 is taken from GL's row 2.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.at(0, row), bottomUp.data() + std::size_t(height - 1 - row) * rowBytes, rowBytes);
    return image;
}

} // namespace engine::render
