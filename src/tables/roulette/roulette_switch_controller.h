#pragma once

#include "tables/common/table_switch_controller.h"

namespace tables {

// The roulette scene's switcher: the level-up view over the table and the way back to the lobby.
class RouletteSwitchController final : public TableSwitchController {};

} // namespace tables
