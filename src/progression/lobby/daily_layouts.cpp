/*
 * Builds the lobby's daily features as node trees: two prize wheels, the sign-in, the task page
 * and its banner, the timed gifts, the ranks page and the opening curtain. Each builder creates
 * its nodes, adds the component that runs them and stores in it references to the parts it works
 * with, so behaviour lives in the components and layout here. registerDailyTemplates offers three
 * of the trees by path. placeLobbyDaily assembles the lobby's own set, in an order that matters:
 * some parts take references to earlier ones, and later siblings draw over earlier ones.
 */
#include "progression/lobby/daily_layouts.h"

#include "commerce/sale/limited_sale_controller.h"
#include "commerce/sale/sale_view.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "frame/popups/popup_view.h"
#include "progression/mailbox/mail_box_layouts.h"
#include "progression/rewards/reward_layouts.h"
#include "progression/signin/mei_ri_qian_dao.h"
#include "progression/signin/sign_in_rules.h"
#include "progression/taskviews/task_views.h"
#include "toolkit/numbers/number_text.h"
#include "toolkit/widgets/backdrop.h"
#include "toolkit/widgets/bar_fit.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"
#include "toolkit/widgets/scale_to_fit.h"
#include "toolkit/widgets/sparkle.h"
#include "toolkit/widgets/well.h"

