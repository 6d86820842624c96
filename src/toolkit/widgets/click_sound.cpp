/*
 * Keeps one play hook for the whole process and ties buttons to it through a record on each
 * button's node.
 */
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

void addClickSound(engine::Button& button) {
    auto& node = button.owner();
    auto record = node.get<KitClickSound>();
    if (!record) record = node.add<KitClickSound>();
    // Dropping the earlier handler first keeps a repeated call from making the button click twice.
    if (record->handler != 0) button.onClick.remove(record->handler);
    // Registers playClickSound and not the current hook, so buttons built earlier follow a later
    // setClickSound().
    record->handler = button.onClick.add(playClickSound);
}

void removeClickSound(engine::Button& button) {
    auto record = button.owner().get<KitClickSound>();
    if (!record) return;
    if (record->handler != 0) button.onClick.remove(record->handler);
    record->handler = 0;
}

} // namespace widgets
