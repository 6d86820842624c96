#pragma once

#include "reels3/scene_view_appearence.h"

namespace reels3::triple_double_heart {

// TripleDoubleHeart's dressing: its name over the reels, the reel frames and halos placed for its
// art, and the engine's payline picture hidden (the machine shows its own five).
class TripleDoubleHeartAppearence
    : public SceneRoleFactory<TripleDoubleHeartAppearence, SceneViewAppearence> {
public:
    static constexpr const char* logoPath = "fire_cannon/TripleDoubleHeart/logo";

    void SetupViewAppearence() override;
    void SetupLineFrame(const std::vector<engine::Ref<engine::Node>>& lines) override;
    void SetuplineHalosFrame(const std::vector<engine::Ref<engine::Node>>& lineHalos) override;
    void SetupbigHaloFrame(engine::Ref<engine::Node> bigHalo) override;
    void SetupPaylineImage(engine::Ref<engine::Image> payline) override;
};

} // namespace reels3::triple_double_heart
