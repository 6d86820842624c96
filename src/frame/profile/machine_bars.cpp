/*
 * Builds the nodes around a machine's reels: canvas, backdrop, captioned amounts and the player's
 * level. The canvas is made first, as the other builders add to a node they are given. Only the
 * level bar is kept current from here, by a listener on the profile.
 */
#include "frame/profile/machine_bars.h"

#include "engine/ui/canvas.h"
#include "frame/player_data.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/well.h"

#include <algorithm>

namespace frame {

using namespace widgets;

engine::Ref<engine::Node> buildMachineCanvas(engine::World& world) {
    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    return canvas;
}

engine::Ref<engine::Image> buildScreenBackground(engine::Ref<engine::Node> canvas, std::string name) {
    auto back = canvas->addChild(std::move(name));
    back->setSizeDelta({1600, 720});
    back->add<ScaleToFit>()->cover = true;
    auto image = back->add<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Returns the text of the amount, which starts at "0", for the caller to update; the caption is
// not handed out.
engine::Ref<engine::Text> labelledWell(engine::Ref<engine::Node> bar, const char* name, const char* caption,
                                       engine::Vec2 size, float x) {
    auto made = well(bar, name, size, "0");
    place(made, Align::Center, {x, -4});
    auto title = displayText(made.node, "Caption", caption, {size.x, 20}, goldText(18));
    place(title->node(), Align::Top, {0, 14});
    return made.label;
}

void buildMachineLevelProgress(engine::Ref<engine::Node> topBar) {
    auto profile = PlayerData::Instance();
    auto progressOf = [](PlayerData& player) {
        // The divisor is held to at least 1, so a level that needs 0 experience does not divide by
        // zero; 30 of 120 gives 0.25.
        return player.Experience() / std::max(1.f, player.LevelupEX());
    };
    auto level = widgets::bar(topBar, "LevelProgress", {240, 30}, Tone::Blue,
                              {.showPercent = true, .progress = profile ? progressOf(*profile) : 0});
    place(level, Align::Right, {-40, 2});
    auto badge = levelBadge(level, "Level", profile ? profile->Level() : 1, 62);
    place(badge, Align::Left, {-38, 1});
    // Without a profile nothing is listened to, and the bar stays at 0 beside level 1. The lambda
    // keeps its own copies of the parts because it runs after this function has returned.
    if (profile)
        profile->updatePlayerExperience.addFor(*level.bar, [level, badge, profile, progressOf] {
            if (!level.bar || !profile) return;
            level.setProgress(progressOf(*profile));
            badge.setLevel(profile->Level());
        });
}

} // namespace frame
