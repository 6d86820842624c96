/*
 * Builds the reward popup, the landing ripple, the flying coin group and the coin counter from
 * widgets. The popup and the ripple are registered as templates, so registerRewardTemplates has to
 * run before placeRewardAnimateLayer or a landing coin asks for them by name. Other code depends
 * on the wiring done here: RewardAnimationController works through the piece fields filled in by
 * its builder, and CollectRewardCoinsParent looks up the counter's nodes by their names.
 */
#include "progression/rewards/reward_layouts.h"

#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/language_text.h"
#include "toolkit/layout/canvas_script.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/well.h"

namespace progression {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr engine::Color sheetColor = widgets::dimColor.withAlpha(0.7f);
constexpr Vec2 frameSize{600, 440};
constexpr Vec2 amountWellSize{320, 74};
constexpr Vec2 collectSize{220, 82};
constexpr float giftSize = 160;
constexpr float coinSize = 52;
constexpr float waveSize = 70;

Ref<engine::Node> buildRewardLayer(Ref<engine::Node> parent) {
    auto layer = widgets::backdrop(parent, "RewardAnimateLayer", {.color = sheetColor}).node;
    // Added before the pieces because the buttons bind to it. Its piece fields are filled in
    // further down and must be set by the time onAwake reads their scales.
    auto popup = layer->add<RewardAnimationController>();

    auto frame = widgets::panel(layer, "Frame", frameSize, {.tone = widgets::Tone::Purple, .deep = true});
    widgets::place(frame, widgets::Align::Center, {0, -10});
    auto band = widgets::ribbon(frame, "Ribbon", "CONGRATULATIONS!", frameSize.x * 0.86f, widgets::Tone::Red);
    widgets::place(band, widgets::Align::Top, {0, widgets::ribbonHeight * 0.5f});
    localise(band.title, "reward_title");

    // The gift shines in a fan of light under the ribbon.
    auto gift = widgets::box(frame, "Gift", {giftSize, giftSize});
    widgets::place(gift, widgets::Align::Center, {0, 70});
    // The rays are 160 * 2.4 = 384 wide and come first among the gift's children, so the glow, the
    // picture and the sparkles are drawn over them.
    auto rays = widgets::picture(gift, "Rays", "fx/rays", giftSize * 2.4f);
    rays->setColor({1, 0.86f, 0.4f, 0.75f});
    rays->node()->add<SpinForever>();
    widgets::glow(gift, "Glow", {giftSize * 1.6f, giftSize * 1.6f});
    widgets::picture(gift, "Picture", "icons/gift", giftSize);
    for (Vec2 at : {Vec2{-80, 60}, Vec2{85, 40}, Vec2{-60, -70}})
        widgets::place(widgets::sparkle(gift, "Sparkle", 46)->node(), widgets::Align::Center, at);
    // The whole box is the animated piece, so rays, glow and sparkles grow together with the
    // picture.
    popup->GiftImage = gift;

    auto amount = widgets::well(frame, "Amount", amountWellSize, "", widgets::Shape::Pill);
    widgets::place(amount, widgets::Align::Center, {0, -75});
    widgets::place(widgets::coinIcon(amount, "Coin", coinSize)->node(), widgets::Align::Left, {-10, 0});
    // Only the well's shape is wanted; its own label gives way to the larger gold number below.
    amount.label->node()->destroy();
    // The width of 320 - 90 = 230 and the shift of 20 to the right leave room for the coin at the
    // left end. "+0" stands until GetNumber sets the amount.
    auto number = widgets::displayText(
        amount, "Number", "+0", {amountWellSize.x - 90, amountWellSize.y * 0.8f}, widgets::goldText(50));
    widgets::place(number->node(), widgets::Align::Center, {20, 0});
    popup->NumberText = number;

    auto collect = widgets::button(frame, "Collect", widgets::Tone::Green, "COLLECT",
                                   widgets::bind(popup, &RewardAnimationController::Close), collectSize,
                                   widgets::Shape::Pill);
    // The offset is -82 * 0.35 = -28.7, which lets the button hang over the frame's bottom edge.
    widgets::place(collect, widgets::Align::Bottom, {0, -collectSize.y * 0.35f});
    localise(collect.caption, "reward_collect");
    popup->ConfirmBtn = collect;

    // Shown only while a rewarded video is ready; the confirm button then moves aside.
    auto video = widgets::button(frame, "Video", widgets::Tone::Orange, "VIDEO +1000",
                                 widgets::bind(popup, &RewardAnimationController::Video), collectSize,
                                 widgets::Shape::Pill);
    // confirmBesideVideoX is -180, so its negation puts this button at +180, mirroring the moved
    // confirm button. Both are 220 wide, so they reach 290 from the centre and stay within the
    // frame's half width of 300.
    widgets::place(video, widgets::Align::Bottom,
                   {-RewardAnimationController::confirmBesideVideoX, -collectSize.y * 0.35f});
    localise(video.caption, "reward_video");
    video->setActive(false);
    popup->VideoBtn = video;
    return layer;
}

Ref<engine::Node> buildCoinWave(Ref<engine::Node> parent) {
    auto wave = widgets::image(parent, "CoinWave", "progression/ring", {waveSize, waveSize})->node();
    // The ripple is decoration over the counter and must not catch taps meant for what lies
    // beneath it.
    wave->get<engine::Image>()->raycastTarget = false;
    wave->add<CoinWave>();
    return wave;
}

} // namespace

