#include "toolkit/animation/graphic_tweens.h"

namespace toolkit {

engine::Tween tweenAlpha(const engine::Ref<engine::Graphic>& graphic, float end, engine::Seconds duration) {
    return engine::tween::to(
        graphic, [graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->setAlpha(a); }, end,
        duration);
}

engine::Tween tweenColor(const engine::Ref<engine::Graphic>& graphic, engine::Color end,
                         engine::Seconds duration) {
    return engine::tween::to(
        graphic, [graphic] { return graphic->color(); }, [graphic](engine::Color c) { graphic->setColor(c); },
        end, duration);
}

} // namespace toolkit
