#pragma once

#include "frame/mono_singletion.h"

namespace commerce {

// The bridge to the attribution service. A service on the root node, added on first use; for now it
// only reports level milestones.
//
// The attribution service only cares about players who came in through the offer wall's ad
// network (`isTapjoy`) or whose first session this run is (`isFrist`); both stay false until the
// service's answer about the install says otherwise, and milestones of other players are not sent.
class TenjinConnector : public frame::MonoSingletion<TenjinConnector> {
public:
    bool isTapjoy = false;
    bool isFrist = false;

    // The event "Reach Level <level>", when either flag is set; otherwise nothing.
    void SendEvent(int level);
};

} // namespace commerce
