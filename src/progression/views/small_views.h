#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "frame/mono_singletion.h"
#include "progression/tasks/task.h"

namespace progression {

// A listener for the task manager's events whose handlers do nothing: a place to hang task
// notifications on. It stays subscribed for its whole life.
class Notification : public frame::MonoSingletion<Notification> {
public:
    void getPrintInfo(const TaskEventArgs&) {}
    void finishPrintInfo(const TaskEventArgs&) {}
    void rewardPrintInfo(const TaskEventArgs&) {}
    void cancelPrintInfo(const TaskEventArgs&) {}

protected:
    void onStart() override;
};

// A gift panel with three pages (send, collect, none); exactly one page shows.
class GiftPanelController : public engine::Component {
public:
    enum class GiftPanelType { sendGifts = 0, CollectGifts = 1, noGift = 2 };

    engine::Ref<engine::Node> SendGiftsPanel, CollectGiftsPanel, NoGiftPanel;

    GiftPanelType Type() const { return type_; }
    void Type(GiftPanelType type);
    void SwitchToSend() { Type(GiftPanelType::sendGifts); }
    void SwitchToCollect() { Type(GiftPanelType::CollectGifts); }
    void SwitchToNo() { Type(GiftPanelType::noGift); }

protected:
    void onStart() override { Type(GiftPanelType::noGift); }

private:
    GiftPanelType type_ = GiftPanelType::noGift;
};

// The leaderboard's show and hide toggle. It starts hidden; showing it brings it in, hiding it plays
// the panel away and leaves its node active. The panel tells the tournament's standing as it shows.
class LeaderBoardController : public engine::Component {
public:
    // The part that grows in and out.
    engine::Ref<engine::Node> face;
    engine::Ref<engine::Text> standing;
    bool show = false;

    void changeShowValue();
    // The tournament's standing in words.
    static std::string standingText();

protected:
    void onStart() override;
};

} // namespace progression
