#pragma once

#include "classic/reels/line.h"
#include "classic/rules/slot_result.h"
#include "classic/rules/symbol_grid.h"
#include "commerce/offers/machine_offer_hooks.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace progression {
class Tournament;
}

namespace classic {

class BetController;
class GameHandler;
class PaylineControl;
class RespinActionController;

// The classic five-reel machine's controller, on the scene node "slotMachine".
//
// It owns the five reels, the window and result of the spin being played and the round's win. A spin
// starts here (`spinPanels`): a paid spin checks and takes the total bet, every spin resets its marks
// and starts the reels that are not held; the reels report their stops, and when the last one needed
// has stopped (`AnimationPanels`, once per spin) the window the reels show is scored and settled.
//
// The settlement (`settle_flow.cpp`) reads the window, has it evaluated, shows the won lines and the
// win popup, lets the post-spin offers run, credits the win once (in free spins: into the running
// total), asks the respin policy whether a respin follows, adds experience, and ends the round:
// `Normal` with the double-up button, the entry into a won bonus, or the next auto or free round.
// Its steps are guarded by once-only marks, so a tail entered twice pays and decides once.
//
// The win is decided when the last reel of the spin has drawn its result, about two seconds before the
// settlement scores the window: the controller scores then the window the settlement will score, with
// the held wilds it will score with, records the win as owed and holds the bonus it wins (or counts
// the free spin into the bonus held), and the settlement goes on from that score. So a game closed or
// killed while the reels roll pays the spin at the next launch. The free
// spins' counter, running total and end are in `free_spin_record.cpp`; the hooks the offer chain
// opens its offers through are in `offer_hooks.cpp`.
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

    // The scene's tournament: every credited win of a paid spin, and a free-spin total, counts.
    engine::Ref<progression::Tournament> tournamentController;
    // The respin policy of the scene type, and the won-payline show.
    engine::Ref<RespinActionController> respinPolicy;
    engine::Ref<PaylineControl> PayLineController;

    // Free spins: the running total and its display, the counter, the multiplier badge, the info
    // box and the music.
    std::int64_t bonusGetCoin = 0;
    std::int64_t currentEndBonusValue = 0;
    engine::Ref<engine::Text> bonusCoinText;
    engine::Ref<engine::Text> LeftFreeSpinTimesText;
    engine::Ref<engine::Image> freeSpinMultiplier;
    // The badge's "x3", for a scene whose badge art carries no number.
    engine::Ref<engine::Text> freeSpinMultiplierLabel;
    engine::Ref<engine::Node> freeSpinMultiplierObject;
    engine::Ref<engine::Node> FreeSpinInfoObject;
    engine::Ref<engine::AudioSource> freeSpinMusic;
    // The double-up gamble's screen: it takes the win as its stake.
    std::function<void(std::int64_t stake)> startDoubleUp;

    // The machine's jackpot, when it has one: whether this spin won it, and its payout with its
    // popup. Empty on machines without a jackpot.
    struct JackpotHook {
        std::function<bool()> wonThisSpin;
        std::function<void()> PlayerWin;
    };
    JackpotHook jackpot;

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
    // A reel of the spin under way has drawn its result; once every one has, the spin's win is owed.
    void reelResultDrawn();
    void SlotStop() { OnSlotStopSpin.raise(); }

    void ShowWildSteakObject();
    void ShowRespinObject();
    void ShowWildRespinObject();
    void hideSpecialObject();
    void loadLineWildAnimationAsset();

    void buttonNormal();
    void spinButtonGray();
    void SpinButtonNormal();
    void ButtonGrayExecptSpin() { SpinButtonNormal(); }
    // The experience of a paid spin, as the round end adds it.
    void AddEXForBonus();
    // The symbols each reel rolls through for a window `windowHeight` high.
    void initlineTileNumber();

    // Settlement and round end.
    void CalculateScorePlayerGet();
    void CheckWild();
    void IfBigWinOrHugeWin();
    void showWinPayLine();
    void ShowMoneyTextJumpAnimation();
    void ShowMoneyTextDirectly();
    void AfterSpinWin();
    void AfterSpinWinWithSkipped(bool skip);
    void AfterNormalWin();
    void afterScoreDisplay(float delayTime, bool skip);
    void AddMoneyToPlayerData();
    void afterSpinStuff();
    void afterAutoSpinRoundEnd();
    void afterNormalSpinRoundEnd();
    void FinishSlot();
    void DelayAction(float dTime, std::function<void()> callback);
    void AfterNoWin(bool skip) { afterScoreDisplay(0.02f, skip); }
    void AfterBigWin() { afterScoreDisplay(0.1f, false); }
    void AfterMultipilerDisappear() { afterScoreDisplay(1, false); }
    // A huge win's multiplier wheel before the tail, outside free spins.
    void AfterHuuugeWin();
    void showMultiPlierWithAction(std::int64_t money, std::function<void()> action);
    void TestAD();
    // `count` calls `dTime` apart: `each` while more than one remains, `last` on the last one, and
    // `afterSecondToLast` right after the second-to-last.
    void RepeatAction(float dTime, int count, std::function<void()> each,
                      std::function<void()> afterSecondToLast, std::function<void()> last);
    // The double-up button: the win becomes the gamble's stake.
    void showDoubleMoneyUI();

