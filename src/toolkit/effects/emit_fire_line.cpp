/*
 * Clears the node's children back into the pool, then places new pieces at random within half of
 * `size` either side of the centre.
 */
#include "toolkit/effects/emit_fire_line.h"

#include "toolkit/pools/object_pool_simple.h"

namespace toolkit {

void EmitFireLine::act() {
    ReturnAll();
    Emit(count);
}

void EmitFireLine::Emit(std::int32_t pieces) {
    auto& random = world().random();
    for (std::int32_t i = 0; i < pieces; ++i) {
        auto piece = pool->New();
        if (!piece) return;
        piece->setParent(node(), true);
        const float z = piece->localPosition().z;
        piece->setLocalPosition(
            {random.rangeFloat(-0.5f, 0.5f) * size.x, random.rangeFloat(-0.5f, 0.5f) * size.y, z});
        // Drawn for each piece separately: with 10 pieces and a rotateCount of 3 each has 3
        // chances in 10, so the number turned varies.
        if (random.range(0, pieces) < rotateCount)
            piece->setLocalEulerAngles({0, float(random.range(0, 180)), 0});
    }
}

void EmitFireLine::ReturnAll() {
    while (owner().childCount() > 0)
        pool->Return(owner().child(0));
}

} // namespace toolkit
