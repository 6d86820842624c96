#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material.h"
#include "engine/ui/text.h"
#include "toolkit/animation/gui_alpha_seqence_animation.h"
#include "toolkit/animation/gui_anchor_move_sequence_animation.h"
#include "toolkit/animation/gui_rotate_seqence_animation.h"
#include "toolkit/animation/gui_scale_animation.h"
#include "toolkit/animation/material_property_animation.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace reels3::top_cash {

// The amazing cash bonus, TopCash's take-or-try-again game, on the template
// "fire_cannon/Prefabs/TopCash/AmazingCashBonus", shown one screen above the machine. The whole
// machine scrolls down to bring it into view; the player gets up to four offers, each a number of
// distinct items drawn by weight and lit one by one, worth the sum of its cash items times the
// product of its multipliers in total bets. The player takes an offer or tries again; the fourth is
// taken. The scene scrolls back, the taken offer is paid into the coins and `extraIncome` and
// celebrated, and the completion runs once; it goes through the board, so it needs nothing of this
// node, which removes itself afterwards. From the first draw on, the offer drawn last is owed, so a
// cut before the payment pays it.
class AmazingCashBonus : public engine::Component {
public:
    float maxBrightness = 2.6f;
    float overMaxBrightness = 3;
    engine::Ref<engine::Node> lookupHeightReference;
    engine::Ref<engine::Node> gameview;
    engine::Ref<engine::Image> lookup;
    std::vector<engine::Ref<engine::Node>> arrows;
    engine::SpritePtr congratulationSprite;
    std::vector<engine::Ref<engine::Node>> sceneObjectsRects;
    float lookupHeight = 99;
    float screenHeight = 720;
    std::vector<engine::Ref<engine::Image>> tableLine1Image, tableLine2Image, tableLine3Image,
        tableLine4Image;
    std::vector<engine::Ref<toolkit::GUIAlphaSeqenceAnimation>> sideLight;
    std::vector<engine::Ref<engine::Image>> CandidatesTreasure;
    std::vector<engine::Ref<toolkit::MaterialPropertyAnimation>> MaterialAnimators;
    std::vector<engine::Ref<engine::AudioSource>> itemAudios;
    bool didTakeOffer = false;
    int totalChances = 4;
    int leftChances = 4;
    engine::Ref<engine::Image> displayBoard;
    std::vector<engine::SpritePtr> displayBoardSprite;
    engine::Ref<engine::Node> CurrentOfferDetailObject;
    engine::Ref<engine::Text> currentOfferDetailText;
    engine::Ref<engine::Text> leftOfferText;
    engine::Ref<engine::Node> resultObject;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Image> titleAnimationImage;
    // The title's beat and glow, switched on when the opening ends.
    engine::Ref<toolkit::GUIScaleAnimation> titleScaleAnimation;
    engine::Ref<toolkit::GUIAlphaSeqenceAnimation> titleAlphaAnimation;
    // The stars round the title: each turns and twinkles.
    std::vector<engine::Ref<toolkit::GUIRotateSeqenceAnimation>> titleStarRotation;
    std::vector<engine::Ref<toolkit::GUIAlphaSeqenceAnimation>> titleStarAlphaMotion;
    engine::Ref<toolkit::MaterialPropertyAnimation> titleShineMaterial;
    engine::MaterialPtr titleMaterial;
    engine::Ref<toolkit::MaterialPropertyAnimation> displayBrightnessAnimation;
    std::vector<engine::Ref<engine::Image>> displayFrameLights;
    // While items are revealed the frame lights blink and race round the display.
    std::vector<engine::Ref<toolkit::GUIAlphaSeqenceAnimation>> frameLightAlpha;
    std::vector<engine::Ref<toolkit::GUIAnchorMoveSequenceAnimation>> frameLightAnchor;
    engine::Ref<engine::Image> displayStar;
    engine::Ref<engine::Button> takeOfferButton;
    engine::MaterialPtr takeOfferMaterial;
    engine::Ref<toolkit::MaterialPropertyAnimation> takeOfferMaterialAnimation;
    engine::Ref<engine::Button> tryAgainButton;
    engine::MaterialPtr tryAgainMaterial;
    engine::Ref<toolkit::MaterialPropertyAnimation> tryAgainMaterialAnimation;
    engine::Ref<engine::AudioSource> bonusStartSound, waitingItemSelectionSound, bonusButtonSound,
        lastOfferWinningSound, waitingUserDecideSound;
    int revealedItem = 0;
    std::vector<int> selectOfferItemIndex;
    std::function<void()> AmazingCashBonusCompleteAction;

    // Keeps the bonus shown over the machine, with the total bet and the offer tables it will draw
    // from, as a held feature until its first offer is drawn: a cut before then has the next launch
    // play it. The settle holds it as soon as the spin's window is drawn.
    static void holdUntilDrawn();
    // Starts the scroll and the opening; called by the machine 3 s after the bonus is shown.
    void StartCashBonus();
    // Bound to the take button.
    void TakeOffer();
    // Bound to the try-again button.
    void TryAgain();
    // The current offer's worth in total bets.
    std::int64_t CalculateWin() const;

    // Delayed-call targets.
    void CandidatesBrightnessAnimationOnStart();
    void CandidatesBrightnessAnimation();
    void StopCandidateBrihtnessAnimation();
    void TitleMaterialShining();
    // Switches every title star animation on.
    void TitleStartAnimation();
    void SetAllCandidatesBrightnessToMaxBrightness();
    void StartOffer();
    void SetAllCandidatesBrightnessToMinBrightness();
    void StartRevealItems();
    void revealItems();
    void revealEachItem();
    void SideLightGlowOff();
    void FinishBonus();
    void PlayWinAnimation();

protected:
    void onStart() override;

private:
    void setCandidate(int index, float brightness);
    void pulseCandidate(int index, float max, float min, float seconds, int loops, float delay, float end);
    void flashBankNotes();
    void frameLights(bool on);
    void OneOfferEnd();
    void DisplayYouWin();
    void enableButtons(bool on);
    void sideLights();
    void play(const engine::Ref<engine::AudioSource>& source);
    void stop(const engine::Ref<engine::AudioSource>& source);
    void scroll(float by, float seconds, std::function<void()> done);
    std::vector<std::vector<engine::Ref<engine::Image>>> tableImages_;
};

} // namespace reels3::top_cash
