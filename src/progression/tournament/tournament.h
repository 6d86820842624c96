#pragma once

#include "engine/core/random.h"
#include "frame/mono_singletion.h"
#include "progression/tournament/tournament_rules.h"
#include "progression/tournament/tournament_views.h"
#include "toolkit/timers/gui_count_down.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace progression {

// The five-minute tournament of the classic machines against 320-odd simulated players. Every 10 s
// every NPC bets; the player's score is the sum of the wins credited while it runs; a pool grows
// from all scores; at the end the player's rank takes its share of the pool into the mailbox, and a
// one-minute result view leads to the next tournament.
//
// Two components take part: the machine scene's copy, wired to the panel's views, and the
// persistent instance on the service root (`Instance()`), which goes on simulating while the player
// is elsewhere. The classic machine calls, on its scene copy:
//
//   tournament->onMachineSceneStart();          // as the machine scene starts
//   tournament->UpdatePlayerGetFromPlayerData(win * moneyMultiple);  // every credited paid win,
//                                                                    // and a free-spin series' total
//   tournament->onMachineSceneEnd();            // as the machine scene ends
class Tournament : public frame::MonoSingletion<Tournament> {
public:
    static constexpr const char* mainKey = "TournamentMain";
    static constexpr const char* userCurRanKey = "UserCurRank";
    static constexpr const char* userCurGetKey = "UserCurGet";
    static constexpr float firstTick = 1;
    static constexpr float tickSeconds = 10;
    static constexpr float sidePanelOut = -300;
    // The player's place between tournaments: last of the default field.
    static constexpr int resetRank = TournamentField::defaultPlayers + 1;

    // The persistent instance, without views.
    static engine::Ref<Tournament> Instance();
    // Whether the device reaches the internet, as the platform says.
    static bool Tournament_Network_OK();

    engine::Ref<engine::Node> NetWorkUnavailablePanel;
    int duration = 5;
    int interval = 1;
    bool UIElementExist = true;
    engine::Ref<TournamentSideBar> sideBar;
    engine::Ref<TournamentResult> tournamentResult;
    engine::Ref<TournamentList> tournamentList;
    engine::Ref<TournamentPrize> tournamentPrize;
    engine::Ref<TournamentTOP> tournamentTOP;
    engine::Ref<engine::Node> detailInfoRT;
    std::vector<engine::Ref<engine::Node>> hideObject;
    engine::Ref<engine::Text> leftTimeText;
    bool toggleShowDetail = false;
    bool toggleHideDetail = false;
    bool tournamentOnProcess = false;

    // The NPC tables; moving between the scene copy and the persistent instance shares them.
    std::shared_ptr<TournamentField> field = std::make_shared<TournamentField>();

    std::int64_t realUserGet() const;
    void realUserGet(std::int64_t value);
    int UserRank() const;
    void UserRank(int value);
    int entrants() const { return field->AmountOfTotalPlayer + 1; }

    // The machine scene's two moments.
    void onMachineSceneStart();
    void onMachineSceneEnd();
    void SyncDataFromStaticInstance();
    void SaveDataToStaticInstance();
    void TryStartTournament();
    // A credited win of the player; counts only while a tournament runs here.
    void UpdatePlayerGetFromPlayerData(std::int64_t money);

    void StartTournament();
    void restartTournament();
    void updateTourmentScore();
    void updateUserRank();
    void showTournamentResult();
    void checkoutUserReward();
    // The persistent instance after a result view was left: nothing played, nothing won.
    void clearForNextVisit();

    void updateLeftTime(std::int64_t minutes, std::int64_t seconds);
    void ShowDetail();
    void HideDetail();
    void showHideObject(int index);

    engine::Ref<toolkit::GUICountDown> stopWatch();

protected:
    void onAwake() override;
    void onDisable() override;

private:
    // The simulated players draw from a generator of their own, seeded once from the world's when the
    // tournament is made: their ticks follow the wall clock's minute, so drawing from the world's
    // generator would change every later draw of the machine being played with the time of day.
    engine::Random& npcRandom() { return npcRandom_; }

    void armTicks();
    void stopTicks();
    void payoutLine();
    void slideSidePanelsOut();

    engine::Ref<toolkit::GUICountDown> sw_;
    PrizeLadder ladder_;
    engine::Random npcRandom_;
};

} // namespace progression
