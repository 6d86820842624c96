#pragma once

#include <functional>

namespace widgets {

// Every kit button plays the click sound when it is tapped. The frame points this hook at its sound
// service once it starts; until then (and in tests) a tap is silent. An empty function clears it.
void setClickSound(std::function<void()> play);
void playClickSound();

} // namespace widgets
