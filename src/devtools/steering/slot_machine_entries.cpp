// The classic machine's developer entries, kept with the simulation they start so that the machine
// itself depends on nothing of the developer tools.
#include "classic/machine/slot_machine.h"
#include "devtools/steering/slot_simulation_controller.h"

namespace classic {

std::vector<std::string> slotMachine::ToggleSimulation() {
    return devtools::SlotSimulationController::ToggleSimulation();
}

std::optional<std::int64_t> slotMachine::test() {
    return devtools::SlotSimulationController::VerboseSimulation(1'000'000, 100'000, *this);
}

} // namespace classic
