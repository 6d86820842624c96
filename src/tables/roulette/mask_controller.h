#pragma once

#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace tables {

class BetAreaCollider;
class MaskUI;

// Lights the numbers a chip covers on the board as the chip moves over the bet areas.
class MaskController : public engine::Component {
public:
    engine::Ref<MaskUI> maskUI;

    // Replaces `selectNumbers` by the numbers of `sender`, an area of kind `range`, and lights them
    // when asked.
    void ChangeGreenAreaForRange(std::string_view range, const BetAreaCollider& sender,
                                 std::vector<int>& selectNumbers, bool shouldMaskAsGreen);
    void DisMissAllGreen();

protected:
    void onStart() override;
};

} // namespace tables
