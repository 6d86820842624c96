#include "toolkit/animation/gui_color_swap.h"

namespace toolkit {

void GUIColorSwap::cacheImage() {
    if (self) return;
    self = get<engine::Image>();
    if (self) originColor = self->color();
}

void GUIColorSwap::onStart() {
    cacheImage();
    if (PlayOnStart && !PlayOnEnable) play();
}

void GUIColorSwap::onEnable() {
    cacheImage();
    if (PlayOnEnable) play();
}

void GUIColorSwap::play() {
    invokeRepeating("SwapColor", delay, interval, &GUIColorSwap::SwapColor);
}

void GUIColorSwap::SwapColor() {
    if (curIdx < int(colorToSwap.size())) {
        if (self) self->setColor(colorToSwap[std::size_t(curIdx)]);
    } else if (loop) {
        curIdx = -1;
        if (self) self->setColor(originColor);
    }
    ++curIdx;
}

} // namespace toolkit
