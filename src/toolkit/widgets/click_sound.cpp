#include "toolkit/widgets/click_sound.h"

namespace widgets {
namespace {

std::function<void()>& hook() {
    static std::function<void()> play;
    return play;
}

} // namespace

void setClickSound(std::function<void()> play) {
    hook() = std::move(play);
}

void playClickSound() {
    if (auto& play = hook()) play();
}

} // namespace widgets
