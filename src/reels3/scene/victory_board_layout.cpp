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

    // One animated title per board level; each plays as it is shown.
    const std::array<Ref<engine::Node>, 3> titles{toolkit::buildBigWinTitle(main)->node(),
                                                  toolkit::buildMegaWinTitle(main)->node(),
                                                  toolkit::buildEpicWinTitle(main)->node()};
    for (int i = 0; i < 3; ++i) {
        auto title = titles[std::size_t(i)];
        title->setName(fmt::format("Title{}", i));
        title->setAnchoredPosition({0, 120});
        title->setActive(false);
        board->victoryTitleObjects.push_back(title);
    }

    auto coins = widgets::box(main, "Coins", {640, 120});
    coins->setAnchoredPosition({0, -90});
    board->coinsObject = coins;
    auto plate = widgets::panel(coins, "Plate", {640, 120});
    (void)plate;
    auto number = widgets::box(coins, "Number", {600, 96});
    board->winCoinsNumberRT = number;
    widgets::picture(coins, "Coin", "celebrations/coin", 72)->node()->setAnchoredPosition({-270, 0});
    toolkit::ImageTextRowStyle style;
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
