#pragma once

#include "engine/core/random.h"
#include "frame/mono_singletion.h"

#include <span>

namespace toolkit {

// The weighted pick of the bonus wheels: an app-wide service on the service root, added on first use.
//
//   int segment = RandomController::GetInstance()->GetRanking(weights); // 1-based, 0 for none
//
// It draws from a generator of its own, seeded from the world's when it is added, so a run stays
// repeatable from one seed like every other draw of the game.
class RandomController : public frame::MonoSingletion<RandomController> {
public:
    static engine::Ref<RandomController> GetInstance() { return Instance(); }

    // The 1-based index of the bucket a uniform draw falls into, at a resolution of a thousandth of a
    // weight unit; 0 when no bucket takes it (all weights zero). Single precision throughout.
    int GetRanking(std::span<const float> weights);

    engine::Random rnd;

protected:
    void onAwake() override;
};

} // namespace toolkit
