#pragma once

#include "engine/scene/component.h"
#include "frame/sound/sound_manager.h"

#include <string_view>

namespace frame {

// The click sound of one button: when it starts on a node with a button, every click of that
// button plays its interface click (the plain click unless set otherwise). A node without a button
// stays silent.
class AFXButton : public engine::Component {
public:
    MarivossUIAFX UIAFXType = MarivossUIAFX::ui_click;

    void OnClickListener();

protected:
    void onStart() override;
};

// Gives the button on `node` its own interface click.
void setClickSound(engine::Node& node, MarivossUIAFX click);

// Plays a short effect by name; bound to a button's click by the layout that places it.
class ButtonSoundEffect : public engine::Component {
public:
    void playSound(std::string_view name);
};

// Plays its node's audio source once when the node starts, if sound is on then. Turning sound on
// later plays nothing.
class SimpleObjectAudioPlayController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioAttached;

    static bool CanPlaySound();

protected:
    void onStart() override;
};

} // namespace frame