    // Free spins.
    void showLeftSpinCount();
    void updateLeftSpinText();
    void ShowBonusRecord();
    void UpdateBonusGetCoin(std::int64_t old, std::int64_t newValue, int fps);
    void StopJumpBonusMoneyTextSetToEndValue();
    void HideBonusRecord();
    void afterFreeSpinAction();
    void AfterFreeSpinMultipilerDisappear();
    void PlayFreeSpinBGM();
    void FreeSpinMusicLower();
    void FreeSpinMusicUp();
    std::int64_t BonusGetCoin() const { return bonusGetCoin; }

    // The analytics report level of a win against the total bet: 1 below the bet, then 2, 3 and 4
    // below 3, 5 and 10 bets, else 5.
    static int reportLevel(std::int64_t win, std::int64_t totalBet);

    // The window the reels show, symbol ids [row, reel].
    SymbolGrid windowShown() const;

    // Developer entries that no control of the game reaches: ten million quick simulated spins at
    // this machine's total bet (their summary lines), and one simulated player from 1,000,000 coins
    // through 100,000 spins of this machine (the coins left; none when its result file cannot be
    // written). Both are defined beside the developer simulation, in src/devtools/steering.
    std::vector<std::string> ToggleSimulation();
    std::optional<std::int64_t> test();

protected:
    void onStart() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    bool paidSpinAllowed();
    void outOfMoney();
    void stopAutoSpinForRefusal();
    void pauseForLevelUp();
    void resumeAfterLevelUp();
    void showIndicator(const engine::Ref<engine::Node>& indicator);
    void hookOffers();
    void unhookOffers();

    engine::Routine jiesuanliucheng();
    engine::Routine scoreDisplayTail(float delayTime, bool skip);
    engine::Routine delayed(float dTime, std::function<void()> callback);
    engine::Routine rollBonusCoin(std::int64_t from, std::int64_t step, int steps, std::int64_t rest);
    engine::Routine restoreAutoSpinAfterFreeSpins();
    engine::Routine repeated(float dTime, int count, std::function<void()> each,
                             std::function<void()> afterSecondToLast, std::function<void()> last);
    // A window as the settlement scores it: whole wild reels as wilds, and on the held-wild machine
    // the sticky wilds it holds once the window's wilds have landed (`holdsWilds`; `addsHeldWild` when
    // one of them is new).
    struct ScoredSpin {
        SymbolGrid window;
        SymbolGrid held;
        SlotResult result;
        bool holdsWilds = false;
        bool addsHeldWild = false;
    };
    // Scores the window the reels have drawn; it draws nothing and changes nothing.
    ScoredSpin scoreDrawnWindow() const;
    // The win as credited: times the money multiple, and in free spins the free-spin multiplier.
    std::int64_t creditedWin() const { return creditedWin(scoreGetThisRound); }
    std::int64_t creditedWin(std::int64_t score) const;
    // Records the spin's win as owed, and keeps the free spins it wins or plays beside the bonus's
    // running total, in the step that decides it.
    void recordDecidedWin(const ScoredSpin& spin);
    void holdWonBonus(const SlotResult& won);
    // Holds the base-game respin chain as the spin just drawn leaves it, or lets it go when no respin
    // follows (`held_respins.cpp`).
    void holdRespinsLeft(const ScoredSpin& spin, bool respinFollows);
    void countFreeSpinInHold(const ScoredSpin& spin);
    bool freeSpinsWonCount() const { return freeSpinsWonCount(slotResultInfo); }
    bool freeSpinsWonCount(const SlotResult& result) const;
    std::int64_t totalBet() const;
    std::pair<std::int64_t, std::int64_t> experienceBets() const;

    int lsc_ = 0;
    bool privateBDAS_ = false;
    engine::Ref<BetController> bc_;
    // A level-up view is up and the round end waits for it to close.
    bool roundEndAfterLevelUp_ = false;
    std::optional<engine::RoutineId> bonusRoll_;
    commerce::MachineOfferHooks offerHooks_;
    // The spin under way has recorded what it decided (`drawnSpin_`), or no spin is under way.
    bool drawnSpinRecorded_ = true;
    ScoredSpin drawnSpin_;
};

} // namespace classic
