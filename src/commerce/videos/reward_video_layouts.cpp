/*
 * Builds the rewarded-video views and the video button in code, and registers the two views as
 * templates. videoOffer makes the look both views share and returns its parts unwired; each
 * builder then adds its own view component and binds the buttons to that view's Open and Skip.
 * showDoubleWindow instantiates the double-win template, fills in the amount and attaches the step
 * that carries the caller's continuation and the payout.
 */
#include "commerce/videos/reward_video_layouts.h"

#include "commerce/offers/slot_action_double_window_attach.h"
#include "commerce/videos/double_player_bonus_reward_video_view.h"
#include "commerce/videos/lanch_bonus_reward_video_view.h"
#include "commerce/videos/reward_video_control.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "frame/language_service.h"
#include "frame/player_data.h"
#include "frame/popups/popup_view.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"

namespace commerce {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr Vec2 frameSize{720, 470};

// A word of the video offers in the player's language.
std::string translated(std::string_view key, std::string_view english) {
    return frame::Language::LanguageService::Instance().GetStringByKey(key, english);
}

// The parts a builder still needs after the shared look is made. Neither button has a handler yet.
struct VideoOffer {
    Ref<engine::Node> root;
    Ref<engine::Text> amount;
    widgets::ButtonParts watch, skip;
};

// The look both views share: the dim sheet, the popup, the screen with its play mark and the amount.
VideoOffer videoOffer(Ref<engine::Node> parent, std::string name, std::string title, std::string amount) {
    auto root = widgets::backdrop(parent, std::move(name)).node;
    auto view =
        frame::popupView(root, "Frame", std::move(title), frameSize, {.ribbon = widgets::Tone::Green});
    // The popup's own close is switched off, which leaves the grey button, bound to Skip by both
    // builders, as the way out.
    view.close.node->setActive(false);
    auto glow = widgets::glow(view.content, "Glow", {360, 300}, {1, 0.84f, 0.29f, 0.5f});
    // Glow, screen and skip button share the column at x -150; the amount and the watch button
    // share the one at 150. Moving one item means moving its column mates too.
    glow->node()->setAnchoredPosition({-150, 40});
    auto screen = widgets::image(view.content, "Screen", "commerce/video/screen", {220, 170});
    screen->node()->setAnchoredPosition({-150, 40});
    // Each direction takes 0.6 s, so the screen swells by 6% and settles again every 1.2 s,
    // without end.
    engine::tween::scale(screen->node(), 1.06f, 0.6f).loops(-1, engine::LoopType::Yoyo);
    auto text =
        widgets::displayText(view.content, "Amount", std::move(amount), {330, 150}, widgets::goldText(48));
    text->node()->setAnchoredPosition({150, 40});
    auto watch = widgets::button(view.content, "Watch", widgets::Tone::Green,
                                 translated("video_watch", "WATCH"), {}, {300, 84}, widgets::Shape::Pill);
    watch.node->setAnchoredPosition({150, -120});
    // The plainest way out, so named as every popup's.
    auto skip =
        widgets::button(view.content, "Close", widgets::Tone::Grey,
                        translated("video_no_thanks", "NO, THANKS"), {}, {240, 64}, widgets::Shape::Pill);
    skip.node->setAnchoredPosition({-150, -120});
    return {root, text, watch, skip};
}

} // namespace

Ref<engine::Node> buildDoubleWinView(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    // "WIN x2!" is the text for a view opened without a known win; showDoubleWindow replaces it
    // when the win is above zero.
    auto offer = videoOffer(parent, "DoubleYourBonusRewardVideoView",
                            translated("video_double_win", "DOUBLE YOUR WIN"), "WIN x2!");
    auto view = offer.root->add<DoublePlayerBonusRewardVideoView>();
    offer.watch.button->onClick.add(widgets::bind(view, &DoublePlayerBonusRewardVideoView::Open));
    offer.skip.button->onClick.add(widgets::bind(view, &DoublePlayerBonusRewardVideoView::Skip));
    return offer.root;
}

