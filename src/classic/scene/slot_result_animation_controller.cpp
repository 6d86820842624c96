/*
 * Runs the win popup as one routine: board, music and rolling number start together, a wait
 * follows, and one shared ending cleans up. The win level and the clip must be set before
 * `StartAnimation`, since they decide the board and the duration. Timeout and collect button both
 * end in `QuickStopAnimation`, whose flags let it act once per popup.
 */
#include "classic/scene/slot_result_animation_controller.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene_lookup.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"
#include "frame/sound/sound_clips.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace classic {

namespace {

constexpr int firstBigLevel = 3;

// Raises a one-shot event: emptied first, so what a listener adds waits for the next time.
void raiseOnce(engine::Event<>& event) {
    engine::Event<> fired = std::exchange(event, {});
    fired.raise();
}

bool soundOn() {
    auto profile = frame::PlayerData::Instance();
    return profile && profile->SoundOn();
}

} // namespace

engine::Ref<SlotResultAnimationController> SlotResultAnimationController::Instance() {
    static engine::Ref<SlotResultAnimationController> cached;
    return engine::findCached(cached, "winAnimationController");
}

// Bounds are exclusive: 0.25 is not below 0.2 but is below 0.3, so it plays "w002"; exactly 30
// passes every bound and gets the top clip.
std::string_view SlotResultAnimationController::clipNameForRatio(float ratio) {
    for (std::size_t i = 0; i < oddLvs.size(); ++i)
        if (ratio < oddLvs[i]) return names[i];
    return topClip;
}

engine::ClipRef SlotResultAnimationController::clipForName(std::string_view name) {
    if (auto found = winBGM.find(name); found != winBGM.end()) return found->second;
    auto& res = engine::resources(world());
    const auto path = frame::bakedSoundFor("Marivoss/WinMusic/" + std::string(name));
    // A clip the game lacks is remembered as none; the popup then keeps the silent times.
    auto clip = res.exists(path) ? res.clip(path) : engine::ClipRef();
    winBGM.emplace(std::string(name), clip);
    return clip;
}

// Only loads the clip; `playing` starts it and takes the popup's length from it.
void SlotResultAnimationController::oddLevel(float ratio) {
    if (bgm) bgm->clip = clipForName(clipNameForRatio(ratio));
}

bool SlotResultAnimationController::musicPlays() const {
    return soundOn() && bgm && bgm->clip;
}

float SlotResultAnimationController::displaySeconds() const {
    if (musicPlays()) return float(bgm->clip->length());
    // The clamp keeps the index inside the table: a level of 7 lasts as long as level 4, 45
    // seconds.
    return animationTime[std::size_t(std::clamp(level_, 0, 4))];
}

void SlotResultAnimationController::StartAnimation() {
    // A popup still running is stopped without raising its finish event.
    if (popup_) stopRoutine(*popup_);
    popup_ = run(playing());
}

void SlotResultAnimationController::showBoard() {
    if (ResultBoard) engine::destroy(ResultBoard->node());
    ResultBoard = {};
    auto canvas = world().find("Canvas");
    auto& res = engine::resources(world());
    const auto path = fmt::format("prefab/game/L{}Animation", level_);
    // Without a canvas or a template for this level there is no board, yet the popup still runs
    // its full time.
    if (!canvas || !res.hasTemplate(path)) return;
    auto board = res.instantiate(path, canvas);
    ResultBoard = board ? board->get<SlotResultBoard>() : engine::Ref<SlotResultBoard>();
    if (!board) return;
    if (ResultBoard) ResultBoard->SetRandomImage();
    board->setActive(true);
    board->setAsLastSibling();
}

engine::Routine SlotResultAnimationController::playing() {
    didStartStop = false;
    running_ = true;
    if (level_ > 0) showBoard();
    if (musicPlays()) {
        bgm->volume = 0;
        bgm->fadeVolume(1, 0.2f);
        bgm->play();
    }
    // Read once, so the wait and a roll with music share the same length.
    const float seconds = displaySeconds();
    if (level_ >= firstBigLevel) {
        raiseOnce(AnimationLevel3EnterEvent);
        if (ResultBoard) {
            engine::Ref<SlotResultAnimationController> self(this);
            ResultBoard->DidClickCollect = [self] {
                if (self) self->QuickStopAnimation();
            };
            // With music the number rolls for the whole clip; in silence it takes 1.2 seconds,
            // though the board stays for 30 or 45.
            if (ResultBoard->hasRollingNumber())
                ResultBoard->rollMoney(money, musicPlays() ? seconds : silentRollSeconds);
        }
    }
    co_await engine::wait(seconds);
    // The id is forgotten first; otherwise `QuickStopAnimation` would stop the very routine that
    // is calling it.
    popup_.reset();
    QuickStopAnimation();
}

void SlotResultAnimationController::QuickStopAnimation() {
    if (!running_ || didStartStop) return;
    // Both flags change before any event is raised, so a listener that calls back in here returns
    // at once.
    didStartStop = true;
    running_ = false;
    if (popup_) stopRoutine(*popup_);
    popup_.reset();
    // The music fades over a second instead of being cut; the next popup with music starts again
    // from volume 0.
    if (soundOn() && bgm) bgm->fadeVolume(0, 1);
    // Listeners of the finish run before those of the level 3 exit, and both while the board still
    // exists.
    raiseOnce(AnimationDidFinishEvent);
    if (level_ >= firstBigLevel) raiseOnce(AnimationLevel3ExitEvent);
    // What was hooked to this popup ends with it, raised or not.
    AnimationLevel3EnterEvent.clear();
    AnimationLevel3ExitEvent.clear();
    if (ResultBoard) engine::destroy(ResultBoard->node());
    ResultBoard = {};
}

void SlotResultAnimationController::onDestroy() {
    // Listeners are dropped without being raised, so destroying the controller does not report a
    // finished popup.
    AnimationDidFinishEvent.clear();
    AnimationLevel3EnterEvent.clear();
    AnimationLevel3ExitEvent.clear();
}

} // namespace classic
