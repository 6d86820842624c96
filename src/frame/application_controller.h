#pragma once

#include "frame/mono_singletion.h"

#include <array>
#include <string>

namespace frame {

// The application's own controls: the back key's quit dialog, quitting, and what must happen when
// the app is left. Placed on the service root in the first scene; never added.
//
// The back key pauses the game and asks "EXIT?" (on the scene's "Canvas", or on a canvas of its own
// in a scene without one), over whatever is open; a second back press, or Cancel, closes the dialog
// and sets the time scale to 1; OK quits. A dialog that went with its scene counts as Cancel. When
// the app ends, the tournament's keys are deleted, so a tournament never survives a restart. Each
// time the app goes to the background the local reminders are rescheduled.
class ApplicationController : public engine::Component {
public:
    // Set when the app quits; views skip their clean-up work while it is set.
    static inline bool AboutToQuit = false;

    // The preferences keys of the tournament, deleted at the end of every run.
    static constexpr std::array<const char*, 5> tournamentKeys{"TournamentMain",
                                                               "TournamentResultStopWatchStop", "UserCurRank",
                                                               "UserCurGet", "TournamentLastResultRankKey"};

    static engine::Ref<ApplicationController> Instance() { return findRootService<ApplicationController>(); }

    // The quit dialog's template; its root carries a MesViewHandler.
    std::string MessageView;
    engine::Ref<engine::Node> shownView;
    bool didshow = false;

    void ShowQuitAlertView();
    // The dialog's Cancel: resume.
    void Cancel();
    // The dialog's OK: quit.
    void Close();

protected:
    // A run starts with its controller: the quit of an earlier run in the same process is over.
    void onAwake() override { AboutToQuit = false; }
    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    static constexpr engine::Vec2 ownCanvasSize{1280, 720};
    static constexpr int ownCanvasSortingOrder = 1000;

    // The scene's "Canvas", or a canvas of the dialog's own when the scene has none.
    engine::Ref<engine::Node> dialogParent();
    void closeOwnCanvas();
    // The dialog is gone: the game runs on at time scale 1.
    void resume();

    engine::Ref<engine::Node> ownCanvas_;
};

} // namespace frame
