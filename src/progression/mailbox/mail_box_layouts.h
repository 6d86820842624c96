#pragma once

#include "engine/scene/world.h"
#include "progression/mailbox/main_box_access.h"
#include "toolkit/widgets/button.h"

namespace progression {

inline constexpr const char* mailCellTemplate = "MailBox/Prefab/MailCell";

// Registers the mailbox popup (MainBoxAccess::mailBoxTemplate) and its cell.
void registerMailBoxTemplates(engine::World& world);

struct MailButtonParts {
    widgets::ButtonParts button;
    engine::Ref<MainBoxAccess> access;
};

// The lobby's mail shortcut, "MAIL" under an envelope, with its red badge.
MailButtonParts buildMailButton(engine::Ref<engine::Node> parent);

} // namespace progression