namespace progression {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr float wheelSize = 470;
// The wheel's page stands this far below the middle of the screen and keeps this much free above
// and below, so its ribbon stays under the lobby's top bar and the sale's countdown hanging from
// it, and its SPIN on screen, from a 4:3 tablet to a 20:9 phone.
constexpr float wheelFaceDrop = 45;
constexpr float wheelFaceMargin = 57;

// The wheel with its pointer, hub, burst, prize label and spin button, filled into `wheel`.
template <class Wheel>
Ref<engine::Node> buildWheel(Ref<engine::Node> panel, Ref<Wheel> wheel, const char* title,
                             const char* titleKey) {
    // The face is 550 x 620 round a 470 wheel, which leaves room for the ribbon above and SPIN
    // below. The wheel's own pieces share a centre 20 above the middle of the face.
    auto face = widgets::box(panel, "Face", {wheelSize + 80, wheelSize + 150});
    face->setAnchoredPosition({0, -wheelFaceDrop});
    // With 57 kept free above and below, the 620-high face needs 620 + 114 = 734 units of height
    // to stand at full size.
    face->add<widgets::ScaleToFit>()->margin = {0, wheelFaceMargin};
    auto glow = widgets::glow(face, "Glow", {wheelSize * 1.5f, wheelSize * 1.5f}, {1, 0.8f, 0.3f, 0.35f});
    glow->node()->setAnchoredPosition({0, 20});
    auto rays = widgets::picture(face, "Rays", "fx/rays", wheelSize * 1.6f);
    rays->setColor({1, 0.86f, 0.4f, 0.35f});
    rays->node()->setAnchoredPosition({0, 20});
    rays->node()->add<SpinForever>()->secondsPerTurn = 20;
    auto board = widgets::picture(face, "Board", "progression/wheel/board", wheelSize);
    board->node()->setAnchoredPosition({0, 20});
    board->raycastTarget = false;
    // The component is handed the board alone. Hub and pointer are the board's siblings, not its
    // children, so turning the board leaves them still.
    wheel->zhuanpan = board->node();
    auto hub = widgets::picture(face, "Hub", "progression/wheel/hub", 92);
    hub->node()->setAnchoredPosition({0, 20});
    auto pointer = widgets::picture(face, "Pointer", "progression/wheel/pointer", 84);
    // Comes to 20 + 235 - 6 = 249, which puts the pointer's centre 6 units inside the board's
    // upper rim.
    pointer->node()->setAnchoredPosition({0, 20 + wheelSize / 2 - 6});
    auto band = widgets::ribbon(face, "Ribbon", title, 420, widgets::Tone::Red);
    widgets::place(band, Align::Top, {0, 10});
    localise(band.title, titleKey);

    // The sparkles share one box with the size and centre of the board, so a single setActive
    // shows or hides them together.
    auto burst = widgets::box(face, "Burst", {wheelSize, wheelSize});
    burst->setAnchoredPosition({0, 20});
    for (Vec2 at : {Vec2{-200, 150}, Vec2{210, 120}, Vec2{-170, -180}, Vec2{190, -160}, Vec2{0, 235}})
        widgets::place(widgets::sparkle(burst, "Sparkle", 60)->node(), Align::Center, at);
    burst->setActive(false);
    wheel->burst = burst;

    auto prize = widgets::displayText(face, "Prize", "0", {360, 110}, widgets::goldText(96));
    prize->node()->setAnchoredPosition({0, 20});
    // The prize label, like the burst, starts inactive; the wheel component holds both so that it
    // can show them.
    prize->node()->setActive(false);
    wheel->rewardText = prize;

    // Bound through the base type, because comfirmOk belongs to PrizeWheel; any component used as
    // Wheel must therefore convert to it.
    auto spin = widgets::button(face, "Spin", widgets::Tone::Green, "SPIN",
                                widgets::bind(Ref<PrizeWheel>(wheel), &PrizeWheel::comfirmOk), {230, 84},
                                widgets::Shape::Pill);
    widgets::place(spin, Align::Bottom, {0, -6});
    localise(spin.caption, "wheel_spin");
    wheel->spinButton = spin.node;
    wheel->face = face;
    return face;
}

// One day of the sign-in: the cell, its day and reward, the tick it gets when signed and the glow
// of a signed day.
void buildDay(Ref<engine::Node> row, MeiRiQianDao& panel, int day) {
    // `day` counts from 0 and the centres run 75, 210, 345 and so on to 75 + 6 x 135 = 885. Cells
    // 120 wide leave gaps of 15, and the 132-wide rims of two neighbours would still be 3 apart.
    const Vec2 at{75.f + float(day) * 135.f, 0};
    // Today's frame: a gold rim round the cell, behind it.
    auto today =
        widgets::panel(row, "Today" + std::to_string(day + 1), {132, 182}, {.tone = widgets::Tone::Gold});
    // The rim and the cell use the same anchors and position, at the middle of the row's left
    // edge, so the rim shows 6 units on every side of the cell.
    today->setAnchors({0, 0.5f}, {0, 0.5f});
    today->setAnchoredPosition(at);
    widgets::glow(today, "Glow", {190, 240}, {1, 0.85f, 0.3f, 0.6f})->raycastTarget = false;
    today->setActive(false);
    // The panel's arrays are indexed from 0, while node names and titles count from 1.
    panel.todays[std::size_t(day)] = today;
    auto cell =
        widgets::panel(row, "Day" + std::to_string(day + 1), {120, 170}, {.tone = widgets::Tone::Purple});
    cell->setAnchors({0, 0.5f}, {0, 0.5f});
    cell->setAnchoredPosition(at);
    auto glow = widgets::glow(cell, "Glow", {170, 220}, {1, 0.85f, 0.3f, 0.55f});
    glow->raycastTarget = false;
    glow->node()->setActive(false);
    // Put first in the child order, so that the glow draws beneath the cell's other children.
    glow->node()->setAsFirstSibling();
    auto title = widgets::displayText(cell, "Title", "DAY " + std::to_string(day + 1), {104, 34},
                                      widgets::whiteText(26));
    widgets::place(title->node(), Align::Top, {0, -8});
    // The seventh day (index 6) gets the coin stack at 74 units; the other six get a single coin
    // at 58.
    auto coins =
        widgets::picture(cell, "Coins", day == 6 ? "icons/coin_stack" : "icons/coin", day == 6 ? 74 : 58);
    coins->node()->setAnchoredPosition({0, 4});
    // Read from signInCoins, so a change to that table shows in the cells without touching the
    // layout.
    auto amount = widgets::displayText(cell, "Amount",
                                       toolkit::groupedDigits(std::int64_t{signInCoins[std::size_t(day)]}),
                                       {104, 34}, widgets::goldText(28));
    widgets::place(amount->node(), Align::Bottom, {0, 10});
    auto tick = widgets::picture(cell, "Tick", "icons/check", 56);
    tick->node()->setAnchoredPosition({30, 30});
    // Here the picture is disabled while its node stays active, unlike the glow, whose node is
    // inactive. That is why gous keeps the image and gradients keeps the node.
    tick->setEnabled(false);
    panel.images[std::size_t(day)] = cell->get<engine::Image>();
    panel.gous[std::size_t(day)] = tick;
    panel.gradients[std::size_t(day)] = glow->node();
}

// Builds the sign-in with its result popup and its sale inside the same root, so that destroying
// the root takes all three away.
Ref<engine::Node> buildSignIn(Ref<engine::Node> parent) {
    auto& res = engine::resources(parent->world());
    auto root = widgets::backdrop(parent, "DailyBonusPanel").node;
    auto panel = root->add<MeiRiQianDao>();
    panel->graphic = root->get<engine::Image>();
    panel->CheckImage = res.sprite("home/task/goals_finish");

    auto popup = frame::popupView(root, "Frame", "DAILY BONUS", {1040, 440}, {.ribbon = widgets::Tone::Red});
    // The frame's stock close button is hidden, so the panel ends through its own flow, as when
    // the sale below completes and calls hideview.
    popup.close.node->setActive(false);
    localise(popup.title, "signin_title");
    panel->dailyRewardPanel = popup.node;

    auto window = widgets::box(popup.content, "Days", {960, 200});
    widgets::place(window, Align::Top, {0, -10});
    window->add<engine::RectMask>();
    // Fully transparent, but still there to be hit: it lets a drag that starts between two cells
    // reach the scroll view.
    auto catcher = window->add<engine::Image>();
    catcher->sprite = res.sprite("ui/white");
    catcher->setColor({1, 1, 1, 0});
    auto scroll = window->add<engine::ScrollView>();
    scroll->vertical = false;
    auto row = window->addChild("Row");
    row->setAnchors({0, 0.5f}, {0, 0.5f});
    row->setPivot({0, 0.5f});
    // Half a step more than the outer cells need at either end: 75 + 810 + 75 = 960, exactly the
    // window's width, so all seven days fit side by side. Changing the 75 or the 135 means
    // changing buildDay too.
    row->setSize({75.f + 6 * 135.f + 75.f, 200});
    row->setAnchoredPosition({0, 0});
    scroll->content = row;
    panel->sr = scroll;
    for (int day = 0; day < 7; ++day)
        buildDay(row, *panel, day);

    auto sign = widgets::button(
        popup.content, "Collect", widgets::Tone::Green, "COLLECT",
        [panel] {
            // The panel is tested at the tap, since the action holds a reference that may have
            // gone empty by then.
            if (panel) panel->Sign();
        },
        {240, 84}, widgets::Shape::Pill);
    widgets::place(sign, Align::Bottom, {0, 8});
    localise(sign.caption, "reward_collect");
    panel->signRt = sign.node;
    auto video =
        widgets::button(popup.content, "VideoSign", widgets::Tone::Orange, "x2 VIDEO",
                        widgets::bind(panel, &MeiRiQianDao::VideoSign), {240, 84}, widgets::Shape::Pill);
    widgets::place(video, Align::Bottom, {230, 8});
    localise(video.caption, "signin_video");
    panel->signRvRt = video.node;

    // The result is the reward popup without its video button: the sign-in has its own.
    if (auto result = res.instantiate(rewardLayerTemplate, root)) {
        result->setName("ResultPanel");
        // Inactive from the start: the result is built along with the sign-in but must not show
        // until there is a reward to present.
        result->setActive(false);
        auto reward = result->get<RewardAnimationController>();
        if (reward && reward->VideoBtn) {
            engine::destroy(reward->VideoBtn);
            // Cleared together with the button, so that the reward controller does not go on
            // holding a reference to a node being destroyed.
            reward->VideoBtn = {};
        }
        panel->ResultPanel = result;
        panel->resultPopup = reward;
        // Found by name, so this depends on the reward layer calling its popup "Frame".
        panel->Result = result->find("Frame");
        if (reward && reward->ConfirmBtn)
            if (auto confirm = reward->ConfirmBtn->get<engine::Button>()) {
                panel->HideResultBtn = confirm;
                // Added to the button's actions, so whatever the reward layer has bound to its
                // confirm stays in place and runs as well.
                confirm->onClick.add(widgets::bind(panel, &MeiRiQianDao::HandlyHideResult));
            }
    }

    // The sale offered after signing, on the sign-in's own dim; its end, a close or a purchase,
    // closes the sign-in.
    auto sale = commerce::buildSaleView(root, {.showAtLaunch = true, .dims = false});
    if (sale) {
        // The sale waits inactive inside the panel, which is why the search for its controller
        // below has to include inactive nodes.
        sale->setActive(false);
        if (auto controller = sale->getInChildren<commerce::LimitedSaleController>(true))
            controller->limitedSaleCompleteAction.add([panel] {
                if (panel) panel->hideview();
            });
        panel->OnsalePanel = sale;
    }
    return root;
}

// A row of the task panel: its picture with the caption, the progress and the reward.
void buildTaskRow(Ref<engine::Node> parent, std::array<Ref<engine::Node>, 3>& rows, int index) {
    auto row =
        widgets::image(parent, "Task" + std::to_string(index + 1), NewTaskItem::normalSprite, {560, 84});
    // The three rows stand at y 100, 0 and -100; at 84 high they leave 16 between them.
    row->node()->setAnchoredPosition({0, 100.f - float(index) * 100.f});
    auto item = row->node()->add<NewTaskItem>();
    item->picture = row;
    item->caption = widgets::displayText(row->node(), "Caption", "", {300, 40},
                                         {.fill = widgets::DisplayStyle::Fill::White,
                                          .fontSize = 26,
                                          .anchor = engine::render::TextAnchor::Left});
    widgets::place(item->caption->node(), Align::Left, {22, 12});

    // The three labels share this 200-wide box: the current count takes 0 to 90, the slash 88 to
    // 102 and the target 100 to 190.
    auto process = widgets::box(row->node(), "Process", {200, 30});
    widgets::place(process, Align::Left, {22, -20});
    auto progress = process->add<TaskItemProcess>();
    progress->now = widgets::displayText(process, "Now", "0", {90, 28}, widgets::goldText(22));
    widgets::place(progress->now->node(), Align::Left, {0, 0});
    progress->target = widgets::displayText(process, "Target", "0", {90, 28}, widgets::whiteText(22));
    widgets::place(progress->target->node(), Align::Left, {100, 0});
    auto slash = widgets::displayText(process, "Slash", "/", {14, 28}, widgets::whiteText(22));
    widgets::place(slash->node(), Align::Left, {88, 0});
    item->process = progress;

    auto rewardNode = widgets::well(row->node(), "Reward", {170, 50}, "", widgets::Shape::Pill);
    widgets::place(rewardNode, Align::Right, {-18, 0});
    // The well comes with a label of its own, which would lie under the coin and the gold amount
    // added here, so it is removed.
    rewardNode.label->node()->destroy();
    widgets::place(widgets::coinIcon(rewardNode, "Coin", 40)->node(), Align::Left, {-6, 0});
    auto reward = rewardNode->add<TaskItemReward>();
    reward->amount = widgets::displayText(rewardNode, "Amount", "", {120, 36}, widgets::goldText(24));
    widgets::place(reward->amount->node(), Align::Center, {14, 0});
    item->reward = reward;
    rows[std::size_t(index)] = row->node();
}

// Returns the page active. placeLobbyDaily switches its copy off straight away, whereas an
// instance made from the template comes up showing.
Ref<engine::Node> buildTaskPageNode(Ref<engine::Node> parent) {
    auto root = widgets::backdrop(parent, "TaskView").node;
    auto panel = root->add<NewTaskPanel>();
    auto popup = frame::popupView(root, "Frame", "DAILY TASKS", {680, 520}, {.ribbon = widgets::Tone::Blue});
    localise(popup.title, "tasks_title");
    // Closing hides the page and keeps the node, so the TASKS shortcut can show the same page
    // again.
    popup.close.button->onClick.add([root] {
        if (root) root->setActive(false);
    });
    // Three is the size of the TaskList array, which buildTaskRow indexes without a check; a
    // fourth row would write past its end.
    for (int i = 0; i < 3; ++i)
        buildTaskRow(popup.content, panel->TaskList, i);
    auto resets =
        widgets::displayText(popup.content, "Resets", "NEW TASKS IN", {300, 34}, widgets::whiteText(24));
    widgets::place(resets->node(), Align::Bottom, {-80, 14});
    localise(resets, "tasks_resets");
    panel->countDown =
        widgets::displayText(popup.content, "CountDown", "24:00:00", {160, 34}, widgets::goldText(26));
    widgets::place(panel->countDown->node(), Align::Bottom, {120, 14});
    return root;
}

Ref<engine::Node> buildTaskBanner(Ref<engine::Node> parent) {
    auto banner = widgets::panel(parent, "TaskFinishView", {440, 110}, {.tone = widgets::Tone::Green});
    banner->setAnchors({1, 1}, {1, 1});
    banner->setPivot({1, 1});
    // Anchor and pivot are both the upper right corner, so x 1280 puts the banner's right edge
    // 1280 units beyond its parent's and its left edge 840 beyond. It starts out of sight and has
    // to be moved in.
    banner->setAnchoredPosition({1280, -80});
    auto view = banner->add<TaskFinishView>();
    auto arrow = widgets::picture(banner, "Arrow", "icons/check", 64);
    widgets::place(arrow->node(), Align::Left, {14, 0});
    view->arrow = arrow->node();
    view->TaskContent = widgets::displayText(banner, "Content", "", {300, 36},
                                             {.fill = widgets::DisplayStyle::Fill::White,
                                              .fontSize = 26,
                                              .anchor = engine::render::TextAnchor::Left});
    widgets::place(view->TaskContent->node(), Align::TopLeft, {96, -12});
    view->Process = widgets::displayText(banner, "Process", "", {140, 30}, widgets::whiteText(22));
    widgets::place(view->Process->node(), Align::BottomLeft, {96, 14});
    view->RewardDisplay = widgets::displayText(banner, "Reward", "", {180, 40}, widgets::goldText(32));
    widgets::place(view->RewardDisplay->node(), Align::BottomRight, {-16, 10});
    // Comes after everything else is built so that it reaches every graphic above; the banner then
    // lets taps through to what lies behind it.
    for (auto& graphic : banner->getAllInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
    return banner;
}

// The 15-minute gift on the bar: the gift, the countdown in a well while it waits, and the green
// COLLECT pill while it is ready.
Ref<CountDown> buildFifteenMinuteGift(Ref<engine::Node> bar) {
    auto root = widgets::box(bar, "FreeGift", {340, 84});
    widgets::place(root, Align::Center, {4, 4});
    auto gift = root->add<CountDown>();

    // The countdown well and COLLECT share the right edge. COLLECT is built later and is larger
    // (290 x 78 against 280 x 64), so while shown it covers the well.
    auto waiting = widgets::well(root, "Waiting", {280, 64}, "", widgets::Shape::Pill);
    widgets::place(waiting, Align::Right, {0, 0});
    waiting.label->node()->destroy();
    gift->nogoruJiGan = widgets::displayText(waiting, "Time", "15:00", {200, 50}, widgets::whiteText(40));
    widgets::place(gift->nogoruJiGan->node(), Align::Center, {26, 0});

    auto collect =
        widgets::button(root, "GetCoins", widgets::Tone::Green, "COLLECT",
                        widgets::bind(gift, &CountDown::getCoins), {290, 78}, widgets::Shape::Pill);
    widgets::place(collect, Align::Right, {0, 0});
    localise(collect.caption, "reward_collect");
    gift->getFreeCoins = collect.node;

    // Built before the icon, so the light draws behind the gift.
    auto light = widgets::glow(root, "TapTips", {200, 200}, {1, 0.9f, 0.4f, 0.7f});
    light->raycastTarget = false;
    widgets::place(light->node(), Align::Left, {-40, 8});
    gift->TapTipsLight = light;
    auto icon = widgets::box(root, "GiftIcon", {110, 110});
    widgets::place(icon, Align::Left, {-20, 28});
    widgets::picture(icon, "Picture", "icons/gift", 110)->raycastTarget = false;
    // FreeCoins and anima are the same node, so moving, scaling or hiding it through one affects
    // the other.
    gift->FreeCoins = icon;
    gift->anima = icon;
    auto around = widgets::sparkle(icon, "Around", 44);
    widgets::place(around->node(), Align::TopRight, {0, 0});
    gift->lightAROUND = around->node();
    // A child of the icon, so the coins move and scale along with it.
    auto particles = widgets::box(icon, "Particles", {140, 140});
    for (Vec2 at : {Vec2{-50, 40}, Vec2{55, 30}, Vec2{0, 70}})
        widgets::place(widgets::coinIcon(particles, "Coin", 34)->node(), Align::Center, at);
    gift->getCoinParticle = particles;
    return gift;
}

// The mega bonus on the bar: the time left, the five steps, and a glow while a step is ready.
Ref<MegeBonusCountDown> buildMegaBonus(Ref<engine::Node> bar, Ref<engine::Node> wheel) {
    auto root = widgets::box(bar, "MegaBonus", {156, 84});
    widgets::place(root, Align::Center, {258, 2});
    auto gift = root->add<MegeBonusCountDown>();
    // The wheel is passed in as a node, so the caller has to build it before this part of the bar.
    gift->bigBonusPanel = wheel;
    auto ready = widgets::glow(root, "Ready", {210, 120}, {0.5f, 1, 0.4f, 0.7f});
    ready->raycastTarget = false;
    gift->getMoneyButtonBackground = ready->node();
    auto button = root->add<engine::Button>();
    // The button needs a graphic to be hit; this transparent one makes the whole 156 x 84 box
    // respond, not just the texts and steps.
    auto catcher = root->add<engine::Image>();
    catcher->setColor({1, 1, 1, 0});
    button->targetGraphic = catcher;
    button->look.pressedScale = 0.95f;
    button->onClick.add(widgets::bind(gift, &MegeBonusCountDown::getFreeGift));
    auto title = widgets::displayText(root, "Title", "MEGA BONUS", {170, 28}, widgets::goldText(24));
    widgets::place(title->node(), Align::Top, {0, 0});
    localise(title, "mega_bonus");
    gift->countDown = widgets::displayText(root, "Time", "02:00:00", {150, 26}, widgets::whiteText(22));
    widgets::place(gift->countDown->node(), Align::Center, {0, 2});
    for (int i = 0; i < 5; ++i) {
        // The fifth step closes the row and stands out with its own picture and a size of 38
        // instead of 24.
        const bool last = i == 4;
        auto step =
            widgets::image(root, "Step" + std::to_string(i + 1), last ? "home/homepage/9" : "home/homepage/1",
                           last ? Vec2{38, 38} : Vec2{24, 24});
        step->raycastTarget = false;
        // The steps stand at x -60, -30, 0, 30 and 60. Raising the small ones by 6 puts their
        // centres 18 above the bottom edge, nearly level with the large one's 19.
        widgets::place(step->node(), Align::Bottom, {-60.f + float(i) * 30.f, last ? 0.f : 6.f});
        auto mark = widgets::image(step->node(), "Image", "home/homepage/11", {16, 16});
        mark->raycastTarget = false;
        gift->ProcessImages[std::size_t(i)] = step;
    }
    return gift;
}

Ref<LeaderBoardController> buildLeaderBoard(Ref<engine::Node> mainUI) {
    auto root = widgets::backdrop(mainUI, "LeaderBoard").node;
    auto board = root->add<LeaderBoardController>();
    auto popup = frame::popupView(root, "Frame", "TOURNAMENT", {640, 400}, {.ribbon = widgets::Tone::Gold});
    localise(popup.title, "tournament_title");
    // The cross and the RANKS shortcut call the same changeShowValue, so that one method serves
    // for opening and for closing.
    popup.close.button->onClick.add(widgets::bind(board, &LeaderBoardController::changeShowValue));
    auto trophy = widgets::picture(popup.content, "Trophy", "icons/trophy", 110);
    widgets::place(trophy->node(), Align::Top, {0, -6});
    board->standing = widgets::displayText(popup.content, "Standing", "", {560, 120}, widgets::whiteText(26));
    // The standing is one label of 560 x 120, so longer texts have to break into lines to stay
    // within it.
    board->standing->style.wrap = true;
    widgets::place(board->standing->node(), Align::Bottom, {0, 30});
    board->face = popup.node;
    return board;
}

// The gift pages of a social gift panel that sends and collects nothing yet: placed, and unreached.
void buildGiftPanel(Ref<engine::Node> mainUI) {
    auto root = widgets::backdrop(mainUI, "GiftPanel").node;
    auto gifts = root->add<GiftPanelController>();
    auto popup = frame::popupView(root, "Frame", "GIFTS", {600, 380}, {.ribbon = widgets::Tone::Purple});
    popup.close.button->onClick.add([root] {
        if (root) root->setActive(false);
    });
    // Makes one caption and returns its node, which the component keeps as a page. It captures by
    // reference and is only called before this function returns.
    auto page = [&](const char* name, const char* text) {
        auto node =
            widgets::displayText(popup.content, name, text, {520, 60}, widgets::whiteText(30))->node();
        return node;
    };
    gifts->SendGiftsPanel = page("Send", "SEND GIFTS TO YOUR FRIENDS");
    gifts->CollectGiftsPanel = page("Collect", "GIFTS FROM YOUR FRIENDS");
    gifts->NoGiftPanel = page("None", "NO GIFTS YET");
    root->setActive(false);
}

Ref<OpeningCurtain> buildCurtain(Ref<engine::Node> canvas) {
    // Each half is 700 wide and centred 350 from the middle, so the left one spans -700 to 0 and
    // the right one 0 to 700. Closed, they meet in the middle of the 1400 x 760 drape.
    constexpr Vec2 halfSize{700, 760};
    auto root = canvas->addChild("OpeningCurtain");
    root->stretch();
    auto curtain = root->add<OpeningCurtain>();
    // The component starts disabled, so it does not run until something enables it;
    // placeLobbyDaily hands the entry work a reference to it.
    curtain->setEnabled(false);
    // The closed curtain covers the whole window at every shape: its two halves are drawn for 16:9
    // and grow with their holder until the screen is covered, on a 4:3 tablet as on a 20:9 phone.
    auto drape = widgets::box(root, "Drape", {halfSize.x * 2, halfSize.y});
    drape->add<widgets::ScaleToFit>()->cover = true;
    auto left = widgets::image(drape, "Left", "progression/curtain/left", halfSize);
    auto right = widgets::image(drape, "Right", "progression/curtain/right", halfSize);
    left->node()->setAnchoredPosition({-350, 0});
    right->node()->setAnchoredPosition({350, 0});
    // The curtain is a flourish: it never holds a tap back from the lobby behind it.
    left->raycastTarget = false;
    right->raycastTarget = false;
    curtain->left = left->node();
    curtain->right = right->node();
    return curtain;
}

} // namespace

// Has to run in a world before one of these paths is instantiated there. The wheels are not
// templates: the lobby builds them directly through the functions below.
void registerDailyTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    res.registerTemplate(signInTemplate, buildSignIn);
    res.registerTemplate(taskViewTemplate, buildTaskPageNode);
    res.registerTemplate(TaskFinishView::bannerTemplate, buildTaskBanner);
}

