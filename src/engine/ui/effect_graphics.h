#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Draws the particle system on its node among the UI, in the system's sorting order. The particles'
// sprite is a resource path; a texture sheet's frames are cells of that sprite, row by row from the
// top left.
class ParticleRenderer : public Graphic {
public:
    ParticleRenderer() { raycastTarget = false; }
    void paint(PaintContext& context) const override;
    bool sortsOnItsOwn() const override { return true; }
    int sortingOrder() const override;
    bool cloneInto(Node& target) const override;
};

// Draws the line renderer on its node among the UI, in the line's sorting order.
class LineGraphic : public Graphic {
public:
    LineGraphic() { raycastTarget = false; }
    void paint(PaintContext& context) const override;
    bool sortsOnItsOwn() const override { return true; }
    int sortingOrder() const override;
    bool cloneInto(Node& target) const override;
};

} // namespace engine