widgets::CoinWellParts coinCounter(Ref<engine::Node> bar, widgets::Vec2 size, std::int64_t amount) {
    auto top = widgets::box(bar, "GameTop", {});
    top->stretch();
    auto coins = widgets::coinWell(top, "Coins", size, amount);
    const engine::Node& coin = coins.coin->owner();
    // The coin flight searches for "GameTop/Coins/Image", so renaming this node, or the boxes
    // around it, leaves the coins without a target.
    coins.coin->owner().setName("Image");
    auto waves = widgets::box(coins.node, "WaveParent", {});
    // The copied anchors, pivot, position and size are relative to a parent, so the two nodes
    // coincide only while the coin is also a direct child of coins.node.
    waves->setAnchors(coin.anchorMin(), coin.anchorMax());
    waves->setPivot(coin.pivot());
    waves->setAnchoredPosition(coin.anchoredPosition());
    waves->setSizeDelta(coin.sizeDelta());
    return coins;
}

void localise(const Ref<engine::Text>& label, const char* key) {
    auto text = label->owner().add<frame::Language::LanguageText>();
    text->File = progressionTexts;
    text->Key = key;
}

void SpinForever::onStart() {
    // A full turn ends at the angle it began with, so FastBeyond360 is needed to make it turn at
    // all. Linear easing keeps the speed even across loops: 360 degrees in 12 s is 30 degrees a
    // second.
    engine::tween::rotate(node(), {0, 0, -360}, secondsPerTurn, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1)
        .unscaled();
}

void registerRewardTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(rewardLayerTemplate, buildRewardLayer);
    res.registerTemplate(coinWaveTemplate, buildCoinWave);
}

RewardLayerParts placeRewardAnimateLayer(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    RewardLayerParts parts;
    parts.node = engine::resources(canvas->world()).instantiate(rewardLayerTemplate, canvas);
    // On failure both parts are returned empty and the canvas's script is left as it was.
    if (!parts.node) return parts;
    parts.node->setName("RewardAnimateLayer");
    // Activating the node is what starts a showing, so the layer waits inactive until a reward is
    // due.
    parts.node->setActive(false);
    parts.popup = parts.node->get<RewardAnimationController>();
    auto script = canvas->get<toolkit::CanvasScript>();
    if (!script) script = canvas->add<toolkit::CanvasScript>();
    // An existing script is reused, so placing a second layer on the same canvas points it at the
    // newer one.
    script->RewardAnimateLayer = parts.node;
    script->RewardScript = parts.popup;
    return parts;
}

Ref<CollectRewardCoinsParent> buildCoinGroup(Ref<engine::Node> parent, int coins, float spread) {
    engine::World::BuildScope scope(parent->world());
    auto group = widgets::box(parent, "CollectCoins", {0, 0});
    auto flight = group->add<CollectRewardCoinsParent>();
    flight->circleWaveTemplate = coinWaveTemplate;
    auto control = widgets::box(group, "Control", {0, 0});
    // With the default spread of 90 this is (-270, 225) from the group. Each coin takes the node's
    // world position as its bend point and strays from it by up to 20 across and 15 up or down.
    control->setAnchoredPosition({-spread * 3, spread * 2.5f});
    flight->controlTf = control;
    auto& random = parent->world().random();
    for (int i = 0; i < coins; ++i) {
        auto coin = widgets::coinIcon(group, "Coin" + std::to_string(i), coinSize);
        // The cluster is twice as wide as it is high: with a spread of 90, x stays within 90 of
        // the centre and y within 45.
        coin->node()->setAnchoredPosition(
            {random.rangeFloat(-spread, spread), random.rangeFloat(-spread, spread) * 0.5f});
        coin->node()->add<CollectRewardCoins>();
        // Only the coins are hidden. The group stays active so that its onStart can run and
        // collect them, and CollectCoins shows each coin when it flies.
        coin->node()->setActive(false);
    }
    return flight;
}

} // namespace progression
