#include "toolkit/animation/gui_move_animation.h"

#include "toolkit/animation/graphic_tweens.h"

#include "engine/timing/tween_node.h"

namespace toolkit {

void GUIMoveAnimation::onEnable() {
    if (!rt) rt = node();
    if (!img) img = get<engine::Image>();
    if (action) invoke("InvokeAction", action->actionPosition * duration, &GUIMoveAnimation::InvokeAction);
    auto self = engine::Ref<GUIMoveAnimation>(this);
    engine::tween::anchorPos(rt, FormPosition, duration).from().onComplete([self] {
        if (!self) return;
        auto fade = self->img ? tweenAlpha(self->img, 0, 0.5f)
                              : engine::Tween(engine::tween::sequence(*self).appendInterval(0.5f));
        fade.onComplete([self] {
            if (!self) return;
            if (self->completion) self->completion();
            self->owner().destroy();
        });
    });
}

void GUIMoveAnimation::InvokeAction() {
    if (action) action->DoAction();
}

} // namespace toolkit
