#pragma once

#include "engine/scene/node.h"

namespace commerce {

// The small coin pack offered after a win: a full-screen sheet that takes every tap, three cheap
// packs, a "more options" button that swaps in the full store carried inside (hidden, squashed to
// nothing upright), and a close button.
inline constexpr const char* smallIapTemplate = "prefab/game/小内购包";

engine::Ref<engine::Node> buildSmallIapPage(engine::Ref<engine::Node> parent);

} // namespace commerce