Ref<engine::Node> buildLaunchChest(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    // The label is made from the same constant that the view credits, so changing the reward
    // changes both.
    auto offer = videoOffer(parent, "LanchBonusRewardVideoView", translated("video_free_coins", "FREE COINS"),
                            "+" + toolkit::groupedDigits(std::int64_t(LanchBonusRewardVideoView::reward)));
    auto view = offer.root->add<LanchBonusRewardVideoView>();
    offer.watch.button->onClick.add(widgets::bind(view, &LanchBonusRewardVideoView::Open));
    offer.skip.button->onClick.add(widgets::bind(view, &LanchBonusRewardVideoView::Skip));
    return offer.root;
}

// The returned node holds the control, its canvas group and the tap target, so callers can scale
// or place the button as one piece. coinSps is left empty here, which means these coins hop
// without changing pictures.
Ref<engine::Node> buildRewardVideoButton(Ref<engine::Node> parent, std::string where) {
    engine::World::BuildScope scope(parent->world());
    auto root = widgets::box(parent, "RewardVideoControl", {150, 130});
    auto control = root->add<RewardVideoControl>();
    control->where = std::move(where);
    auto coins = widgets::box(root, "Coins", {120, 60});
    coins->setAnchoredPosition({0, -30});
    control->coins = coins;
    for (int k = 0; k < 3; ++k) {
        auto coin = widgets::coinIcon(coins, "Coin" + std::to_string(k + 1), 40);
        // The three coins land at x -34, 0 and 34, centred on their box.
        coin->node()->setAnchoredPosition({-34 + 34 * float(k), 0});
        control->coin.push_back(coin);
    }
    // The clapper sits inside a holder of its own because the control tilts the holder and hops
    // the picture; on two nodes the movements add up without disturbing each other.
    auto clapperH = widgets::box(root, "ClapperH", {110, 110});
    clapperH->setAnchoredPosition({0, 14});
    control->clapperH = clapperH;
    auto clapper = widgets::image(clapperH, "Clapper", "commerce/video/clapper", {100, 100});
    control->clapper = clapper->node();
    auto label = widgets::displayText(root, "Label", translated("video_free", "FREE"), {130, 40},
                                      widgets::goldText(32));
    widgets::place(label->node(), Align::Bottom, {0, -8});
    auto button = root->add<engine::Button>();
    button->targetGraphic = clapper;
    button->onClick.add(widgets::bind(control, &RewardVideoControl::ShowRewardVideo));
    return root;
}

// Returns an empty reference when the view cannot be made; otherwise the new view, with the
// continuation held by the step on its node.
Ref<DoublePlayerBonusRewardVideoView> showDoubleWindow(Ref<engine::Node> canvas, int indexAtActions,
                                                       Continuation::Function next, std::int64_t win) {
    auto node = engine::resources(canvas->world()).instantiate(doubleWinViewTemplate, canvas);
    auto view =
        node ? node->get<DoublePlayerBonusRewardVideoView>() : Ref<DoublePlayerBonusRewardVideoView>();
    if (!view) {
        // The caller's chain waits on `next`, so with no view to end the wait it is called at
        // once. An empty function is allowed.
        if (next) next();
        return view;
    }
    if (win > 0)
        if (auto amount = node->find("Frame/Content/Amount"))
            if (auto text = amount->get<engine::Text>()) text->setText("+" + toolkit::groupedDigits(win));
    view->SetWhere(DoublePlayerBonusRewardVideoView::doubleWinWhere);
    auto step = node->add<SlotActionDoubleWindowAttach>();
    step->indexAtActions = indexAtActions;
    step->deliverAction.add(std::move(next));
    // The win is captured by value, since the video ends long after this function has returned.
    // For a win of 5000 the credit is 5000 on top of whatever was paid before; zero or less
    // credits nothing.
    step->SuccessAction = [win] {
        if (auto profile = frame::PlayerData::Instance(); profile && win > 0)
            profile->credit(win, frame::CoinReason::Video);
    };
    return view;
}

// Has to run before showDoubleWindow for buildDoubleWinView to supply the view, as both use the
// same template constant.
void registerRewardVideoTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(doubleWinViewTemplate,
                         [](Ref<engine::Node> parent) { return buildDoubleWinView(parent); });
    res.registerTemplate(launchChestTemplate,
                         [](Ref<engine::Node> parent) { return buildLaunchChest(parent); });
}

} // namespace commerce
