#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace progression {

// Scores in the tournament's short form: 999, 1.0K, 2.0M, 1.0B (one decimal, single precision).
std::string FormatNumber(std::int64_t n);

// The prize ladder: nine bands of 1, 1, 1, 2, 5, 10, 30, 50 and 100 places share the whole pool.
struct PrizeLadder {
    static constexpr std::array<int, 9> number{1, 1, 1, 2, 5, 10, 30, 50, 100};
    static constexpr std::array<float, 9> rewardRatio{1,    0.5f, 0.6666667f, 0.625f, 0.4f,
                                                      0.5f, 0.5f, 0.2f,       0.25f};
    static constexpr int paidPlaces = 200;

    // c(k): the running product of the ratios 0..k, the share of one place of band k relative to first.
    std::array<float, 9> cumulative{};
    // The sum of c(k) times the band's size, about 4.02083.
    float PoolFirstRewardRatio = 0;

    PrizeLadder();

    float firstWon(std::int64_t pool) const;
    // The prize of a rank; 0 past place 200.
    float checkoutUserReward(std::int64_t pool, int rank) const;
    // "#1", "#4~#5", ...
    static std::string bandLabel(int band);
    // The prizes of places 1 to 5.
    std::array<float, 5> topFivePrize(std::int64_t pool) const;
};

// The simulated field: NPC groups with their scores, all scores sorted, and names by score.
struct TournamentField {
    static constexpr int NPCType = 4;
    static constexpr int npcNumberMin = 80;
    static constexpr int npcNumberMax = 101;
    static constexpr float prizePoolPumpRatio = 0.00001f;
    static constexpr std::array<std::int64_t, 4> betMax{200, 1'000, 10'000, 500'000'000};
    static constexpr std::array<int, 23> betPerLine{
        5,     6,     10,    15,     20,     25,     50,     100,     200,     250,       500,       1'000,
        2'000, 2'500, 5'000, 10'000, 20'000, 25'000, 50'000, 100'000, 500'000, 1'000'000, 10'000'000};
    static constexpr std::array<int, 3> playLines{30, 40, 50};

    // The field before its first draw, and after a result view was left.
    static constexpr int defaultPlayers = 320;

    int AmountOfTotalPlayer = defaultPlayers;
    std::vector<std::vector<std::int64_t>> NPCGetList;
    // Empty until the field is set up.
    std::vector<std::int64_t> ChartsList;
    std::map<std::int64_t, std::string> playerIDMap;
    std::vector<std::vector<int>> CandidateBetsList;
    std::int64_t TournamentPrizePool = 0;

    bool hasCharts() const { return !ChartsList.empty() || AmountOfTotalPlayer == 0; }
    void ResetNPCData(engine::Random& random);
    void InitCandidateBets();
    // One tick: every NPC bets once, feeds its running score into the pool, and the chart is sorted.
    void RobotPlay(engine::Random& random);
    // 1 + the NPCs whose score is at least the player's.
    int rankOf(std::int64_t score) const;
    // A fresh field after a result view was left: nothing played, the pool empty.
    void clearForNextVisit();
};

// The places the four list rows show for rank r of N NPCs (N + 1 entrants).
std::array<int, 4> listPlaces(int rank, int npcs);

// One of the five top entries: an NPC's score, or the player's.
struct TopEntry {
    std::int64_t score = 0;
    bool player = false;
};
std::array<TopEntry, 5> topFive(const std::vector<std::int64_t>& charts, std::int64_t playerScore);

} // namespace progression
