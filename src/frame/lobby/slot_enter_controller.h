#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "frame/downloads/download_progress.h"

#include <string>

namespace frame {

class SlotIntroductionManager;

// Opens the carousel page at a machine.
class SlotGuide : public engine::Component {
public:
    engine::Ref<SlotIntroductionManager> vc;
    // The carousel page's node.
    engine::Ref<engine::Node> go;

    // Opens the carousel at list position index - 1.
    void OpenGuideForSlot(int index);
};

// The locked-machine view's two labels.
class LevelNotEnoughViewScript : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
};

// A machine's button in the lobby. It shows a lock while the player's level is below the machine's
// and a download mark while its package is not on the device. A tap downloads the package first
// (the progress on the button), or opens the carousel at the machine, or, while it is locked, says
// which level opens it. The lock is set when the lobby starts and does not follow the level after.
class SlotEnterController : public engine::Component {
public:
    engine::Ref<SlotGuide> sg;
    engine::Ref<engine::Node> levelImage;
    // The level that opens the machine; 999 means it is not available yet.
    int aviliableLevel = 1;
    // The machine's carousel position plus 1.
    int targetSlot = 1;
    // The package's file name; empty for a built-in machine.
    std::string downloadAssetName;
    // The download mark and progress view; none for built-in machines and once a download is done.
    engine::Ref<DownloadProgress> downloadIndicator;

    static constexpr float markGoSeconds = 0.1f;

    // The tap of a machine with a package.
    void tryEnterResourcesOnlineSlot();
    // The tap of a built-in machine; also after a download.
    void tryEnterSlot();
    void FinishDownloadAsset();
    void FailedToDownloadAsset();

protected:
    void onStart() override;
};

} // namespace frame
