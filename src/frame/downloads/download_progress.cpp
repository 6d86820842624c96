/*
 * Shows a package download as a spinning mark, a bar that grows in and a percentage.
 * buildDownloadProgress assembles the view with its bar folded; activity() then starts the spin
 * and unfolds the bar, and updateViewForProgress feeds it. DeActivity marks a failure and clears
 * DidActivity, which is what lets activity() start the view again.
 */
#include "frame/downloads/download_progress.h"

#include "engine/timing/tween_node.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

#include <algorithm>
#include <cmath>

namespace frame {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 viewSize{220, 96};
constexpr Vec2 barSize{200, 26};
constexpr float badgeSize = 54;

void foldHorizontally(const engine::Ref<engine::Node>& node) {
    if (!node) return;
    auto scale = node->localScale();
    // Only the horizontal scale becomes 0; height and depth stay, so growBars can bring the bar
    // back by animating x alone.
    node->setLocalScale(Vec3{0, scale.y, scale.z});
}

} // namespace

void DownloadProgress::activity() {
    if (DidActivity) return;
    // Set before the animations start, so repeated calls do nothing until DeActivity clears it.
    DidActivity = true;
    rotateImageAnimation();
    growBars();
}

void DownloadProgress::rotateImageAnimation() {
    if (!rotateImage) return;
    // A retry starts the spin again; a second endless turn on top would double its speed.
    engine::tween::killAll(rotateImage);
    engine::tween::rotate(rotateImage, {0, 0, -360}, turnSeconds, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::LoopType::Incremental);
}

void DownloadProgress::updateViewForProgress(float progress) {
    // The finite check must come first, because clamp lets NaN through. NaN and infinities count
    // as 0.
    progress = std::clamp(std::isfinite(progress) ? progress : 0.f, 0.f, 1.f);
    if (progressText) progressText->setText(percentText(progress));
    // The image fill is only a fallback: a view with a kit bar leaves loadingprocess untouched
    // here.
    if (bar)
        bar->setProgress(progress);
    else if (loadingprocess)
        loadingprocess->setFillAmount(progress);
}

void DownloadProgress::DeActivity() {
    // A view that was never started, or has already failed, keeps its text.
    if (!DidActivity) return;
    DidActivity = false;
    if (progressText) progressText->setText("network error");
}

void DownloadProgress::displayPorcess() {
    growBars();
}

std::string DownloadProgress::percentText(float progress) {
    // Rounds to the nearest whole number: 0.374 gives "37%", and 0.996 already reads "100%" before
    // the download is complete.
    return std::to_string(int(std::lround(std::clamp(progress, 0.f, 1.f) * 100))) + "%";
}

void DownloadProgress::growBars() {
    for (const auto& node : {loadingbgRT, loadingprogressRT}) {
        if (!node) continue;
        const auto scale = node->localScale();
        // Animates from the current scale, so after a retry, with the bar already at 1, nothing
        // visibly moves.
        engine::tween::scale(node, Vec3{1, scale.y, scale.z}, growSeconds);
    }
}

engine::Ref<engine::Node> buildDownloadProgress(engine::Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto view = widgets::box(parent, "downloadProgress", viewSize);
    auto progress = view->add<DownloadProgress>();

    // The mark: the green download badge, with a glint turning behind it once the download runs.
    auto mark = widgets::box(view, "Mark", {badgeSize, badgeSize});
    widgets::place(mark, widgets::Align::Top);
    // At 1.6 times the badge's 54, about 86, the glint reaches out beyond the badge in front of
    // it.
    auto spinner = widgets::picture(mark, "Spinner", "fx/sparkle", badgeSize * 1.6f);
    progress->rotateImage = spinner->node();
    widgets::picture(mark, "Badge", "icons/download", badgeSize);

    auto bar = widgets::bar(view, "Bar", barSize, widgets::Tone::Green);
    widgets::place(bar, widgets::Align::Bottom, {0, 0});
    progress->bar = bar.bar;
    progress->loadingbgRT = bar.node;
    progress->loadingprogressRT = bar.bar->fill->parent();
    // Filled in as well as the kit bar, though updateViewForProgress prefers the bar.
    progress->loadingprocess = bar.bar->fill->get<engine::Image>();
    foldHorizontally(progress->loadingbgRT);
    foldHorizontally(progress->loadingprogressRT);

    // Empty until updateViewForProgress or DeActivity writes to it.
    progress->progressText =
        widgets::displayText(bar, "Percent", "", {barSize.x - 16, barSize.y}, widgets::whiteText(18));
    return view;
}

} // namespace frame
