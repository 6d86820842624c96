/*
 * Builds a progress bar and keeps its fill matched to the progress and the track's size. The
 * builder nests track, inner area and fill, hands the fill and label to the component, and sets
 * the progress last. Each change of progress goes through setProgress, which stores the clamped
 * value, rewrites the label and lays out the fill. A late update repeats the layout when the inner
 * width has changed.
 */
#include "toolkit/widgets/bar.h"

#include "engine/scene/world.h"
#include "toolkit/widgets/display_text.h"

#include <algorithm>
#include <cmath>

namespace widgets {

using namespace engine;

namespace {

// The fill sits inside the track's rim.
constexpr float insetShare = 0.14f;

std::string_view fillSprite(Tone tone) {
    switch (tone) {
    case Tone::Green:
        return "ui/progress/fill_green";
    case Tone::Gold:
    case Tone::Orange:
        return "ui/progress/fill_gold";
    default:
        return "ui/progress/fill_blue";
    }
}

} // namespace

void ProgressBar::setProgress(float progress) {
    // Clamping would let a NaN through, so a value that is not finite is turned into 0 first;
    // infinity therefore shows an empty bar, not a full one.
    progress_ = std::clamp(std::isfinite(progress) ? progress : 0.f, 0.f, 1.f);
    if (auto l = label.get()) {
        l->setText(std::to_string(int(std::floor(progress_ * 100 + 0.5f))) + "%");
        // The label's visibility is refreshed only here, so a change of showPercent shows at the
        // next setProgress.
        l->owner().setActive(showPercent);
    }
    layoutFill();
}

float ProgressBar::fillWidth() const {
    auto f = fill.get();
    if (!f) return 0;
    return f->parent()->size().x * progress_;
}

void ProgressBar::onLateUpdate() {
    // The track may have been resized (a screen change); keep the fill in step.
    if (auto f = fill.get(); f && f->parent()->size().x != laidOutWidth_) layoutFill();
}

void ProgressBar::layoutFill() {
    auto f = fill.get();
    if (!f) return;
    const Vec2 area = f->parent()->size();
    // Remembered so that onLateUpdate can tell a resized track from one already laid out.
    laidOutWidth_ = area.x;
    const float reach = area.x * progress_;
    const float roundEnd = area.y;
    auto image = f->get<Image>();
    f->setActive(progress_ > 0);
    // In an area 200 by 20, progress 0.5 reaches 100 and the pill is 100 wide. Progress 0.05
    // reaches only 10, so the pill stays 20 wide and half of it is revealed.
    f->setSizeDelta({std::max(reach, roundEnd), 0});
    if (!image) return;
    // An area of no size has both values 0 and takes this branch, which keeps the division below
    // away from zero.
    if (reach >= roundEnd) {
        image->type = ImageType::Sliced;
        image->setFillAmount(1);
    } else {
        image->type = ImageType::Filled;
        image->fill.method = render::FillMethod::Horizontal;
        image->fill.origin = 0;
        image->setFillAmount(reach / roundEnd);
    }
}

BarParts bar(Ref<Node> parent, std::string name, Vec2 size, Tone tone, BarOptions options) {
    World::BuildScope scope(parent->world());
    BarParts parts;
    parts.node = image(parent, std::move(name), "ui/progress/track", size)->node();
    // A track 40 high gives 5.6, rounded to an inset of 6 on every side.
    const float inset = std::round(size.y * insetShare);
    auto inner = box(parts.node, "Inner", {});
    inner->stretch(inset, inset, inset, inset);
    auto fillImage = image(inner, "Fill", fillSprite(tone), {});
    auto fill = fillImage->node();
    // Anchored to the left edge over the full height, with the pivot on that edge: the size
    // delta's x is then the fill's width, its y of 0 means full height, and the fill grows to the
    // right.
    fill->setAnchors({0, 0}, {0, 1});
    fill->setPivot({0, 0.5f});
    fillImage->raycastTarget = false;

    parts.bar = parts.node->add<ProgressBar>();
    parts.bar->fill = fill;
    parts.bar->showPercent = options.showPercent;
    auto label = box(parts.node, "Percent", {});
    label->stretch(0, 0, 0, 0);
    label->setAnchoredPosition({0, size.y * 0.04f});
    parts.bar->label = label->add<Text>();
    applyDisplayStyle(*parts.bar->label, whiteText(size.y * 0.72f), size.y);
    // Comes after the fill, label and showPercent are set, since setProgress skips a missing fill
    // or label and reads the flag.
    parts.bar->setProgress(options.progress);
    return parts;
}

} // namespace widgets
