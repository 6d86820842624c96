#pragma once

#include "reels3/bonus_fsm_manager.h"
#include "toolkit/numbers/gui_image_text.h"

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/timing/tween.h"

#include <string>

namespace reels3::triple_double_heart {

// TripleDoubleHeart's free-spin series: the bar with the free spins left slides in at a series'
// start, to a start jingle, counts down spin by spin and slides out when the series ends. The free
// spins themselves are the engine's.
class TripleDoubleHeartBonusFSMManager
    : public SceneRoleFactory<TripleDoubleHeartBonusFSMManager, BonusFSMManager> {
public:
    static constexpr const char* freespinBarPath = "fire_cannon/Prefabs/TripleDoubleHeart/freespin-bar";
    static constexpr float slideSeconds = 0.5f;

    engine::Ref<engine::Node> freespinTips;
    engine::Ref<toolkit::GUIImageText> freeSpinCntText;
    engine::Vec2 tipsHiddenPosition{200, -181};
    int freeSpinTarget = 0;
    std::string freespinStartSoundPath = "sounds/jingles/free_spins_won";

    TripleDoubleHeartBonusFSMManager();

    void StartBonus() override;
    void ExitBonus() override;
    void LoadBonusEvent() override;

    void setFreespinTimes(int freespinTimes);
    // Shows the free spins left after the current one.
    void updateFreespinProcess(int process);
    // The start jingle's source on the bar, made on first use.
    engine::Ref<engine::AudioSource> freeSpinSound();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void slideTo(float y, engine::Ease ease);

    engine::Ref<engine::AudioSource> fss;
    engine::Tween slide_;
    engine::Event<int>::Id targetSubscription_ = 0;
    engine::Event<int>::Id processSubscription_ = 0;
    engine::Event<>::Id exitSubscription_ = 0;
};

} // namespace reels3::triple_double_heart
