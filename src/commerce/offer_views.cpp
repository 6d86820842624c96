/*
 * Gathers the template registration of the separate offers in one call, so a world needs no
 * knowledge of each.
 */
#include "commerce/offer_views.h"

#include "commerce/outofmoney/out_of_money_layouts.h"
#include "commerce/videos/reward_video_layouts.h"
#include "commerce/wheel/multiplier_wheel_layout.h"

namespace commerce {

void registerOfferViews(engine::World& world) {
    registerWheelTemplates(world);
    registerRewardVideoTemplates(world);
    registerOutOfMoneyTemplates(world);
}

} // namespace commerce
