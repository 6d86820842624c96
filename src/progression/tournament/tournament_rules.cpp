/*
 * Computes the tournament's numbers without touching a view: the simulated scores, the pool,
 * ranks, prizes and the places to list. ResetNPCData draws the groups, then each RobotPlay raises
 * their scores and leaves ChartsList sorted ascending. rankOf and topFive depend on that order,
 * and PrizeLadder turns a pool and a rank into a prize.
 */
#include "progression/tournament/tournament_rules.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cstdio>

namespace progression {

// 12,345 becomes 12.345 and prints as 12.3K; numbers below 1,000, negative ones included, are
// printed whole.
std::string FormatNumber(std::int64_t n) {
    char text[32];
    const auto one = [&](double scaled, const char* unit) {
        std::snprintf(text, sizeof text, "%.1f%s", double(float(scaled)), unit);
        return std::string(text);
    };
    if (n >= 1'000'000'000) return one(float(n) / 1e9f, "B");
    if (n >= 1'000'000) return one(float(n) / 1e6f, "M");
    if (n >= 1'000) return one(float(n) / 1e3f, "K");
    return std::to_string(n);
}

PrizeLadder::PrizeLadder() {
    float product = 1;
    float sum = 0;
    // The products run 1, 0.5, 0.3333, 0.2083 and so on. Dividing a pool by their sum weighted
    // with the places makes all prizes together add up to the pool, but for rounding.
    for (std::size_t k = 0; k < number.size(); ++k) {
        product *= rewardRatio[k];
        cumulative[k] = product;
        sum += product * float(number[k]);
    }
    PoolFirstRewardRatio = sum;
}

float PrizeLadder::firstWon(std::int64_t pool) const {
    return float(pool) / PoolFirstRewardRatio;
}

// Expects ranks from 1. Rank 5 passes the bands ending at 1, 2 and 3 and stops at the one ending
// at 5, worth 0.2083 of the first prize.
float PrizeLadder::checkoutUserReward(std::int64_t pool, int rank) const {
    int places = 0;
    for (std::size_t k = 0; k < number.size(); ++k) {
        places += number[k];
        if (rank <= places) return firstWon(pool) * cumulative[k];
    }
    return 0;
}

std::string PrizeLadder::bandLabel(int band) {
    int first = 1;
    for (int k = 0; k < band; ++k)
        first += number[std::size_t(k)];
    const int last = first + number[std::size_t(band)] - 1;
    if (first == last) return "#" + std::to_string(first);
    return "#" + std::to_string(first) + "~#" + std::to_string(last);
}

std::array<float, 5> PrizeLadder::topFivePrize(std::int64_t pool) const {
    const float first = firstWon(pool);
    const float fourth = first * cumulative[3];
    // Places 4 and 5 share band 3, hence the same amount twice.
    return {first, first * cumulative[1], first * cumulative[2], fourth, fourth};
}

void TournamentField::ResetNPCData(engine::Random& random) {
    AmountOfTotalPlayer = 0;
    NPCGetList.clear();
    for (int i = 0; i < NPCType; ++i) {
        const int size = random.range(npcNumberMin, npcNumberMax);
        AmountOfTotalPlayer += size;
        NPCGetList.emplace_back(std::size_t(size), 0);
    }
    ChartsList.assign(std::size_t(AmountOfTotalPlayer), 0);
}

void TournamentField::InitCandidateBets() {
    CandidateBetsList.assign(NPCType, {});
    for (int b : betPerLine)
        for (int l : playLines) {
            const std::int64_t a = std::int64_t(b) * l;
            // The first limit that holds the bet decides its group: 5 * 40 = 200 goes to group 0,
            // 5 * 50 = 250 to group 1. The largest, 500,000,000, just meets the last limit and
            // fits an int.
            for (std::size_t k = 0; k < betMax.size(); ++k)
                if (betMax[k] >= a) {
                    CandidateBetsList[k].push_back(int(a));
                    break;
                }
        }
}

void TournamentField::RobotPlay(engine::Random& random) {
    if (CandidateBetsList.empty()) InitCandidateBets();
    if (ChartsList.size() != std::size_t(AmountOfTotalPlayer))
        ChartsList.assign(std::size_t(AmountOfTotalPlayer), 0);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < NPCGetList.size(); ++i) {
        auto& group = NPCGetList[i];
        const auto& bets = CandidateBetsList[std::min(i, CandidateBetsList.size() - 1)];
        for (std::size_t j = 0; j < group.size(); ++j) {
            std::string name;
            // Names are keyed by score, so an NPC's entry is taken out under the old score and
            // stored again under the new one.
            if (auto found = playerIDMap.find(group[j]); found != playerIDMap.end()) {
                name = found->second;
                playerIDMap.erase(found);
            } else {
                name = "user" + std::to_string(random.range(100000, 999999));
            }
            const int bet = bets.empty() ? 0 : bets[std::size_t(random.range(0, int(bets.size())))];
            const float factor = random.rangeFloat(0.2f, 2.0f);
            group[j] += std::int64_t(factor * float(bet));
            playerIDMap[group[j]] = name;
            // The whole running score feeds the pool, not just this tick's win; a score of 250,000
            // adds 2, one of 90,000 nothing.
            TournamentPrizePool += std::int64_t(prizePoolPumpRatio * float(group[j]));
            if (offset + j < ChartsList.size()) ChartsList[offset + j] = group[j];
        }
        offset += group.size();
    }
    std::sort(ChartsList.begin(), ChartsList.end());
}

int TournamentField::rankOf(std::int64_t score) const {
    // Ties go to the NPCs: with 100, 200, 200, 300 a score of 200 ranks fourth.
    const auto below = std::lower_bound(ChartsList.begin(), ChartsList.end(), score);
    return 1 + int(ChartsList.end() - below);
}

void TournamentField::clearForNextVisit() {
    TournamentPrizePool = 0;
    NPCGetList.clear();
    AmountOfTotalPlayer = defaultPlayers;
    // With 320 zeros in the chart, a player without a score ranks 321, the same as
    // Tournament::resetRank.
    ChartsList.assign(defaultPlayers, 0);
    playerIDMap.clear();
}

std::array<int, 4> listPlaces(int rank, int npcs) {
    if (rank <= 2) return {1, 2, 3, 4};
    if (rank > npcs) return {npcs - 2, npcs - 1, npcs, npcs + 1};
    return {rank - 2, rank - 1, rank, rank + 1};
}

std::array<TopEntry, 5> topFive(const std::vector<std::int64_t>& charts, std::int64_t playerScore) {
    std::array<TopEntry, 5> entries{};
    const int n = int(charts.size());
    bool placed = false;
    int npc = 0; // how many NPCs from the top are already listed
    for (int k = 0; k < 5; ++k) {
        const std::int64_t next = npc < n ? charts[std::size_t(n - 1 - npc)] : 0;
        // The strict comparison lists the player after NPCs with an equal score, in agreement with
        // rankOf.
        if (!placed && next < playerScore) {
            entries[std::size_t(k)] = {.score = playerScore, .player = true};
            placed = true;
            continue;
        }
        entries[std::size_t(k)] = {.score = next, .player = false};
        ++npc;
    }
    return entries;
}

} // namespace progression
