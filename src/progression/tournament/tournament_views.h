#pragma once

#include "commerce/offers/continuation.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "progression/tournament/tournament_rules.h"
#include "toolkit/timers/gui_count_down.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace progression {

// The bar at the panel's side: the payout line (the paid places' share of the entrants) and the
// player's marker at their rank, first at the top.
class TournamentSideBar : public engine::Component {
public:
    static constexpr const char* defaultProcessWord = "Win\nto\nRank";

    engine::Ref<engine::Text> lastCanPayout;
    engine::Ref<engine::Node> lstCanPayRt;
    engine::Ref<engine::Image> payoutLine;
    engine::Ref<engine::Node> userAvatorView;
    engine::Ref<engine::Text> userProcessText;
    float barHeight = 400;

    void updatePayoutLine(int total, int lastCanPay);
    void updateUserAvatorViewPosition(int total, int cur);
    void updateUserProcessText(int cur, std::int64_t userGet);
    void ResetSideBar();
};

class TournamentListItem : public engine::Component {
public:
    engine::Ref<engine::Text> YouText, rankText, winText, userNotRank;

    void setTextView(int rank, std::int64_t win, bool isUser, std::int64_t winNumber);
};

// Four rows around the player.
class TournamentList : public engine::Component {
public:
    std::vector<engine::Ref<TournamentListItem>> listItem;

    void updateList(const std::vector<std::int64_t>& charts, int rank, std::int64_t realUserGet,
                    int totalPlayer);
};

class TournamentTOPItem : public engine::Component {
public:
    engine::Ref<engine::Text> rankIndex, username, winText, prizesText;
};

class TournamentTOP : public engine::Component {
public:
    std::array<engine::Ref<TournamentTOPItem>, 5> topItems;

    void updateTopItems(const std::vector<std::int64_t>& charts, std::int64_t realUserGet,
                        const std::array<float, 5>& topFivePrize,
                        const std::map<std::int64_t, std::string>& playerID);

protected:
    void onStart() override;
};

class TournamentPrizeItem : public engine::Component {
public:
    engine::Ref<engine::Text> RANKText, PRIZEText;
    void SetText(const std::string& rank, float prize);
};

// The prize ladder; its ratios are set when it is made, so a ladder not yet shown pays right too.
class TournamentPrize : public engine::Component {
public:
    std::array<engine::Ref<TournamentPrizeItem>, 9> prizeItems;
    engine::Ref<engine::Text> TotalPrizePoolText;
    PrizeLadder ladder;
    float firstWon = 0;
    std::array<float, 5> topFivePrize{};

    float checkoutUserReward(std::int64_t pool, int rank) const {
        return ladder.checkoutUserReward(pool, rank);
    }
    void updateItemPrize(std::int64_t pool);

protected:
    void onStart() override;

private:
    void labelRows();
};

// Between tournaments: the final rank in digit pictures, whether it won, the countdown to the next
// tournament and the way to the mailbox where a prize waits.
class TournamentResult : public engine::Component {
public:
    static constexpr const char* ResultCountDownKEY = "TournamentResultStopWatchStop";
    static constexpr const char* LastResultRankKey = "TournamentLastResultRankKey";
    static constexpr const char* digitSprites = "progression/tournament/digits";

    engine::Ref<engine::Text> nextTournamentTimeText;
    commerce::Continuation countDownEndEvent;
    engine::Ref<engine::Node> win, nowin, haveRewardObject;
    std::vector<engine::Ref<engine::Image>> RankDigitArray;
    std::vector<engine::SpritePtr> DigitalSprite;
    // The side bar's group: the view stands in for the bar, so the bar is out of sight and out of
    // reach while the view is up. Fitted into the room beside the reels, the view can be lower than
    // the bar and would leave its words half hidden.
    engine::Ref<engine::CanvasGroup> sideBarGroup;

    void PrepareUI(bool ranked);
    void UpdateUserResult(int rank, int total);
    void updateUserRank(int rank, int total);
    void userRewards(int prize);
    engine::Ref<toolkit::GUICountDown> stopWatch();
    void CountDownComplete();
    void OpenMailBox();

protected:
    void onAwake() override;
    void onEnable() override { showSideBar(false); }
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Ref<toolkit::GUICountDown> sw_;

    void showSideBar(bool shown);
};

} // namespace progression
