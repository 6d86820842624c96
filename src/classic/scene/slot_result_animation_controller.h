#pragma once

#include "classic/scene/slot_result_board.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace classic {

// The win-level popup of a winning classic spin, on the scene node "winAnimationController".
//
// It plays win music chosen by the win ratio and, for levels 1 to 4, shows that level's
// congratulation board; levels 3 and 4 roll the amount on the board and can be collected early. It
// lasts as long as its music (or, with the sound off or the clip missing, a fixed time per level)
// unless the player cuts it short, and then raises `AnimationDidFinishEvent` once. Its three events
// are one-shot: each is emptied as it is raised, and all three when the popup ends.
class SlotResultAnimationController : public engine::Component {
public:
    // The ratio below which each clip plays; from the last one up the top clip does.
    static constexpr std::array<float, 26> oddLvs{0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                                                  1.1f, 2,    3,    4,    5,    6,    7,    8,    9,
                                                  10,   12,   14,   16,   18,   20,   25,   30};
    static constexpr std::array<std::string_view, 26> names{
        "w001", "w002", "w003", "w004", "w005", "w006", "w007", "w008", "w009",
        "w010", "w101", "w102", "w103", "w104", "w105", "w209", "w210", "w214",
        "w216", "wb17", "wb20", "wb33", "wb54", "wb58", "wm60", "wm62"};
    static constexpr std::string_view topClip = "ws66";
    // How long each level lasts without music.
    static constexpr std::array<float, 5> animationTime{0.5f, 2, 2, 30, 45};
    static constexpr float silentRollSeconds = 1.2f;

    std::int64_t money = 0;
    engine::Ref<engine::AudioSource> bgm;
    std::map<std::string, engine::ClipRef, std::less<>> winBGM;
    engine::Ref<SlotResultBoard> ResultBoard;
    bool didStartStop = false;
    bool jackpotOn = false;

    engine::Event<> AnimationDidFinishEvent;
    engine::Event<> AnimationLevel3EnterEvent;
    engine::Event<> AnimationLevel3ExitEvent;

    static engine::Ref<SlotResultAnimationController> Instance();

    int AnimateLevel() const { return level_; }
    void AnimateLevel(int level) { level_ = level; }
    // Chooses the clip for the spin's win ratio and loads it into `bgm`.
    void oddLevel(float ratio);
    // The clip a win ratio plays.
    static std::string_view clipNameForRatio(float ratio);

    void StartAnimation();
    // Ends the popup at once; only the first call per popup acts.
    void QuickStopAnimation();
    engine::ClipRef clipForName(std::string_view name);

    // How long the popup of this level lasts and how long its number rolls, with the clip loaded.
    float displaySeconds() const;

protected:
    void onDestroy() override;

private:
    engine::Routine playing();
    bool musicPlays() const;
    void showBoard();

    int level_ = 0;
    std::optional<engine::RoutineId> popup_;
    bool running_ = false;
};

} // namespace classic
