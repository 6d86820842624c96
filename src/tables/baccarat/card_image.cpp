/*
 * Loads a card's face by its value and keeps the sprite even when the node has no image component.
 */
#include "tables/baccarat/card_image.h"

#include "engine/assets/resources.h"

namespace tables {

void CardImage::Image(engine::SpritePtr sprite) {
    image_ = sprite;
    if (auto picture = get<engine::Image>()) picture->sprite = std::move(sprite);
}

void CardImage::card(const Card& value) {
    card_ = value;
    Image(engine::resources(world()).sprite(facePath(value)));
}

} // namespace tables
