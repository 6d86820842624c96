#pragma once

#include "engine/core/math.h"
#include "toolkit/effects/time_line_player.h"

#include <cstdint>

namespace toolkit {

class ObjectPoolSimple;

// Scatters pooled flame pieces over an area on a time line: at each point it takes back every piece
// and scatters `count` new ones, about `rotateCount` of them turned at random. Every child of the
// node counts as a piece, so the pool lives on another node.
class EmitFireLine : public TimeLinePlayer {
public:
    std::int32_t count = 10;
    std::int32_t rotateCount = 3;
    // The area scattered over, centred on the node.
    engine::Vec2 size{1, 1};
    engine::Ref<ObjectPoolSimple> pool;

    void Emit(std::int32_t pieces);
    void ReturnAll();

protected:
    void act() override;
};

} // namespace toolkit
