#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "tables/baccarat/card.h"

#include <string>

namespace tables {

// A card picture on the baccarat table. It shows the template's back until its flip animation
// turns it face up (`setFaceup`), then the face "Baccarat/cards/<value>".
class CardImage : public engine::Component {
public:
    Card CardToShow;

    const engine::SpritePtr& Image() const { return image_; }
    void Image(engine::SpritePtr sprite);
    const Card& card() const { return card_; }
    void card(const Card& value);
    void setFaceup() { card(CardToShow); }

    static std::string facePath(const Card& card) { return "Baccarat/cards/" + std::to_string(card.value()); }
    static constexpr const char* backPath = "Baccarat/cards/back";

private:
    engine::SpritePtr image_;
    Card card_;
};

} // namespace tables
