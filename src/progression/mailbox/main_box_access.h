#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace progression {

// The lobby's mail button: a red badge counts the mails waiting ("9+" past nine) and pops in and out
// as the count changes; a tap opens the mailbox, once at a time.
class MainBoxAccess : public engine::Component {
public:
    static constexpr const char* mailBoxTemplate = "MailBox/Prefab/MailBox";

    engine::Ref<engine::Node> redDot;
    engine::Ref<engine::Text> unCollectRewardText;

    static constexpr float badgeSeconds = 0.3f;
    static constexpr float openSeconds = 0.25f;

    void UpdateRedDot(int unCollect);
    // The button's action.
    void OpenMailBox();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    bool badgeShown = false;
};

} // namespace progression
