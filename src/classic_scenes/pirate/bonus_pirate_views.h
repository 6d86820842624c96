#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <vector>

namespace classic {

class BonusPirateUI;

// The pick bonus's two welcome bubbles: each shows 4 s apart (or when the one before is tapped away),
// and picking opens when the last has gone.
class BonusPirateWelcomeView : public engine::Component {
public:
    static constexpr float firstSeconds = 0.1f;
    static constexpr float bubbleSeconds = 4;

    std::vector<engine::Ref<engine::Node>> gos;
    std::vector<engine::Ref<engine::Node>> rts;
    engine::Ref<BonusPirateUI> adHereUI;
    std::array<int, 2> rtsDismissFlag{};
    bool markToDestroy = false;

    // The tap on bubble `index`.
    void CloseCurrentView(int index);
    void closeWelcomeView() { markToDestroy = true; }

protected:
    void onStart() override;

private:
    engine::Routine showBubbles();
    void openPicking();
};

// The pick bonus's result panel: the coins found times the multiplier, then the payout, then it
// closes and lets the screen show every chest.
class BonusPirateResultView : public engine::Component {
public:
    engine::Ref<BonusPirateUI> adHereUI;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Node> resultRT;
    engine::Ref<engine::Graphic> gc;
    engine::Ref<engine::Node> rt;
    bool markToDestroy = false;

protected:
    void onStart() override;

private:
    engine::Routine present();
};

} // namespace classic
