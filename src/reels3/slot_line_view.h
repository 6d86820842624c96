#pragma once

#include "reels3/scene_role_factory.h"

#include <functional>

namespace reels3 {

class SlotLine;

// Lays out the tiles of one reel, glides the reel to rest at the end of a roll, bounces it and
// raises the two stop events. The engine's view serves every scene without one of its own; a theme
// adds its class to `themes()`.
//
// Geometry, with a = half the reel window's height and h = the window's rows: the tile container is
// 0.925 a wide and 3.5 a high; one symbol step is 1.5 a (a tile and a ghost's half step); the
// container rests at `rollingStartY` = 0.75 a on a real symbol (tile 1 in the centre) and at 0 on a
// ghost (the two tiles straddle the centre). There are h - 1 tiles, tile 0 on top.
class SlotLineView : public engine::Component {
public:
    static constexpr float tileWidthPerHalfHeight = 0.92537314f;
    static constexpr float bounceDepth = 25.f;
    static constexpr float bounceDownSeconds = 0.07f;
    static constexpr float bounceUpSeconds = 0.1f;

    engine::Ref<SlotLine> attachedLine;

    static SceneComponentTable<SlotLineView>& themes();

    virtual void reverseSpin() {}
    virtual void normalSpin() {}
    // Lays out the container and the tiles and shows a first result; once, at machine start.
    virtual void SetAttachedLineView();
    // The end of a roll: glide to rest, raise `SingleLineFinishSpin`, bounce, raise
    // `SingleLineStopSpring`.
    virtual void HandleSymbolStop();

protected:
    void finishBounce();
    // Called at rest on a real centre, once the pictures have moved one tile down (tile 0 then
    // repeats the centre); a theme may show something else above the centre.
    virtual void afterRestingShift() {}

    // The tile container, made centred on the reel the first time, at `size`; it starts a roll
    // `rollingStartY` above its rest on the ghost and ends it as far below.
    void layOutContainer(engine::Vec2 size, float rollingStartY);
    // `count` tiles of `tileSize` in the container, tile k at `top` - k `step`, each showing the
    // reel's first result at its place.
    void buildTiles(int count, engine::Vec2 tileSize, float top, float step);
    // The stop bounce at the container's rest, then `done`.
    void bounce(std::function<void()> done);
    // Moves every tile's picture one cell down.
    void shiftTilesDown();
};

} // namespace reels3
