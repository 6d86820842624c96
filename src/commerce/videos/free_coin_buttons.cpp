#include "commerce/videos/free_coin_buttons.h"

#include "commerce/offers/tapjoy_manager.h"
#include "commerce/videos/reward_video_layouts.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/place.h"

namespace commerce {

namespace {

// The placement the lobby's video button reports.
constexpr const char* lobbyWhere = "lobby";

} // namespace

FreeCoinButtons buildFreeCoinButtons(engine::Ref<engine::Node> parent, std::string where,
                                     engine::Vec2 offset) {
    auto video = buildRewardVideoButton(parent, std::move(where));
    widgets::place(video, widgets::Align::Bottom, {offset.x - 120, offset.y});
    auto wall = widgets::button(parent, "OfferWallButton", widgets::Tone::Purple, "FREE OFFERS", {},
                                {240, 70}, widgets::Shape::Pill);
    auto opener = wall.node->add<TapjoyWall>();
    wall.button->onClick.add(widgets::bind(opener, &TapjoyWall::OpenWall));
    widgets::place(wall, widgets::Align::Bottom, {offset.x + 140, offset.y + 30});
    return {video, wall.node};
}

FreeCoinButtons placeLobbyFreeCoinButtons(engine::Ref<engine::Node> bottomBar) {
    constexpr float shortcutScale = 0.72f;
    auto video = buildRewardVideoButton(bottomBar, lobbyWhere);
    video->setLocalScale(shortcutScale);
    widgets::place(video, widgets::Align::Left, {250, 4});
    auto wall =
        widgets::shortcutButton(bottomBar, "OfferWallButton", "icons/coin_stack", "OFFERS", {}, {90, 90});
    auto opener = wall.node->add<TapjoyWall>();
    wall.button->onClick.add(widgets::bind(opener, &TapjoyWall::OpenWall));
    widgets::place(wall, widgets::Align::Left, {340, 0});
    return {video, wall.node};
}

} // namespace commerce
