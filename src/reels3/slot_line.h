#pragma once

#include "reels3/reel_outcome.h"
#include "reels3/slot_line_manager.h"
#include "reels3/slot_line_preferences.h"
#include "reels3/slot_line_view.h"
#include "reels3/slot_tile.h"

#include "engine/audio/audio_source.h"
#include "engine/timing/tween.h"

#include <string>
#include <vector>

namespace reels3 {

// What a reel asks of the machine it belongs to; the machine controller implements it and hands
// itself to every reel (`SlotLine::machine`).
class SlotLineHost {
public:
    virtual ~SlotLineHost() = default;
    // Whether this reel's next roll anticipates a bonus (only the third reel can).
    virtual bool ThisLineExpectBonus(int reel) = 0;
    // Whether the reel after this one should start anticipating when this one stops.
    virtual bool NextLineExpectBonus(int reel) = 0;
    virtual void TurnOnExpectBonusOnLine(int reel) = 0;
    // This reel's result for the roll under way is built.
    virtual void LineResultBuilt() {}
};

// One reel of a three-reel machine, on its own node; the machine controller holds the three in
// reel order.
//
// A spin: the result controller sets `spinDuration`, calls `SetLineResultList` (the line
// preferences build `LineResultList`, `physicLineResult` and `OutCome`) and then starts the roll.
// The roll feeds the symbols of `physicLineResult` into the tiles one step at a time at the speed
// that reaches the stop in `spinDuration` (the last three arrive sharp), and the reel view glides to
// rest, bounces and raises `SingleLineFinishSpin` and `SingleLineStopSpring` on the event hub. The
// machine then calls `ThisLineFinishStop` for the stop sound, anticipation and highlight.
// `OutCome` holds the resting window (top, centre, bottom) until the next result is built; it is
// what the settle scores.
//
// A quick stop (`QuickStop`) sends a reel with more than two symbols to go to its last three. It
// waits for the reel's new result when that is not built yet, and never shortens an anticipating
// reel.
class SlotLine : public engine::Component {
public:
    std::string sceneName;
    engine::Ref<SlotLineManager> sceneLineManager;
    engine::Ref<SlotLinePreferences> sceneLinePreferences;
    engine::Ref<SlotLineView> viewController;
    // The machine controller; it implements `SlotLineHost`.
    engine::Ref<engine::Component> machine;
    bool DirectionReverse = false;
    float spinDuration = 0.5f;
    // Template path of one tile cell.
    std::string tileTemplate;
    int defaultSpinSymbolCnt = 8;
    int indexAtSlot = 0;
    std::vector<engine::Ref<SlotTile>> tiles;
    std::vector<int> LineResultList;
    std::vector<int> physicLineResult;
    std::vector<int> OutCome;
    // The moving container of the tiles.
    engine::Ref<engine::Node> tileRollRect;
    float speed = 350;
    int currentMoveIndex = 0;
    float targetAnchoredY[2] = {0, 0};
    float rollingStartY = 0;
    float rollingEndingY = 0;
    int loops = 0;
    engine::Tween t;
    engine::ClipRef normalStopClip;
    engine::ClipRef scatterStopClip;
    // This roll was lengthened for an expected bonus.
    bool expectingBonus = false;
    // A spin started and this reel's result is not built yet.
    bool resultPending = false;
    bool quickStopPending = false;
    bool rolling = false;

    const std::string& SlotScene() const { return sceneName; }
    // Stores the scene name, takes its line manager and initialises it.
    void SlotScene(const std::string& value);
    SlotLineHost* host() const;

    // Adds the scene's reel view and line preferences to the reel's node and lays out the tiles.
    void SetLineView();
    void SetLineResultList();
    void applyResult(const ReelResult& result);
    // Start a roll (in the two stepping modes).
    void LineRollingOnComplete();
    void LineRolling();
    // The stop work once the reel reached its stop: sound, anticipation and highlight.
    void ThisLineFinishStop();
    void LineFinishSpinCheckPassHalo();
    void ReverseResult();
    // Hub listener: the reel with this index rolls 1.5 times faster from now on.
    void onLineExpectBonus(int lineIdx);
    void QuickStop();
    // Whether the resting centre (second-to-last of `LineResultList`) is the ghost.
    bool centreIsGhost() const;
    // The stop sound source, made on first use.
    engine::Ref<engine::AudioSource> audio();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    friend class SlotLineView;
    int ghostId() const;
    void startRoll();
    void step();
    void finishRoll();
    // Moves the images one cell in the roll's direction and feeds the freed end tile.
    void shiftAndFeed(int feedIndex);
    void moveContainerTo(float y, float seconds, std::function<void()> done);
    void applyQuickStop();

    engine::Ref<engine::AudioSource> audio_;
};

} // namespace reels3
