#pragma once

#include "frame/mono_singletion.h"

namespace commerce {

// Asks the host activity whether to prompt for a rating, and opens its rating and feedback
// screens. Added to the service root on first use; the rating rules have no caller yet.
class RateController : public frame::MonoSingletion<RateController> {
public:
    static engine::Ref<RateController> getInstance() { return Instance(); }

    // The host activity's answer; false when there is none or it cannot answer.
    bool decideRT();
    void doRT();
    void doFeedback();
};

} // namespace commerce
