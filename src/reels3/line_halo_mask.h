#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"

#include <map>
#include <vector>

namespace reels3 {

// The halos of a three-reel machine: one halo image and one anticipation sound per reel, and a big
// halo over all reels. It runs the anticipation halo and sound of a reel that may complete a
// feature, the halos theme line managers start as reels stop or when a spin wins, and the big halo
// of a winning spin. Placed in the machine scene; its sprite sets and pulse values come from the
// machine's row of the scene table when it starts.
class LineHaloMask : public engine::Component {
public:
    static constexpr float fadeSeconds = 0.2f;
    static constexpr int haloPulses = 10240;
    static constexpr int bigHaloPulses = 102400;
    static constexpr int anticipationPulses = 1024;
    static constexpr float anticipationVolume = 0.5f;
    static constexpr float anticipationFadeSeconds = 0.5f;

    // The halo sequences that end at the next spin start.
    std::vector<engine::Tween> SequenceList;
    // Empty when the machine's art has no big halo.
    engine::Ref<engine::Image> bigImage;
    std::vector<engine::Ref<engine::Image>> lineHalo;
    // Halo sprite sets by mode; set k holds one sprite per reel, and a fourth sprite in set 0 is the
    // big halo.
    std::vector<std::vector<engine::SpritePtr>> haloSpriteLists;
    std::vector<engine::SpritePtr> bigSpriteLists;
    std::vector<engine::Ref<engine::AudioSource>> lineAudio;
    std::map<int, engine::Tween> animationSequence;
    float bigHaloAnimateForm = 0.85f;
    float minAlphaForSingleHaloAnimation = 0.5f;
    float maxAlphaForSingleHaloAnimation = 0.76f;
    float durationOfLineHaloAnimation = 0.2f;

    // The mask of the running scene (set when it is created).
    static engine::Ref<LineHaloMask> Instance();

    // A reel's halo pulses until the next spin starts.
    void AnimateHalo(int lineIdx, int haloMode, int loops);
    // A reel's halo pulses `loops` times and fades by itself.
    void AnimateHaloForLoop(int lineIdx, int mode, int loops);
    // The big halo of a winning spin, until the next spin starts.
    void AnimateBigImage();
    void ChangeBigImageSpriteForIndex(int idx);
    // Ends every halo sequence; their fade-outs run.
    void StopAllSeqences();
    void PlayExpectBonusAnimationForLine(int lineIdx);
    void StopExpectBonusAnimationForLine(int lineIdx);

protected:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

private:
    void readSceneValues();
    void showHaloSprite(int lineIdx, int mode);
    engine::Tween pulse(engine::Ref<engine::Image> image, float high, float low, float half, int loops);
};

} // namespace reels3
