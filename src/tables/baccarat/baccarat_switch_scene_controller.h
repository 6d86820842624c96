#pragma once

#include "tables/common/table_switch_controller.h"

namespace tables {

// The baccarat scene's switcher: the level-up view over the table and the way back to the lobby.
class BaccaratSwitchSceneController final : public TableSwitchController {};

} // namespace tables
