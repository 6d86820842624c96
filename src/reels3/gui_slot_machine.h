#pragma once

#include "reels3/caculate3x3_scatter_win.h"
#include "reels3/gui_bonus_fsm.h"
#include "reels3/gui_settle_fsm.h"
#include "reels3/gui_slot_result.h"
#include "reels3/gui_spin_states.h"
#include "reels3/slot_line.h"
#include "reels3/slot_machine_line_spin_result_controller.h"
#include "reels3/slot_win_symbol_animation.h"
#include "reels3/symbol_entity_manager.h"

#include "commerce/offers/machine_offer_hooks.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "platform/clock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reels3 {

// A spin's win in the coins' records, from the build of its last reel's result to its credit.
inline constexpr const char* spinWinRound = "ThreeReel.Win";

// The controller of a three-reel machine scene, on the node "SlotMachineController"; it lives as
// long as the scene. It owns the machine's states and the current one, the three reels, the spin
// sound and the glue between the event hub, the player's coins and the reports. Every spin passes
// through it:
//
// 1. The spin button calls the current state's `Tap`; in normal that raises `SpinBtnTapAtNormal`
//    and the spin state becomes current.
// 2. The spin state reports the round's start; for a paid spin it compares the coins with
//    `SlotBetInfo::TotalBet()` (too few: `CantContinueSpin`, the machine returns to normal and
//    takes nothing) and takes the bet (`GamePrepareSpin`), then starts the reels (`GameWillSpin`).
// 3. Each reel stop is counted; after the last the settle state starts 0.3 s later.
// 4. The settle scores the window, raises `SlotResultFixedAt` (this controller credits the win),
//    runs the theme's steps and experience, and picks the next state, entered 0.5 s later.
//
// The win is decided when the last reel's result is built, long before the settle credits it: the
// controller scores the window the settle will score then and records the win as owed
// (`spinWinRound`), and the settle's credit hands that record over, so a game closed or killed while
// the reels roll pays it at the next launch. A theme whose window starts a feature of its own holds
// the feature then too (`HoldFeatureWonBy`: HotSeven's wheel, TopCash's cash bonus,
// TripleDoubleHeart's free spins still to play); a win that a
// feature draws later (the fire cannon's shells, MerryChirsmas's bonus game, SuperComboRespin's
// extra) is owed from that later draw.
//
// In a machine scene the scene manager (`SlotSceneManager`) is there: the controller's start has it
// read the machine's data and sets `SlotScene`; a machine with no playable file leads back to the
// lobby. Without one (a test scene) the scene sets `SlotScene` and reads the file before the start.
// The reels are filled in by the scene either way.
class GUISlotMachine : public engine::Component, public SlotLineHost {
public:
    static constexpr const char* nodeName = "SlotMachineController";
    static constexpr std::array<int, 3> lineSpinSymbolsCnt{8, 16, 24};
    static constexpr std::array<float, 3> lineSpinDuration{0.5f, 1.0f, 1.5f};
    static constexpr float spinVolume = 0.5f;
    static constexpr float spinFadeSeconds = 0.1f;

    std::vector<engine::Ref<SlotLine>> AllLines;
    // Background music; optional.
    engine::Ref<engine::AudioSource> bgm;
    std::int64_t totalBetThisSlot = 0;
    std::int64_t totalWinDuringFreeSpin = 0;
    platform::DateTime enterTime;
    std::vector<engine::ClipRef> spinClips;
    engine::Ref<SymbolEntityManager> sceneSymbolManager;
    engine::Ref<SlotMachineLineSpinResultController> sceneLineResultController;
    engine::Ref<SlotWinSymbolAnimation> sceneWinSymbolAnimation;
    // The scatter pays of machines with the free-spin feature, filled at start-up.
    Caculate3X3ScatterWin scatterWin;

    GUISlotMachine();
    ~GUISlotMachine() override;

