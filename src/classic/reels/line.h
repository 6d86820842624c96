#pragma once

#include "classic/reels/tile.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <vector>

namespace classic {

class slotMachine;
class AllLineWildObjectController;

// One reel of the classic machine: `windowHeight + 1` cells under a moving strip.
//
// A spin chooses a uniform stop on the strip the round turns (base, free-spin, respin), builds the
// symbols it scrolls through with `planReel`, and scrolls one symbol every 0.05 s by sliding the strip
// down one pitch and shifting the sprites; the new symbol enters at the top cell. The later reels
// scroll longer, which is what makes them stop one after another; once two scatters have landed the
// reels after them scroll longer still. The last entries of the scroll are the window that is scored.
// The stop is a short bounce; 0.4 s later `TileFinishSpin` tells the controller.
//
// On top of the cells a reel carries the floating ("sticky") wilds of free spins and respins, a
// whole-reel wild overlay, endless rolling and the front and background effects of the respins.
class Line : public engine::Component {
public:
    // Scatters the reels of this spin counted so far, and the reel at which the count reached two (5
    // while it has not). The controller resets both before every spin.
    static inline int BonusCnt = 0;
    static inline int BonusCnt2StartFrom = 5;
    // The built-in reel art's name ("游戏界面/" + it), set by the scene set-up.
    static inline std::string reelImage;

    int IndexAtSlot = 0;
    int index_ = 0;
    engine::Ref<slotMachine> slot;
    int spinSymbolsCnt = 13;
    int extraSpinSymbolCnt = 27;
    std::vector<int> lineResultList;
    int currentMoveIndex = 0;
    std::vector<engine::Ref<Tile>> items;
    // The moving strip; the leprechaun machine has a taller one of its own.
    engine::Ref<engine::Node> moveRT;
    engine::Ref<engine::Node> moveRTNormal;
    engine::Ref<engine::Node> moveRTLepre;
    float offsetY = 0;
    float targetAnchoredY = 0;
    float moveTime = 0.05f;
    bool readyForNextRoll = true;
    // The controller started this reel for the spin under way and it has not drawn its result yet.
    bool resultPending = false;
    bool InfinityRolling = false;
    bool haveBonusInResult = false;
    int bonusIndex = 0;
    bool hasExpectingBonus = false;
    engine::Ref<engine::AudioSource> lineSound;
    // The reel's own background, and the one the respin fades in over it.
    engine::Ref<engine::Image> reelBackground;
    engine::Ref<engine::Image> SpecialBG;
    // The front animation of the respin's first reel.
    engine::Ref<engine::Image> AnimationImage;
    std::vector<engine::SpritePtr> firstLineAnimationSprites;

    // Sticky wilds, one entry per window row.
    std::vector<engine::Ref<engine::Image>> floatItems;
    // 0 for none, else the sticky wild's multiplier 1 to 3 (above 10 while it alternates).
    std::vector<int> specialResult;
    std::vector<int> floatItemStatus;
    // The multiplier mark inside each floating wild of free spins, and its running end flash.
    std::vector<engine::Ref<engine::Image>> wildXImage;
    std::vector<std::optional<engine::RoutineId>> wildxStopAnimations;
    engine::Ref<engine::Node> allLineWildObject;
    engine::Ref<AllLineWildObjectController> alc;
    engine::SpritePtr goldenWildSprite;
    engine::SpritePtr scatterSprite;

    // The reel reaches its last symbol; it has stopped and settled; it starts and ends rolling.
    engine::Event<> TileAboutToFinishSpin;
    engine::Event<> TileFinishSpin;
    engine::Event<> RollingOnEvent;
    engine::Event<> RollingOffEvent;

    // Builds the cells and the first scroll; once, when the controller starts.
    void setupLineView();
    // Starts this reel on the next frame (the position among the spinning reels is not used).
    void Spin(int delay);
    // Starts an idle, ready reel, or stops a rolling one early.
    void setRolling();
    // Moves the scroll to its last `windowHeight` steps.
    void quickStop();
    // Chooses the stop and builds the scroll for the round being played.
    void updateResultList();
    // Chooses a stop as a spin does and returns the window from the top down, without scrolling.
    std::vector<int> UpdateResultForTest();
    // The window the scroll ends on, from the top row down.
    std::vector<int> finalWindow() const;

    bool Rolling() const { return isRolling; }
    int SpinTilesCount() const { return spinTilesCount; }
    // Setting the cell count tells the controller the reel has finished; 0 resets it for the next spin.
    void SpinTilesCount(int count);

    void playLineSound(const std::string& name);

    // Sticky wilds and effects.
    // Makes or upgrades the floating wilds of this reel's window; true when a new one was made.
    bool GenerateWildFloatTile(bool flag = false);
    void stopWild_Scatter_Animation();
    void ChangeFloatItemsAlpha(float alpha);
    // The floating wild of a row alternates with the scatter under it every 0.3 s until the next
    // spin's clean-up.
    void StartAnimatingFloatItem(engine::Ref<engine::Image> image, int row);
    // The row's mark plays frame set `set` (multipliers 1 to 3), then flashes every 2 s. Without the
    // machine's frames the mark shows the multiplier as a caption instead.
    void AnimateWildX(int row, int set);
    void AnimateWildXEndFlash(int row, int set);
    // Destroys the floating wilds and starts fresh per-row arrays (a plain base-game spin).
    void clearFloatItems();
    bool allLineWild() const { return allLineWild_; }
    void allLineWild(bool value);
    void TileAllWild();
    void startInfinityRolling();
    void frontEffectOn();
    void frontEffectOff();
    void backgroundEffectOn();
    void backgroundEffectOff();

    int windowHeight() const;

protected:
    void onDestroy() override;

private:
    void startRoll();
    void shiftAndLoad(int symbol);
    void onStepComplete();
    void endRoll();
    void playStopSounds();
    void checkAnticipation();
    void flagExpecting();
    int extraSymbolsForEarlyStop() const;
    void stretchFloatItem(const engine::Ref<engine::Image>& image);
    engine::Routine alternate(engine::Ref<engine::Image> image, int row);
    engine::Routine playWildX(engine::Ref<engine::Image> mark, int row, int set);
    engine::Routine flashWildX(engine::Ref<engine::Image> mark, int set);
    void addWildXMark(const engine::Ref<engine::Image>& floating, int row);
    void stopWildXFlash(int row);
    void loadFrontAnimation();

    bool isRolling = false;
    bool allLineWild_ = false;
    bool frontAnimationLoaded_ = false;
    int spinTilesCount = 0;
    engine::Tween t;
};

} // namespace classic
