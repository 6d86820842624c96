#pragma once

#include "engine/core/event.h"
#include "engine/timing/routine.h"
#include "frame/mono_singletion.h"

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The scene and page switcher on the service root (placed in the first scene, never added).
//
// It remembers which machine is being played, enters machines through the scene's loading page,
// and shows and hides pages with a pause of the game, raising the page events (the table games
// switch their touch input off and on with them).
//
// Machines: types 1 to 9 are the classic five-reel machines of the scene "slots_new_style", each
// with its own bonus handler; types 10 to 21 the three-reel machines of "Slot33_2". Any other type
// also loads "slots_new_style" but chooses no handler.
class UISwitchManager : public engine::Component {
public:
    using UISwitchDelegate = engine::Event<>;

    static constexpr const char* classicScene = "slots_new_style";
    static constexpr const char* threeReelScene = "Slot33_2";

    static engine::Ref<UISwitchManager> Instance() { return findRootService<UISwitchManager>(); }

    // The scene type of the machine entered last, 1 to 21; it selects the machine's row of the scene
    // table.
    int sceneType = 0;
    // The bonus handler of the current classic machine, by name ("BonusOcean"); the classic machine
    // takes it up when its scene starts. Entering a three-reel machine leaves it as it was.
    std::string bonusHandler;
    UISwitchDelegate OnPageAppear;
    UISwitchDelegate OnPageDisAppear;
    // Set while HideUI runs, so that a listener hiding the page again does nothing.
    bool didHideUI = false;

    // The scene a machine type plays in.
    static std::string_view sceneForType(int type);
    // The bonus handler a machine type chooses, or none (three-reel and unknown types).
    static std::optional<std::string_view> bonusHandlerForType(int type);

    // Enters a machine through the loading page of the current scene: at once when the page is
    // already up (the player waited on it for a download), else 0.5 s after showing it.
    void startGame(int type);

    // Shows an inactive page: toggles the pause, activates it over its siblings and raises
    // OnPageAppear. A page already shown is left alone.
    void ShowUI(engine::Ref<engine::Node> destinationUI);
    // Hides a page: resumes the game, raises OnPageDisAppear and deactivates it.
    void HideUI(engine::Ref<engine::Node> destinationUI);
    // Builds a page from a template under "Canvas" and grows it in on real time.
    void createUI(std::string_view destinationUI);
    // Shrinks away and destroys the page (made by createUI) that holds the button.
    void destroyUI(engine::Ref<engine::Node> button);
    void toggleUIPage(engine::Ref<engine::Node> destinationUI);
    // Opens the lobby's table-room picker ("Canvas/mainUI/SubselectPanel") for a table game.
    void ShowSubSelectPanelForGame(std::string_view game);
    // The game the picker was last opened for; the picker reads it as it shows.
    std::string subSelectGame;
    // Shows the loading page and loads the roulette table.
    void loadRoulette();
    // Loads a machine scene after a real-time delay.
    engine::Routine delayLoad(float delay, std::string sceneName);
    void PreLoadSlotScene() {}

    // Seconds the page takes to grow in and to go.
    static constexpr float pageGrowSeconds = 0.2f;
    static constexpr float pageDimSeconds = 1.1f;
    static constexpr float pageDimAlpha = 0.35f;

protected:
    void onAwake() override;
};

} // namespace frame
