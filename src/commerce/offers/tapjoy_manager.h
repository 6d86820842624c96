#pragma once

#include "frame/mono_singletion.h"

namespace commerce {

// The bridge to the offer-wall service. A service on the root node, added on first use; for now it
// only reports the player's level milestones.
class TapjoyManager : public frame::MonoSingletion<TapjoyManager> {
public:
    // The tracking event "Reach Level <level>" with the value 0, sent for every player.
    void SendEvent(int level);
};

} // namespace commerce
