#pragma once

#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace classic {

class JackPotManager;

// The jackpot managers of a scene, on its node "jackpot". The lobby and the machine scene each place
// their own registry with the four managers; they share the pools through the stored totals.
class AllJackpotController : public engine::Component {
public:
    static constexpr const char* nodeName = "jackpot";

    std::vector<engine::Ref<JackPotManager>> managers;

    // The registry of the running scene, or empty when it has none.
    static engine::Ref<AllJackpotController> Instance();

    // The first manager of that machine (exact name); false and an empty manager when none.
    bool haveJackpotInThisScene(std::string_view jackpotName,
                                engine::Ref<JackPotManager>& currentManager) const;
    bool SlotHaveJackpot(std::string_view jackpotName) const;
    // Starts the simulated players of every manager.
    void activtyAllFakeUserInGame();
};

// Places "jackpot" with its registry and the four machines' managers in the scene being built.
engine::Ref<AllJackpotController> buildJackpotRegistry(engine::World& world);

} // namespace classic
