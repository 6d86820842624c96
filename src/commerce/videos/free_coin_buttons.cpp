/*
 * Builds the pair of free-coin buttons, once for an ordinary screen and once as lobby shortcuts.
 * The video button arrives from buildRewardVideoButton with its tap already wired; the wall button
 * gets a TapjoyWall component on its own node, and its click calls OpenWall there. Both builders
 * return the two nodes already placed.
 */
#include "commerce/videos/free_coin_buttons.h"

#include "commerce/offers/tapjoy_manager.h"
#include "commerce/videos/reward_video_layouts.h"
#include "frame/language_service.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/place.h"

namespace commerce {

namespace {

// The placement the lobby's video button reports.
constexpr const char* lobbyWhere = "lobby";

std::string word(std::string_view key, std::string_view english) {
    return frame::Language::LanguageService::Instance().GetStringByKey(key, english);
}

} // namespace

FreeCoinButtons buildFreeCoinButtons(engine::Ref<engine::Node> parent, std::string where,
                                     engine::Vec2 offset) {
    auto video = buildRewardVideoButton(parent, std::move(where));
    // With an offset of {0, 20} the video goes to {-120, 20} and the wall to {140, 50}.
    widgets::place(video, widgets::Align::Bottom, {offset.x - 120, offset.y});
    auto wall = widgets::button(parent, "OfferWallButton", widgets::Tone::Purple,
                                word("offer_wall_free", "FREE OFFERS"), {}, {240, 70}, widgets::Shape::Pill);
    auto opener = wall.node->add<TapjoyWall>();
    wall.button->onClick.add(widgets::bind(opener, &TapjoyWall::OpenWall));
    widgets::place(wall, widgets::Align::Bottom, {offset.x + 140, offset.y + 30});
    return {video, wall.node};
}

FreeCoinButtons placeLobbyFreeCoinButtons(engine::Ref<engine::Node> bottomBar) {
    constexpr float shortcutScale = 0.72f;
    auto video = buildRewardVideoButton(bottomBar, lobbyWhere);
    // The shared button is built 150 by 130, so 0.72 brings it to 108 by about 94, close to the 90
    // by 90 shortcut beside it.
    video->setLocalScale(shortcutScale);
    widgets::place(video, widgets::Align::Left, {236, 4});
    auto wall = widgets::shortcutButton(bottomBar, "OfferWallButton", "icons/coin_stack",
                                        word("offer_wall_button", "OFFERS"), {}, {90, 90});
    auto opener = wall.node->add<TapjoyWall>();
    wall.button->onClick.add(widgets::bind(opener, &TapjoyWall::OpenWall));
    widgets::place(wall, widgets::Align::Left, {346, 0});
    return {video, wall.node};
}

} // namespace commerce
