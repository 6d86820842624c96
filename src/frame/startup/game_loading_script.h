#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "toolkit/widgets/bar.h"

#include <memory>

namespace frame {

// The start-up of the game, on the loading scene: it starts the configuration downloads, records
// the first launch, and after a short wait loads the lobby.
//
// When it starts: the realisation strategy is fetched (every launch); when a configuration file or
// the country code is missing, the country lookup and the missing files are fetched too and the
// wait is `downloadWaitSeconds`, otherwise `shortWaitSeconds`. The wait does not wait for the
// downloads: they go on on the service root while the lobby shows.
class GameLoadingScript : public engine::Component {
public:
    static constexpr const char* nextScene = "HomePage";
    static constexpr float downloadWaitSeconds = 5;
    static constexpr float shortWaitSeconds = 0.5f;
    static constexpr const char* firstLaunchKey = "FirstLaunchForAdmob";
    static constexpr const char* launchCountKey = "AppLaunchCcount";

    // The splash picture's node.
    engine::Ref<engine::Node> ImageRT;
    // Fills over the wait and the lobby's load.
    engine::Ref<widgets::ProgressBar> progressBar;

    // Waits that many seconds of scaled time, then starts loading the lobby.
    engine::Routine loadNextScene(float loadWaitTime);
    // Stores the current date ticks under "FirstLaunchForAdmob" when nothing is stored there.
    void recordFirstLaunchForAdmob();
    // Widens the splash picture uniformly when the screen is wider than it, so it covers the width.
    void SetImageSize();
    // Hides the host's own splash screen; only the phone's host has one.
    void HideSplash() {}

    // The wait chosen at start, for the progress bar and for tests.
    float waitSeconds() const { return waitSeconds_; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    float waitSeconds_ = 0;
    double startedAt_ = 0;
    std::shared_ptr<engine::SceneLoad> load_;
};

} // namespace frame