Ref<BigBonusPanel> buildMegaWheel(Ref<engine::Node> canvas) {
    // The scope lasts until the function returns, so it covers the whole build. The builders in
    // the unnamed namespace open none and rely on their caller.
    engine::World::BuildScope scope(canvas->world());
    auto root = widgets::backdrop(canvas, "BigBonusPanel").node;
    auto wheel = root->add<BigBonusPanel>();
    buildWheel(root, wheel, "MEGA BONUS", "mega_bonus");
    // Hidden until the mega bonus on the bar, which holds this node as bigBonusPanel, has a use
    // for it; the daily wheel, in contrast, is returned active.
    root->setActive(false);
    return wheel;
}

Ref<DailyBonusController> buildDailyWheel(Ref<engine::Node> canvas) {
    engine::World::BuildScope scope(canvas->world());
    auto root = widgets::backdrop(canvas, "DailyBonus").node;
    auto wheel = root->add<DailyBonusController>();
    auto face = buildWheel(root, wheel, "DAILY WHEEL", "daily_bonus");
    // The cross belongs to the face, not to the root, so it shrinks with the wheel on a small
    // screen and keeps its place beside the ribbon.
    auto close = widgets::iconButton(face, "Close", widgets::Icon::Close, widgets::Tone::Red,
                                     widgets::bind(wheel, &DailyBonusController::Close), 64);
    widgets::place(close, Align::TopRight, {-10, -60});
    wheel->closeButton = close.node;
    return wheel;
}

