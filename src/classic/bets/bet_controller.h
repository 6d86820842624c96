#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <vector>

namespace classic {

// A line button's record: the button shows index + 1 and plays that many lines.
struct ButtonPerperty {
    int index = 0;
};

// The classic machine's bet selector, on the scene node "betManager".
//
// A spin bets lines times the bet per line; the bet per line is a step of the player's bet ladder,
// which follows the profile's level. The buttons change lines and steps only in `Normal`; auto spin
// steps the bet down when the coins run short. The current lines and bet per line are published in
// statics that the evaluation, the jackpots and the tips read.
class BetController : public engine::Component {
public:
    static inline int StaticPlayedLines = 20;
    static inline std::int64_t StaticBetPerLine = 0;
    // The machine's payline count, set by the lobby's machine button and by the scene set-up.
    static inline int MaxPayLinesNumbers = 20;
    static inline int PlayedLines = 0;
    // The lobby's bet target for this machine, compared with total bets at the start.
    static inline std::int64_t betTarget = 0;

    int LINE_PLAYED = 20;
    std::int64_t BET_PER_LINE = 0;
    std::vector<std::int64_t> Bet_Number_List;
    engine::Ref<engine::Text> TotalText;

    int Bet_num_index() const { return bet_num_index; }
    // Selects a step: the bet per line, the top-step mark and the published bet follow, then the text.
    void Bet_num_index(int step);
    bool isMax() const { return isMax_; }

    // The buttons.
    void addLinesPlayed();
    void minusLinesPlayed();
    void setLinesPlayed(const ButtonPerperty& record);
    void addBetPerline();
    void minusBetPerline();
    void betMax();

    // What a paid spin debits.
    std::int64_t betMoney() const { return LINE_PLAYED * BET_PER_LINE; }
    // Shows the total bet and publishes the lines.
    void updateText();
    // Steps the bet down until the coins cover it; false (the step unchanged) when even the first
    // step is too dear.
    bool MinusBetWhenAuto();
    // All lines at the lowest step that reaches the lobby's bet target, else the top step.
    void SetStartBet();
    // Takes the profile's current ladder.
    void updateBet_number_list();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void setLines(int lines);
    void updateBetNumberListFromProfile() { updateBet_number_list(); }

    int bet_num_index = 0;
    bool isMax_ = false;
};

} // namespace classic
