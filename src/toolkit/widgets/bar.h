#pragma once

#include "engine/ui/text.h"
#include "toolkit/widgets/tone.h"
#include "toolkit/widgets/widget.h"

namespace widgets {

// Shows a share from 0 to 1 as a glossy fill in a dark track, with an optional percentage.
//
// The fill is a nine-sliced pill whose width follows the progress, so its end stays round; below
// the width of one round end it stays that wide and is revealed from the left instead (a
// horizontally filled image), so a small share still looks small.
class ProgressBar : public engine::Component {
public:
    Ref<engine::Node> fill; // its parent is the track's inner area
    Ref<engine::Text> label;
    bool showPercent = false;

    float progress() const { return progress_; }
    // Clamped to 0..1; updates the fill and the label at once.
    void setProgress(float progress);

    // How far the fill reaches, in units from the inner area's left edge.
    float fillWidth() const;

protected:
    void onStart() override { setProgress(progress_); }
    void onLateUpdate() override;

private:
    void layoutFill();

    float progress_ = 0;
    float laidOutWidth_ = -1;
};

struct BarParts : Widget {
    Ref<ProgressBar> bar;

    void setProgress(float progress) const { bar->setProgress(progress); }
};

struct BarOptions {
    bool showPercent = false;
    float progress = 0;
};

// A progress bar of `size` (the track) with a fill in blue, green or gold (other tones use blue).
BarParts bar(Ref<engine::Node> parent, std::string name, Vec2 size, Tone tone = Tone::Blue,
             BarOptions options = {});

} // namespace widgets
