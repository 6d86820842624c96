#pragma once

#include "reels3/reel_outcome.h"
#include "reels3/scene_role_factory.h"

#include <vector>

namespace reels3 {

class SlotLine;

// Builds the next roll of one reel: fills the reel's `LineResultList`, `physicLineResult` and
// `OutCome`, and may lengthen its spin. One component on each reel's node; a theme adds its class to
// `themes()`, other scenes get `DefalutSlotLinePreferences`.
class SlotLinePreferences : public engine::Component {
public:
    engine::Ref<SlotLine> attachLine;

    static SceneComponentTable<SlotLinePreferences>& themes();

    virtual void SetAttachLineResultList() {}
};

// The engine's roll: a weighted stop on the reel's strip, reached after the reel's usual number of
// strip positions. When the machine expects a bonus on this reel (two anticipation symbols on the
// first two reels) the reel rolls 96 positions and 6 s longer.
class DefalutSlotLinePreferences : public SlotLinePreferences {
public:
    static constexpr float anticipationExtraSeconds = 6.f;
    static constexpr int anticipationExtraSymbols = 96;

    void SetAttachLineResultList() override;

protected:
    // The roll of `line` that stops at `stop` after passing `count` positions of `strip`: the
    // strip's symbols one by one, with the ghost of the scene's symbol table.
    virtual ReelResult rollFor(const SlotLine& line, const std::vector<int>& strip, int stop, int count);
};

} // namespace reels3
