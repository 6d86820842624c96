#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace tables {

// Keeps a coin label on a table's top bar in step with the player's coins.
class TableCoinCounter : public engine::Component {
public:
    engine::Ref<engine::Text> label;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void show(std::int64_t coins);
};

} // namespace tables
