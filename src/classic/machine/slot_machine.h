#pragma once

#include "classic/reels/line.h"
#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace classic {

class BetController;
class GameHandler;

// The classic five-reel machine's controller, on the scene node "slotMachine".
//
// It owns the five reels, the window and result of the spin being played and the round's win. A spin
// starts here (`spinPanels`): a paid spin checks and takes the total bet, every spin resets its marks
// and starts the reels that are not held; the reels report their stops, and when the last one needed
// has stopped (`AnimationPanels`, once per spin) the window the reels show is scored and settled.
class slotMachine : public engine::Component {
public:
    using SpinDelegate = engine::Event<>;

    // The number of reel stops that complete a spin; the respins need fewer.
    static inline int targetSpinLineNumber = 5;
    static constexpr int bigwinMultiple = 7;

    bool skipAnimation = false;
    bool didEnterAnimation = false;
    bool didStartResultAnimation = false;
    int windowWidth = 5;
    int windowHeight = 3;
    bool reSpinOn = false;
    bool freeSpinInRespin = false;
    bool respinInFreespin = false;
    bool respinInRespin = false;
    int winDivideBet = -1;
    bool DidSettle = false;
    std::int64_t enterTimeTicks = 0;
    std::string slotID;
    std::int64_t betMoneyThisSlot = 0;
    // The machine's buttons, greyed per image outside `Normal`; the first is the spin button.
    std::vector<engine::Ref<engine::Image>> ButtonNeedChangeColor;
    int targetFreeSpinCnt = 0;
    int freeSpinProcess = 0;
    // Respin indicators the respin policies show, and the max-bet control they hide.
    engine::Ref<engine::Node> respinIndicatorObject;
    engine::Ref<engine::Node> wildSteakObject;
    engine::Ref<engine::Node> specialIndicatorObject;
    engine::Ref<engine::Node> wildRespinObject;
    engine::Ref<engine::Node> maxbetObject;
    engine::Ref<engine::Node> doubleMoneyUI;
    engine::Ref<engine::Node> doubleMoneyBtn;
    SpinDelegate OnSlotStopSpin;
    SpinDelegate OnSlotFinishEnd;
    SpinDelegate OnWildCheckDone;
    engine::Ref<GameHandler> gameHandler;
    // The reel columns, left to right, and their reels.
    std::vector<engine::Ref<engine::Node>> panels;
    std::vector<engine::Ref<Line>> Lines;
    SymbolGrid WildScatterTable;
    SymbolGrid intResults;
    SlotResult slotResultInfo;
    std::array<int, 5> lineTileNumber{13, 22, 32, 41, 50};
    std::int64_t scoreGetThisRound = 0;
    engine::Ref<engine::Text> winScoreText;
    engine::Ref<engine::AudioSource> stop;
    std::array<int, 5> wildInfo{};
    float StaticDelayTime = 0;
    bool didAddMoney = false;
    bool JinRuJieSuan = false;
    std::array<int, 4> after_ScoreDisplayProcess{};
    // Wild-multiplier frames from the machine's package: three sets, and their end flashes.
    std::array<std::vector<engine::SpritePtr>, 3> wildxxAnimationSprites;
    std::array<std::vector<engine::SpritePtr>, 3> wildxxAnimationEndFlashSprites;

    static inline bool DelayShowPayline = false;
    static inline float delayShowPaylineTime = 0;

    int LeftSpinCounts() const { return lsc_; }
    void LeftSpinCounts(int count) { lsc_ = count; }
    bool BonusDuringAutoSpin() const { return privateBDAS_; }
    void BonusDuringAutoSpin(bool value) { privateBDAS_ = value; }
    engine::Ref<BetController> _betControler() const { return bc_; }
    void _betControler(engine::Ref<BetController> bets) { bc_ = std::move(bets); }

    // One spin: paid in the base game, free in free spins and respins.
    void spinPanels();
    void DoSpinPanels();
    void resetParameterBeforeSpin();
    // The player's stop: every rolling reel stops early.
    void toggleSpin();
    // A reel finished, or reached its last symbol.
    void TileSpinEvent();
    void TileAboutStopEvent();
    // Every required reel has stopped: settle the spin, once.
    void AnimationPanels();
    void SlotStop() { OnSlotStopSpin.raise(); }

    void ShowWildSteakObject();
    void ShowRespinObject();
    void ShowWildRespinObject();
    void hideSpecialObject();
    void loadLineWildAnimationAsset();

    void buttonNormal();
    void spinButtonGray();
    void SpinButtonNormal();

    // The window the reels show, symbol ids [row, reel].
    SymbolGrid windowShown() const;

protected:
    void onStart() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    bool paidSpinAllowed();
    void outOfMoney();
    engine::Routine settle();
    void pauseForLevelUp();
    void resumeAfterLevelUp();
    void showIndicator(const engine::Ref<engine::Node>& indicator);

    int lsc_ = 0;
    bool privateBDAS_ = false;
    engine::Ref<BetController> bc_;
};

} // namespace classic
