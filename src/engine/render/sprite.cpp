/*
 * Wraps a decoded image as a shared sprite that shows the whole picture, since `uv` keeps its 0..1
 * default.
 */
#include "engine/render/sprite.h"

#include <SDL.h>

namespace engine::render {

std::shared_ptr<Sprite> Sprite::ofImage(const Image& image, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {float(image.width), float(image.height)};
    sprite->name = std::move(name);
    if (SDL_GL_GetCurrentContext()) sprite->texture = Texture::fromImage(image);
    return sprite;
}

} // namespace engine::render
