#include "toolkit/animation/image_fill_amount.h"

namespace toolkit {

void ImageFillAmount::onStart() {
    image = get<engine::Image>();
    if (image) run(fill());
}

engine::Routine ImageFillAmount::fill() {
    co_await engine::wait(0.6f);
    while (image && 1 - image->fillAmount() >= 0.01f) {
        float f = image->fillAmount();
        image->setFillAmount(f + (1 - f) * 0.04f);
        co_await engine::nextFrame();
    }
}

} // namespace toolkit