// Gives callers outside the same page as the template, with the build scope that buildTaskPageNode
// leaves to its caller.
Ref<engine::Node> buildTaskPage(Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    return buildTaskPageNode(parent);
}

LobbyDailyParts placeLobbyDaily(Ref<engine::Node> canvas, Ref<engine::Node> mainUI,
                                Ref<engine::Node> saleButton) {
    // buildDailyWheel and buildMegaWheel open scopes of their own inside this one, so scopes in
    // the same world have to nest.
    engine::World::BuildScope scope(canvas->world());
    LobbyDailyParts parts;
    // The entry work must start before the daily wheel, which reads its day test.
    parts.entry = canvas->add<DailyTaskHandler>();
    // The entry work gets the paths of the sign-in and the task view, not nodes, so neither is
    // built here on its behalf.
    parts.entry->DailyBonusPanel = signInTemplate;
    parts.entry->TaskView = taskViewTemplate;
    parts.entry->OnSaleButton = saleButton;

    auto bar = widgets::image(mainUI, "BottomBar", "ui/white", {1280, bottomBarHeight})->node();
    bar->get<engine::Image>()->setColor({0.11f, 0.03f, 0.22f, 0.94f});
    // The 1280 above is only the design width; from here the bar spans whatever width its parent
    // has.
    widgets::spanWidth(bar, Align::Bottom, bottomBarHeight);
    auto edge = widgets::image(bar, "Edge", "ui/white", {1280, 3})->node();
    edge->get<engine::Image>()->setColor({0.95f, 0.72f, 0.25f, 1});
    widgets::spanWidth(edge, Align::Top, 3);
    // The shortcuts are laid out along 1280 units; a narrower screen (4:3) draws the row smaller.
    bar->add<widgets::BarFit>();
    parts.bottomBar = bar;

    // The pages are added to mainUI after the bar, so an open page draws over it.
    parts.taskPage = buildTaskPageNode(mainUI);
    parts.taskPage->setActive(false);
    parts.leaderBoard = buildLeaderBoard(mainUI);
    buildGiftPanel(mainUI);

    // The action captures the page itself, because `parts` is a local that has been returned long
    // before a tap.
    auto tasks = widgets::shortcutButton(bar, "Tasks", "icons/tasks", "TASKS",
                                         [page = parts.taskPage] {
                                             if (page) page->setActive(true);
                                         },
                                         {100, 90});
    widgets::place(tasks, Align::Left, {20, 0});
    localise(tasks.caption, "tasks_button");
    auto mail = buildMailButton(bar);
    // TASKS starts at 20 and is 100 wide, so mail at 124 follows it with a gap of 4.
    widgets::place(mail.button.node, Align::Left, {124, 0});

    parts.fifteenMinutes = buildFifteenMinuteGift(bar);

    parts.dailyWheel = buildDailyWheel(canvas);
    // The entry work takes a plain node, so the wheel component's owner is wrapped in a reference
    // of its own.
    parts.entry->dailyWheel = engine::Ref<engine::Node>(&parts.dailyWheel->owner());
    parts.megaWheel = buildMegaWheel(canvas);
    // Over the wheels, so that a wheel shown on a new day is revealed as the curtain parts.
    parts.curtain = buildCurtain(canvas);
    parts.entry->openingCurtainAnimation = parts.curtain;
    // Built after the other items on the left and in the middle of the bar because it needs the
    // finished mega wheel.
    parts.twoHours = buildMegaBonus(bar, engine::Ref<engine::Node>(&parts.megaWheel->owner()));

    auto daily = widgets::shortcutButton(bar, "DailyBonus", "icons/wheel", "DAILY BONUS",
                                         [wheel = parts.dailyWheel] {
                                             if (wheel) wheel->showDailyBonusAnimation();
                                         },
                                         {150, 90});
    widgets::place(daily, Align::Right, {-150, 0});
    // Between the mega bonus and the ranks there is no room for a caption wider than the shortcut:
    // a long one ("BONUS GIORNALIERO") shrinks rather than running into "CLASSIFICA".
    auto& dailyCaption = daily.caption->owner();
    // Only the width changes, to 150 - 20 = 130, which leaves 10 on either side within the
    // shortcut; the height stays as the button set it.
    dailyCaption.setSize({150 - 20, dailyCaption.size().y});
    localise(daily.caption, "daily_bonus_button");
    // The wheel keeps the shortcut that opens it, so this line has to follow the creation of both.
    parts.dailyWheel->opener = daily.button;
    auto ranks =
        widgets::shortcutButton(bar, "Ranks", "icons/trophy", "RANKS",
                                widgets::bind(parts.leaderBoard, &LeaderBoardController::changeShowValue));
    widgets::place(ranks, Align::Right, {-30, 0});
    localise(ranks.caption, "ranks_button");
    return parts;
}

} // namespace progression