    // The controller of the running scene, or empty outside a machine scene.
    static engine::Ref<GUISlotMachine> Instance();

    const std::string& SlotScene() const { return sceneName_; }
    void SlotScene(const std::string& name);

    GUIFSM* CurrentState() const { return current_; }
    // Stores the new state, then has the previous one (if any) leave to it.
    void CurrentState(GUIFSM* state);

    GUINormalFSM& Normal();
    GUIAutoSpinFSM& AutoSpin();
    GUISpinFSM& Spin();
    GUIBonusFSM& Bonus();
    GUISettleFSM& Settle();
    GUIInterruptFSM& Interrupt();

    // The player's coins are below the total bet.
    bool OutOfMoney() const;
    // The bet may change only while the machine is idle, so a spin is paid at the bet it was
    // charged at. The bottom bar asks this before every bet change.
    bool CanChangeBet() const { return current_ == normal_.get(); }

    void Tap();
    void LongTap();
    void ChangeBet();
    // The first bonus spin of a fresh series, after the bonus manager's delay.
    void TriggerBonus(float delayTime);
    // Scores the reels' resting windows (and scatters with the free-spin feature).
    GUISlotResult CalculateReward();
    // Scores a window, by reel then row, as `CalculateReward` scores the reels'. It draws nothing.
    GUISlotResult scoreWindow(std::vector<std::vector<int>> outcome);
    // The window the reels rest on, by reel then row.
    std::vector<std::vector<int>> outcomeMatrix() const;

    bool ThisLineExpectBonus(int lineIndex) override;
    bool NextLineExpectBonus(int thisLineIdx) override;
    void TurnOnExpectBonusOnLine(int lineIdx) override;
    void LineResultBuilt() override;

    // Delayed-call targets.
    void enterSettle();
    void exitSettle();
    void changeStatueToBonus();

    // The reel-spin sound source, made on first use.
    engine::Ref<engine::AudioSource> spinAudio();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    // Hub handlers.
    void startSpin();
    void beforeSpin();
    void afterSpinFinish();
    void normalTap();
    void spinTap();
    void autospinTap();
    void normalLongpress();
    void spinLongpress();
    void cannotSpin();
    void cannotAutospin();
    void BonusEnd();
    void singleLineStop(int reel);
    void PlayerMoneyAddBy(std::int64_t totalWin);
    void SlotSpinStartEvent(const std::string& state);

    void subscribe(bool on);
    void setUpEvaluators();
    void payRoundsLeftBehind();
    void playSpinSound();
    void stopPlaySound();
    void quickStop();
    // Once every reel of the spin under way has its result: records what the settle will pay.
    void oweDrawnSpin();
    void ReportPlayerWin(std::int64_t win, std::int64_t bet, bool ifhaveBonus);
    void ReportBonusWin();
    void playerWinLineSymbolEffect();
    // The post-spin offers this machine can show.
    void registerOffers(bool on);
    std::string reportedSceneName() const;

    std::string sceneName_;
    GUIFSM* current_ = nullptr;
    std::unique_ptr<GUINormalFSM> normal_;
    std::unique_ptr<GUIAutoSpinFSM> autoSpin_;
    std::unique_ptr<GUISpinFSM> spin_;
    std::unique_ptr<GUIBonusFSM> bonus_;
    std::unique_ptr<GUISettleFSM> settle_;
    std::unique_ptr<GUIInterruptFSM> interrupt_;
    engine::Ref<engine::AudioSource> spinAudio_;
    commerce::MachineOfferHooks offerHooks_;
    bool started_ = false;
    // The spin under way has recorded its drawn win (or no spin is under way).
    bool drawnSpinOwed_ = true;
};

// The report's win type of a win against the total bet: 1 below 1x, 2 below 3x, 3 below 5x, 4 below
// 10x, 5 from 10x.
int winTypeFor(std::int64_t win, std::int64_t totalBet);

} // namespace reels3
