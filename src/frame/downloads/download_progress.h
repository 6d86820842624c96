#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/bar.h"

#include <string>

namespace frame {

// The template of the download mark and progress view, on a machine button and on the carousel's
// loading page.
inline constexpr const char* downloadProgressTemplate = "prefab/home/downloadProgress";

// A package download's mark and progress view: a spinning picture, the bar and a percentage. Until
// it is started the bar is folded away (its nodes at horizontal scale 0) and only the mark shows.
class DownloadProgress : public engine::Component {
public:
    // The bar's background and the bar: grown to horizontal scale 1 when the view starts.
    engine::Ref<engine::Node> loadingbgRT;
    engine::Ref<engine::Node> loadingprogressRT;
    // The filled bar, for views without a kit bar.
    engine::Ref<engine::Image> loadingprocess;
    // The kit bar that shows the progress, when the view has one.
    engine::Ref<widgets::ProgressBar> bar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Node> rotateImage;
    // Started and not failed.
    bool DidActivity = false;

    static constexpr float growSeconds = 0.5f;
    static constexpr float turnSeconds = 1;

    // Starts the view once: the spin and the bar growing in.
    void activity();
    // One clockwise turn a second, for ever.
    void rotateImageAnimation();
    // Shows the share received, 0 to 1, on the bar and as a whole percentage.
    void updateViewForProgress(float progress);
    // After a failure: "network error", and the next tap may start it again. The spin goes on.
    void DeActivity();
    // Grows the bar in without starting the view.
    void displayPorcess();

    // "37%": a share as a whole percentage.
    static std::string percentText(float progress);

private:
    void growBars();
};

// Builds the view under a parent: the download badge, the spinner, the folded bar and the text.
engine::Ref<engine::Node> buildDownloadProgress(engine::Ref<engine::Node> parent);

} // namespace frame
