#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/bar.h"

#include <memory>
#include <string>

namespace frame {

// The loading page that covers every scene change: the node "Loading" under each scene's "Canvas",
// authored inactive. Showing it (activating the node) fades the scene's music out, dresses the page
// for what it loads and, when `readyToLoadScene` is set, starts the load 0.5 s later; from then on
// it shows the load's progress in percent.
//
// Dressed for a machine it plays the loading sound and shows that machine's card; for a table game
// it shows a spinner and a tips line instead; for the lobby it is left as authored.
class loadingHandler : public engine::Component {
public:
    enum class loadType { Home = 0, Slot = 1, casino = 2 };

    // Seconds between showing the page and starting the load.
    static constexpr float loadDelay = 0.5f;
    static constexpr float musicFadeSeconds = 0.5f;
    // The machine card's scale on the page.
    static constexpr float cardScale = 0.7f;

    loadType destination = loadType::Home;
    std::string destinationSceneString;
    bool readyToLoadScene = false;
    std::shared_ptr<engine::SceneLoad> aop;

    engine::Ref<engine::Text> processText;
    engine::Ref<engine::Node> loadSlotBackground;
    engine::Ref<engine::Node> loadingCircle;
    engine::Ref<engine::Text> loadingTips;
    engine::Ref<engine::AudioSource> musicToSilence;
    // The bar that follows the load; may be left out.
    engine::Ref<widgets::ProgressBar> progressBar;

    // The machine card shown now, or none.
    engine::Ref<engine::Node> card() const { return card_; }

    void DispalyLoading();
    // Shows the card of the current machine ("NewSlotResources/LoadSlot/Page/<sceneName>/load"),
    // in place of the card shown before.
    void setLoadingMessage();
    void LoadDestinationScene();
    void LoadSlotScene(const std::string& destination);

    // "89%" for 0.899: the share truncated to whole percent.
    static std::string progressText(float progress);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    engine::Ref<engine::Node> card_;
};

// The page's moving parts: a lamp that blinks between two sprites every 0.5 s while the page is
// up, and a shine that sweeps along the bar to x = 428 once a second, from its start each time.
class loadingPageAnimationController : public engine::Component {
public:
    static constexpr float blinkSeconds = 0.5f;
    static constexpr float sweepEnd = 428;
    static constexpr float sweepSeconds = 1;

    engine::Ref<engine::Node> loadingprocess;
    engine::Ref<engine::Image> lightIMG;
    engine::SpritePtr lightOn;
    engine::SpritePtr lightOff;

protected:
    void onEnable() override;
    void onStart() override;

private:
    engine::Routine blink();
};

} // namespace frame
