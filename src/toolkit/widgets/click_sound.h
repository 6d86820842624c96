#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <functional>

namespace widgets {

// Every kit button plays the click sound when it is tapped. The frame points this hook at its sound
// service once it starts; until then (and in tests) a tap is silent. An empty function clears it.
void setClickSound(std::function<void()> play);
void playClickSound();

// Makes the button click with the kit's sound, remembering the handler on the button's node so that
// a component giving the button a sound of its own can take the kit's click off again.
void addClickSound(engine::Button& button);
// Takes the kit's click off the button; nothing when it has none.
void removeClickSound(engine::Button& button);

// The record of a kit click on a button's node.
class KitClickSound : public engine::Component {
public:
    // 0 while the button has no kit click.
    engine::Event<>::Id handler = 0;
};

} // namespace widgets
