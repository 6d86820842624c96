#include "frame/profile/lobby_top_bar.h"

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "toolkit/animation/image_sprite_frame_animation.h"
#include "toolkit/layout/screen_scalers.h"
#include "toolkit/numbers/number_font_size.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/level_badge.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/well.h"

#include <cmath>

namespace frame {

using engine::Image;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr Vec2 coinWellSize{230, 38};
// Characters the coin label shows at its full size ("9999999999"), and the points each further one takes off.
constexpr int coinDigitsAtFullSize = 10;
constexpr int coinFontStep = 2;
// The coin's turn and rest, frame by frame.
constexpr int coinSpinFrames = 24;
constexpr float coinSpinFps = 12;
constexpr Vec2 experienceSize{240, 30};
constexpr float starSize = 62;
// The fill sits inside the track's rim, as on every kit bar.
constexpr float trackInsetShare = 0.14f;
constexpr float bubbleSize = 30;

Ref<Image> barPicture(Ref<Node> parent, std::string name, const char* sprite) {
    auto picture = widgets::image(parent, std::move(name), sprite, {});
    picture->owner().stretch();
    picture->raycastTarget = false;
    return picture;
}

Ref<Image> filledPicture(Ref<Node> parent, std::string name, const char* sprite) {
    auto picture = barPicture(std::move(parent), std::move(name), sprite);
    picture->type = engine::ImageType::Filled;
    picture->fill.method = engine::render::FillMethod::Horizontal;
    picture->fill.origin = 0;
    return picture;
}

} // namespace

Ref<LevelSweapLight> buildExperienceBar(Ref<Node> parent, Vec2 size) {
    engine::World::BuildScope scope(parent->world());
    auto track = widgets::image(parent, "LevelProgress", "ui/progress/track", size);
    auto bar = track->node();
    auto border =
        widgets::image(bar, "BrightBorder", "frame/profile/exp_border_bright", {size.x + 16, size.y + 16});
    border->raycastTarget = false;

    const float inset = std::round(size.y * trackInsetShare);
    auto inner = widgets::box(bar, "Inner", {});
    inner->stretch(inset, inset, inset, inset);
    inner->add<engine::RectMask>();

    auto light = bar->add<LevelSweapLight>();
    light->normalBar = filledPicture(inner, "Fill", "frame/profile/exp_fill");
    light->brightnessBar = filledPicture(inner, "BrightFill", "frame/profile/exp_fill_bright");
    light->brightnessBorder = border;

    // The light's pivot is the bar's left end, so its x scale reaches as far as the fill.
    auto sweep = widgets::box(inner, "Sweep", {});
    sweep->setAnchors({0, 0}, {1, 1});
    sweep->setPivot({0, 0.5f});
    sweep->setAnchoredPosition({0, 0});
    auto sweepImage = barPicture(sweep, "Light", "frame/profile/exp_sweep");
    light->sweapTf = sweep;
    light->sweapImg = sweepImage;

    auto bubble = widgets::image(inner, "Bubble", "fx/bokeh_dot", {bubbleSize, bubbleSize});
    bubble->raycastTarget = false;
    bubble->setColor({0.75f, 0.95f, 1, 0.9f});
    light->bubleSweap = bubble;
    const float innerWidth = size.x - 2 * inset;
    light->bubbleFromX = -innerWidth / 2 - bubbleSize;
    light->bubbleToX = innerWidth / 2 + bubbleSize;

    // Only a sweep shows the bright parts and the bubble.
    for (const Ref<Image>& part : {light->brightnessBar, border, sweepImage, bubble})
        part->owner().setActive(false);
    light->setEnabled(false);
    return light;
}

LobbyTopBarParts buildLobbyTopBar(Ref<Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    LobbyTopBarParts parts;
    auto strip = widgets::image(canvas, "TopBar", "ui/bar/top", {});
    widgets::spanWidth(strip->node(), widgets::Align::Top, lobbyTopBarHeight);
    parts.node = strip->node();
    auto top = widgets::box(parts.node, "GameTop", {});
    top->stretch();
    parts.gameTop = top;
    auto controller = parts.node->add<TopBarController>();
    parts.controller = controller;

    auto coins = widgets::coinWell(top, "Coins", coinWellSize, 0);
    widgets::place(coins, widgets::Align::Left, {80, 2});
    coins.coin->owner().setName("Image");
    // The coin turns, rests face on for as long, and turns again.
    auto spin = coins.coin->owner().add<toolkit::ImageSpriteFrameAnimation>();
    spin->imagePath = "celebrations/coin_spin";
    spin->animationStartIndex = 1;
    spin->totalFramesCnt = coinSpinFrames;
    spin->FPS = coinSpinFps;
    spin->loop = true;
    spin->autoDestroy = false;
    spin->fadeOut = false;
    // Ripples of arriving coins spread from the coin itself.
    const Node& coin = coins.coin->owner();
    auto waves = widgets::box(coins.node, "WaveParent", {});
    waves->setAnchors(coin.anchorMin(), coin.anchorMax());
    waves->setPivot(coin.pivot());
    waves->setAnchoredPosition(coin.anchoredPosition());
    waves->setSizeDelta(coin.sizeDelta());
    controller->moneyDisplay = coins.label;
    // Long balances step the font down a size per extra character rather than squeezing to fit.
    coins.label->style.bestFit = false;
    toolkit::fitNumberFont(coins.label, coinDigitsAtFullSize)->oneLengthMinus = coinFontStep;

    controller->levelSweap = buildExperienceBar(top, experienceSize);
    auto bar = controller->levelSweap->node();
    widgets::place(bar, widgets::Align::Right, {-lobbyTopBarRightRoom, 2});
    // On screens narrower than 16:9 the two ends of the bar shrink toward their edges, leaving the
    // middle to the shop's buttons.
    coins.node->add<toolkit::ScaleForA_W>();
    bar->add<toolkit::ScaleForA_W>();
    auto caption = widgets::displayText(bar, "Level", "LEVEL 1", {experienceSize.x - 60, experienceSize.y},
                                        widgets::whiteText(experienceSize.y * 0.66f));
    caption->owner().setAnchoredPosition({14, 1});
    controller->LevelText = caption;
    auto star = widgets::levelBadge(bar, "Star", 1, starSize);
    widgets::place(star, widgets::Align::Left, {-starSize * 0.6f, 1});
    controller->levelNumber = star.number;
    return parts;
}

} // namespace frame
