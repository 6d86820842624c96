/*
 * Builds the tournament panel's node tree and hands its parts to the Tournament component on the
 * root. registerTournamentTemplates stores the builder under the template's key, and
 * placeTournament instantiates that template on a canvas and returns the component. The builders
 * share no state but the Tournament they are given: they create nodes, add the view components and
 * store references to them. The side bar has to be built before the result view, which attaches a
 * canvas group to it. The detail panel, its pages, the result view and the offline notice start
 * inactive.
 */
#include "progression/tournament/tournament_layouts.h"

#include "engine/assets/resources.h"
#include "progression/rewards/reward_layouts.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/ribbon.h"

namespace progression {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr float barHeight = 360;
// The side bar from its top down: the time left, the player's place, the track (the player's star
// reaches half its size beyond either end), the detail button. Each has a band of its own, so the
// place's words never meet the markers whatever the rank and the payout line.
constexpr float sideBarHeight = 590;
// The track runs from 80 to 440 above the bar's foot, and the star on it reaches from 58 to 462.
// That leaves the detail button its 8 to 52 below, and 128 units above for the time and the place.
constexpr float trackBottom = 80;
constexpr float starSize = 44;
// The width matches Tournament::sidePanelOut (-300), so a panel parked there ends exactly at the
// canvas's left edge. A wider panel needs a farther parking position, or a strip of it would stay
// in view.
constexpr Vec2 sidePanelSize{300, 420};
constexpr float rowHeight = 64;

// A node at the canvas's left edge, measured from its left side.
Ref<engine::Node> leftEdge(Ref<engine::Node> node, float x) {
    // Anchor and pivot are both the middle of the left side, so x is the gap between the canvas's
    // edge and the node's own left side, whatever its width.
    node->setAnchors({0, 0.5f}, {0, 0.5f});
    node->setPivot({0, 0.5f});
    node->setAnchoredPosition({x, 0});
    return node;
}

Ref<engine::Text> label(Ref<engine::Node> parent, std::string name, std::string text, Vec2 size, float font,
                        bool gold = false) {
    return widgets::displayText(parent, std::move(name), std::move(text), size,
                                gold ? widgets::goldText(font) : widgets::whiteText(font));
}

void buildSideBar(Ref<engine::Node> root, Tournament& tournament) {
    auto bar = leftEdge(widgets::panel(root, "SideBar", {120, sideBarHeight}, {.deep = true}), 0);
    auto view = bar->add<TournamentSideBar>();
    view->barHeight = barHeight;
    tournament.leftTimeText = label(bar, "LeftTime", "05:00", {104, 34}, 28, true);
    widgets::place(tournament.leftTimeText->node(), Align::Top, {0, -8});
    view->userProcessText = label(bar, "Place", TournamentSideBar::defaultProcessWord, {108, 66}, 24);
    view->userProcessText->style.wrap = true;
    widgets::place(view->userProcessText->node(), Align::Top, {0, -46});

    // The track keeps to the bar's left, the star on it; the paid places' count rides right of it.
    auto track = widgets::image(bar, "Track", "ui/white", {18, barHeight});
    track->setColor({0.1f, 0.03f, 0.2f, 1});
    // Thirty left of the bar's centre puts the track's middle 30 from the bar's left side, so the
    // 44-wide star spans 8 to 52 and stays inside the bar.
    widgets::place(track->node(), Align::Bottom, {-30, trackBottom});
    auto line = widgets::image(track->node(), "PayoutLine", "ui/white", {18, barHeight});
    line->setColor({0.3f, 0.85f, 0.4f, 1});
    line->type = engine::ImageType::Filled;
    line->fill.method = engine::render::FillMethod::Vertical;
    // The paid places are the upper part of the bar.
    line->fill.origin = 1;
    view->payoutLine = line;
    auto marker = widgets::box(track->node(), "PayoutMarker", {40, 4});
    // Anchored to the middle of the track's foot, as the star is below, so both are measured on
    // one scale: y runs from 0 at the foot to barHeight at the top.
    marker->setAnchors({0.5f, 0}, {0.5f, 0});
    marker->add<engine::Image>()->setColor({1, 0.3f, 0.25f, 1});
    view->lstCanPayRt = marker;
    view->lastCanPayout = label(marker, "Paid", "200", {46, 24}, 18);
    // Half the star (22) plus 27, which is half the label's width of 46 and a gap of 4, so the
    // star never covers the number when both stand at the same height.
    view->lastCanPayout->node()->setAnchoredPosition({starSize / 2 + 27, 0});

    auto avatar = widgets::box(track->node(), "PlayerMark", {starSize, starSize});
    avatar->setAnchors({0.5f, 0}, {0.5f, 0});
    avatar->setAnchoredPosition({0, 0});
    widgets::picture(avatar, "Star", "icons/star", starSize);
    view->userAvatorView = avatar;

    auto more = widgets::iconButton(bar, "ShowDetail", widgets::Icon::Info, widgets::Tone::Blue,
                                    widgets::bind(Ref<Tournament>(&tournament), &Tournament::ShowDetail), 44);
    widgets::place(more, Align::Bottom, {0, 8});
    tournament.sideBar = view;
}

// Makes the shell shared by the three pages: titled, inactive and parked outside the left edge.
// The caller adds its own view component and rows to the returned node, which then becomes an
// entry of hideObject.
Ref<engine::Node> sidePanel(Ref<engine::Node> root, std::string name, std::string title,
                            const char* titleKey) {
    auto panel = leftEdge(widgets::panel(root, std::move(name), sidePanelSize, {.deep = true}),
                          Tournament::sidePanelOut);
    auto heading = label(panel, "Title", std::move(title), {260, 40}, 30, true);
    widgets::place(heading->node(), Align::Top, {0, -8});
    localise(heading, titleKey);
    panel->setActive(false);
    return panel;
}

Ref<engine::Node> buildList(Ref<engine::Node> root) {
    auto panel = sidePanel(root, "List", "STANDINGS", "tournament_standings");
    auto list = panel->add<TournamentList>();
    // One row for each of the four places listPlaces returns, pushed from the top down, so
    // listItem[0] is the highest row. The step of 76 puts the centres at 110, 34, -42 and -118.
    for (int i = 0; i < 4; ++i) {
        auto row = widgets::panel(panel, "Row" + std::to_string(i + 1), {270, rowHeight},
                                  {.tone = widgets::Tone::Purple});
        row->setAnchoredPosition({0, 110.f - float(i) * (rowHeight + 12)});
        auto item = row->add<TournamentListItem>();
        // From the left: the place, the player's mark, the score; the player's row without a score
        // shows the not-ranked words where the score would be, beside the mark.
        item->rankText = label(row, "Rank", "", {52, 34}, 26);
        widgets::place(item->rankText->node(), Align::Left, {8, 0});
        item->YouText = label(row, "You", "YOU", {52, 26}, 20);
        localise(item->YouText, "tournament_you");
        // Shown on the player's row once the standings are first filled.
        item->YouText->node()->setActive(false);
        widgets::place(item->YouText->node(), Align::Left, {62, 0});
        item->winText = label(row, "Win", "", {112, 34}, 26, true);
        widgets::place(item->winText->node(), Align::Right, {-10, 0});
        // Takes 116 to 262 of the row's 270, just clear of the YOU mark's end at 114 but across
        // the score's 148 to 260, so this text and a score can't be read together.
        item->userNotRank = label(row, "NotRanked", "WIN TO RANK", {146, 54}, 20);
        item->userNotRank->style.wrap = true;
        widgets::place(item->userNotRank->node(), Align::Right, {-8, 0});
        localise(item->userNotRank, "tournament_win_to_rank");
        item->userNotRank->node()->setActive(false);
        list->listItem.push_back(item);
    }
    return panel;
}

Ref<engine::Node> buildTop(Ref<engine::Node> root, Tournament& tournament) {
    auto panel = sidePanel(root, "Top", "TOP 5", "tournament_top_five");
    auto top = panel->add<TournamentTOP>();
    for (int i = 0; i < 5; ++i) {
        auto row =
            widgets::panel(panel, "Top" + std::to_string(i + 1), {280, 62}, {.tone = widgets::Tone::Purple});
        row->setAnchoredPosition({0, 130.f - float(i) * 68});
        auto item = row->add<TournamentTOPItem>();
        item->rankIndex = label(row, "Rank", "", {36, 34}, 28, true);
        widgets::place(item->rankIndex->node(), Align::Left, {6, 0});
        item->username = label(row, "Name", "", {130, 28}, 20);
        widgets::place(item->username->node(), Align::TopLeft, {44, -4});
        item->winText = label(row, "Win", "", {110, 24}, 18);
        widgets::place(item->winText->node(), Align::BottomLeft, {44, 4});
        item->prizesText = label(row, "Prize", "", {100, 24}, 18, true);
        widgets::place(item->prizesText->node(), Align::Right, {-6, 0});
        // The slot is the place less one, the order in which topFive and topFivePrize return their
        // entries.
        top->topItems[std::size_t(i)] = item;
    }
    tournament.tournamentTOP = top;
    return panel;
}

Ref<engine::Node> buildPrizes(Ref<engine::Node> root, Tournament& tournament) {
    auto panel = sidePanel(root, "Prizes", "PRIZES", "tournament_prizes");
    auto prize = panel->add<TournamentPrize>();
    prize->TotalPrizePoolText = label(panel, "Pool", "0", {260, 34}, 28, true);
    widgets::place(prize->TotalPrizePoolText->node(), Align::Top, {0, -50});
    // One row for each of the nine bands in PrizeLadder::number; a change in the number of bands
    // has to be made here as well.
    for (int i = 0; i < 9; ++i) {
        auto row = widgets::box(panel, "Prize" + std::to_string(i + 1), {270, 32});
        // The first row's upper edge lies at 110 + 16 = 126, exactly where the pool amount ends
        // (210 - 50 - 34), so the rows can't move up.
        row->setAnchoredPosition({0, 110.f - float(i) * 34});
        auto item = row->add<TournamentPrizeItem>();
        item->RANKText = label(row, "Rank", "", {110, 28}, 22);
        widgets::place(item->RANKText->node(), Align::Left, {0, 0});
        item->PRIZEText = label(row, "Amount", "0", {140, 28}, 22, true);
        widgets::place(item->PRIZEText->node(), Align::Right, {0, 0});
        prize->prizeItems[std::size_t(i)] = item;
    }
    tournament.tournamentPrize = prize;
    return panel;
}

void buildDetail(Ref<engine::Node> root, Tournament& tournament) {
    auto detail = leftEdge(widgets::panel(root, "Detail", {280, 420}, {.tone = widgets::Tone::Blue}),
                           Tournament::sidePanelOut);
    auto self = Ref<Tournament>(&tournament);
    auto title = label(detail, "Title", "TOURNAMENT", {250, 40}, 30, true);
    widgets::place(title->node(), Align::Top, {0, -10});
    localise(title, "tournament_title");
    const char* pages[] = {"STANDINGS", "TOP 5", "PRIZES"};
    const char* pageKeys[] = {"tournament_standings", "tournament_top_five", "tournament_prizes"};
    for (int i = 0; i < 3; ++i) {
        // The index passed on is a position in Tournament::hideObject, so the pages have to keep
        // the order in which buildTournament fills that list: standings, top five, prizes.
        auto page = widgets::button(detail, "Page" + std::to_string(i + 1), widgets::Tone::Purple, pages[i],
                                    [self, i] {
                                        if (self) self->showHideObject(i);
                                    },
                                    {220, 64});
        page.node->setAnchoredPosition({0, 90.f - float(i) * 84});
        localise(page.caption, pageKeys[i]);
    }
    auto close = widgets::iconButton(detail, "HideDetail", widgets::Icon::Close, widgets::Tone::Red,
                                     widgets::bind(self, &Tournament::HideDetail), 48);
    widgets::place(close, Align::Bottom, {0, 10});
    detail->setActive(false);
    tournament.detailInfoRT = detail;
}

void buildResult(Ref<engine::Node> root, Tournament& tournament) {
    auto& res = engine::resources(root->world());
    // As tall as the side bar, which it stands in for between tournaments.
    auto panel = leftEdge(widgets::panel(root, "Result", {300, sideBarHeight}, {.deep = true}), 0);
    auto view = panel->add<TournamentResult>();
    // Gives the view a handle on the whole side bar through a group on its node. Without a side
    // bar the field stays unset, which is why buildSideBar runs earlier.
    if (tournament.sideBar) view->sideBarGroup = tournament.sideBar->owner().add<engine::CanvasGroup>();
    auto title = label(panel, "Title", "TOURNAMENT", {270, 40}, 30, true);
    widgets::place(title->node(), Align::Top, {0, -8});
    localise(title, "tournament_title");
    auto place = label(panel, "Win", "YOUR PLACE", {260, 34}, 26);
    localise(place, "tournament_your_place");
    view->win = place->node();
    widgets::place(view->win, Align::Top, {0, -56});
    auto noWin = label(panel, "NoWin", "WIN IN THE NEXT ONE!", {260, 34}, 24);
    localise(noWin, "tournament_win_next");
    view->nowin = noWin->node();
    // The same spot as the YOUR PLACE heading: the two are alternatives, and showing both would
    // print one over the other.
    widgets::place(view->nowin, Align::Top, {0, -56});
    auto digits = widgets::box(panel, "Rank", {180, 80});
    digits->setAnchoredPosition({0, 60});
    // Three digits are enough for the last place: four groups of at most 100 NPCs and the player
    // make 401.
    for (int i = 0; i < 3; ++i) {
        auto digit = widgets::image(digits, "Digit" + std::to_string(i + 1),
                                    "progression/tournament/digits/0", {56, 80});
        view->RankDigitArray.push_back(digit);
    }
    view->DigitalSprite = res.sprites(TournamentResult::digitSprites);
    auto reward = widgets::box(panel, "Reward", {260, 60});
    reward->setAnchoredPosition({0, -20});
    widgets::place(widgets::picture(reward, "Mail", "icons/mail", 48)->node(), Align::Left, {0, 0});
    auto mailed = label(reward, "Text", "PRIZE IN THE MAILBOX", {200, 30}, 20);
    widgets::place(mailed->node(), Align::Right, {0, 0});
    localise(mailed, "tournament_prize_mailed");
    // Shown only once a prize has been mailed.
    reward->setActive(false);
    view->haveRewardObject = reward;
    auto next = label(panel, "Next", "NEXT IN", {120, 30}, 22);
    widgets::place(next->node(), Align::Bottom, {-60, 96});
    localise(next, "tournament_next_in");
    view->nextTournamentTimeText = label(panel, "NextTime", "01:00", {100, 32}, 26, true);
    widgets::place(view->nextTournamentTimeText->node(), Align::Bottom, {60, 96});
    auto mail =
        widgets::button(panel, "OpenMailBox", widgets::Tone::Green, "MAILBOX",
                        widgets::bind(view, &TournamentResult::OpenMailBox), {200, 64}, widgets::Shape::Pill);
    widgets::place(mail, Align::Bottom, {0, 16});
    localise(mail.caption, "mailbox_title");
    panel->setActive(false);
    tournament.tournamentResult = view;
}

Ref<engine::Node> buildTournament(Ref<engine::Node> parent) {
    auto root = parent->addChild("Tournament");
    root->stretch();
    auto tournament = root->add<Tournament>();
    buildSideBar(root, *tournament);
    // The result view stands over the side bar; the detail and its pages, opened from the side bar's
    // button, over both.
    buildResult(root, *tournament);
    buildDetail(root, *tournament);
    auto list = buildList(root);
    tournament->tournamentList = list->get<TournamentList>();
    // Positions 0, 1 and 2 are what the detail panel's buttons ask for. A braced list is evaluated
    // from left to right, so the top five are built before the prizes.
    tournament->hideObject = {list, buildTop(root, *tournament), buildPrizes(root, *tournament)};
    auto offline = label(root, "NetWorkUnavailable", "NO INTERNET CONNECTION", {360, 40}, 26);
    leftEdge(offline->node(), 130);
    localise(offline, "tournament_offline");
    offline->node()->setActive(false);
    tournament->NetWorkUnavailablePanel = offline->node();
    return root;
}

} // namespace

void registerTournamentTemplates(engine::World& world) {
    engine::resources(world).registerTemplate(tournamentTemplate, buildTournament);
}

// Hands back an empty Ref when the template can't be instantiated, so a caller has to test the
// result before using it.
Ref<Tournament> placeTournament(Ref<engine::Node> canvas) {
    auto node = engine::resources(canvas->world()).instantiate(tournamentTemplate, canvas);
    if (!node) return {};
    node->setName("Tournament");
    return node->get<Tournament>();
}

} // namespace progression
