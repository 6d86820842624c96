#include "toolkit/animation/dorotate.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

void Dorotate::onEnable() {
    if (!sq) {
        rt = node();
        sq = engine::tween::sequence(*this);
        sq.append(engine::tween::rotate(rt, {0, 0, 360}, 4.5f, engine::RotateMode::FastBeyond360)
                      .ease(engine::Ease::Linear))
            .loops(-1, engine::LoopType::Restart);
    }
    sq.play();
}

} // namespace toolkit
