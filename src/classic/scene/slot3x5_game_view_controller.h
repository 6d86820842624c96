#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace classic {

// The classic scene's view controller. When it wakes, before any other part of the scene starts, it
// has the scene set-up read the machine's row of the scene table (and with it the configuration and
// the art), hands the reels their reel art, shows the machine's background and plays its music. A machine
// whose configuration is not in the game leads straight back to the lobby.
class Slot3x5GameViewController : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImg;
    engine::Ref<engine::AudioSource> music;
    // The reel frames and the reels' parent, which each machine's look arranges.
    std::vector<engine::Ref<engine::Node>> lineRTs;
    engine::Ref<engine::Node> lineParentRT;

protected:
    void onAwake() override;
    // A machine that cannot be played sends the player back to the lobby.
    void onStart() override;
};

} // namespace classic
