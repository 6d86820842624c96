/*
 * Builds rows of bulbs and hands them to the controllers that animate them: two side columns that
 * chase, and one row that blinks. Bulbs join each list in the order they are laid out.
 */
#include "reels3_themes_bonus/frame_lights.h"

#include "reels3/light_effects.h"

#include "toolkit/animation/gui_image_array_alpha_animation.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

namespace reels3 {

namespace {
// Bulbs are no raycast target, so they do not take a tap meant for what lies under them.
engine::Ref<engine::Image> bulbImage(engine::Ref<engine::Node> parent, std::string name, const BulbRow& bulbs,
                                     int k) {
    auto image = widgets::image(parent, std::move(name), bulbs.bulb(k), {bulbs.size, bulbs.size});
    image->raycastTarget = false;
    return image;
}
} // namespace

void addRacingLights(engine::Ref<engine::Node> root, const BulbRow& bulbs, float x, float topY, float step) {
    auto racing = root->add<RacingLightController>();
    for (float side : {-x, x}) {
        // The column is centred at y 0. With topY 180, step 51.4 and 8 bulbs the last one sits at
        // 180 - 359.8 = -179.8, so it fits; another count needs a step near 2 * topY / (count -
        // 1).
        auto column =
            widgets::box(root, fmt::format("racing{}", int(side)), {bulbs.size, 2 * topY + bulbs.size});
        column->setAnchoredPosition({side, 0});
        auto chase = column->add<toolkit::GUIImageArrayAlphaAnimation>();
        for (int k = 0; k < bulbs.count; ++k) {
            auto bulb = bulbImage(column, fmt::format("bulb{}", k), bulbs, k);
            bulb->node()->setAnchoredPosition({0, topY - step * float(k)});
            chase->allImages.push_back(bulb);
        }
        // Set to play on enabling and left disabled, so the column stands still until its chase is
        // enabled.
        chase->PlayOnEnable = true;
        chase->playOnStart = false;
        chase->eachImageDelay = 0.06f;
        chase->loopInterval = 0.1f;
        chase->setEnabled(false);
        racing->sub_lihgts.push_back(chase);
    }
}

void addWinBlinking(engine::Ref<engine::Node> root, const BulbRow& bulbs, float firstX, float step, float y) {
    auto blinking = root->add<ImageBlinking>();
    for (int k = 0; k < bulbs.count; ++k) {
        auto bulb = bulbImage(root, fmt::format("winBulb{}", k), bulbs, k);
        bulb->node()->setAnchoredPosition({firstX + step * float(k), y});
        bulb->setAlpha(ImageBlinking::restAlpha);
        blinking->allImages.push_back(bulb);
    }
}

} // namespace reels3
