#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <string>

namespace engine {
class World;
}

namespace devtools {

// Small components for developers only. The game places none of them; a developer places one on a
// scene node (playtest's `debug place`), and binds its operations to controls there.

// Shows the player's strategy indexes, the day's reel set, the country and the install days in its
// text, 0.1 s after it starts.
class TempInfoText : public engine::Component {
public:
    engine::Ref<engine::Text> t;

    void fillText();
    // The ad gate's call without arguments, which shows nothing.
    void showAD();
    // What the text shows.
    static std::string infoText();

protected:
    void onStart() override;
};

// Fills the mailbox with test prizes and collects them; logs the coins the mailbox announces. Its
// prizes are real coins once the mailbox view credits them, so it stays out of shipped scenes.
class TestMailBox : public engine::Component {
public:
    // A tournament prize of 200 to 1,999,999 coins for a rank from 1 to 321.
    void AddReward();
    // Marks the first mail collected and drops the collected ones.
    void RemoveReward();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void rewardDistributed(int amount);
    void afterCollect();
    bool subscribed_ = false;
};

// Switches the language to English and shows a "Text" template under its node.
class Test : public engine::Component {
protected:
    void onAwake() override;
    void onStart() override;
};

// Shows a video of the second rewarded-video network at its default location, then caches one.
class TestChartAD : public engine::Component {
public:
    void ToggleRewardVideoAD();
};

// The "Text" template: one text, for the language test.
void registerDebugTemplates(engine::World& world);

} // namespace devtools
