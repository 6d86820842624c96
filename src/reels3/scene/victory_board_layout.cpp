#include "reels3/scene/victory_board_layout.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "frame/sound/sound_clips.h"
#include "toolkit/celebrations/celebration_layouts.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/widget.h"

#include <fmt/format.h>

#include <array>

namespace reels3 {

using engine::Ref;
using engine::Vec2;

namespace {
constexpr float titleScale = 0.8f;
} // namespace

Ref<engine::Node> buildVictoryBoard(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto& resources = engine::resources(parent->world());
    auto root = parent->addChild("VictoryBoard");
    root->stretch();
    auto board = root->add<VictorAnimationController>();

    auto main = widgets::box(root, "MainObject", {760, 400});
    main->setAnchoredPosition({0, -10});
    board->MainObject = main;
    auto rays = widgets::image(main, "Rays", "fx/rays", {760, 760});
    rays->setColor({1, 0.85f, 0.4f, 0.55f});
    // Only the board itself takes taps; its light spills over the bars without blocking them.
    rays->raycastTarget = false;
    widgets::glow(main, "Glow", {700, 380})->raycastTarget = false;
    // The whole board takes the tap that closes it.
    auto hit = main->add<engine::Image>();
    hit->sprite = resources.sprite("ui/white");
    hit->setColor({0, 0, 0, 0.001f});
    auto tap = main->add<engine::Button>();
    tap->look.pressedScale = 1;
    tap->onClick.add([board] {
        if (board) board->breakAnimation();
    });

    // One animated title per board level; each plays as it is shown. They sit in holders scaled to
    // the board, as the epic title swells its own node.
    using TitleBuilder = Ref<engine::Node> (*)(Ref<engine::Node>);
    const std::array<TitleBuilder, 3> builders{
        [](Ref<engine::Node> at) { return toolkit::buildBigWinTitle(at)->node(); },
        [](Ref<engine::Node> at) { return toolkit::buildMegaWinTitle(at)->node(); },
        [](Ref<engine::Node> at) { return toolkit::buildEpicWinTitle(at)->node(); }};
    for (int i = 0; i < 3; ++i) {
        auto holder = main->addChild(fmt::format("Title{}", i));
        holder->setAnchoredPosition({0, 120});
        holder->setLocalScale(titleScale);
        builders[std::size_t(i)](holder);
        holder->setActive(false);
        board->victoryTitleObjects.push_back(holder);
    }

    auto coins = widgets::box(main, "Coins", {640, 120});
    coins->setAnchoredPosition({0, -90});
    board->coinsObject = coins;
    auto plate = widgets::panel(coins, "Plate", {640, 120});
    (void)plate;
    // The amount stands in the middle of the plate's room right of the coin, clear of the rim.
    auto number = widgets::box(coins, "Number", {500, 96});
    number->setAnchoredPosition({36, 0});
    board->winCoinsNumberRT = number;
    widgets::picture(coins, "Coin", "celebrations/coin", 72)->node()->setAnchoredPosition({-262, 0});
    toolkit::ImageTextRowStyle style;
    style.centred = true;
    style.digits = 14;
    style.separators = 4;
    style.digitSize = {38, 60};
    style.separatorWidth = 16;
    board->winCoinsNumberText = toolkit::buildImageTextRow(number, "Digits", style);

    const char* sounds[] = {"sounds/jingles/small_win", "sounds/sfx/balance_increasing",
                            "sounds/jingles/small_win", "sounds/jingles/big_win",
                            "sounds/jingles/big_win",   "sounds/jingles/jackpot_notice"};
    for (const char* path : sounds) {
        auto source = root->addChild("music")->add<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = resources.clip(path);
        board->music.push_back(source);
    }
    main->setActive(false);
    return root;
}

} // namespace reels3
