#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace commerce {

// The lobby's sale button: counts the sale window down on its label and takes itself away once the
// window is over. The lobby shows it only while a window is open; its tap opens the sale view.
class OnSaleBtnScript : public engine::Component {
public:
    engine::Ref<engine::Text> TimeText;
    std::int64_t lastCountTime = 0;

    // Stops the countdown.
    void OnDestory() { stopAllRoutines(); }

protected:
    void onStart() override;

private:
    engine::Routine countdown();
};

} // namespace commerce
