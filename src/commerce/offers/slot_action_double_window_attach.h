#pragma once

#include "commerce/offers/slot_action_handler.h"

#include <functional>

namespace commerce {

// The chain's step on a double-your-win view: it notes whether the video was watched and, when the
// view goes, pays the win again (`SuccessAction`, once) and goes on with the chain. When the view
// goes because its scene unloads or the app quits, nothing of the chain runs.
class SlotActionDoubleWindowAttach : public SlotActionHandler {
public:
    std::function<void()> SuccessAction;
    bool didWatchVideo = false;

    void TryDoSuccessAction();

protected:
    void onStart() override;
    void onDestroy() override;
};

} // namespace commerce
