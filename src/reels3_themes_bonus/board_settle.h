#pragma once

#include "reels3/settle_fsm_manager.h"
#include "reels3/victor_animation_controller.h"

#include <cstdint>
#include <utility>

namespace reels3 {

// The settle of a machine whose only own step is its celebration: a win shows on the machine's board
// half a second after the reels settle (a small win without a title only waits for its jingle), and
// the settle goes on when the board has had its time. The other hooks are the engine's.
template <class Theme>
class BoardSettleFSMManager : public SceneRoleFactory<Theme, SettleFSMManager> {
public:
    static constexpr float boardDelay = 0.5f;

    void HandleResultAnimation(std::int64_t rewardMoney, int animateLevel,
                               SettleFSMManager::Continuation done) override {
        startVictoryBoard(rewardMoney, animateLevel - 1, std::move(done), boardDelay);
    }
};

} // namespace reels3
