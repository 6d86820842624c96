#pragma once

#include <string>
#include <string_view>

namespace progression {

// A reward waiting in the mailbox: so far only tournament prizes, "coin" rewards for a rank reached.
struct MailBoxItem {
    std::string rewardSource;
    int achievement = 0;
    std::string rewardType;
    int rewardAmount = 0;
    // Collected; never stored, because collected items leave the list.
    bool didReceived = false;
    // Tells mails apart while the game runs (the mailbox numbers them); not stored.
    int serial = 0;

    MailBoxItem() = default;
    MailBoxItem(std::string rewardSrc, int achi, int amount, std::string type)
        : rewardSource(std::move(rewardSrc)), achievement(achi), rewardType(std::move(type)),
          rewardAmount(amount) {}

    // The four keys key + "_rewardSource", "_achievement", "_rewardType", "_rewardAmount".
    void EncodeToPlayerPrefs(std::string_view key) const;
    // Missing fields read as empty or 0.
    static MailBoxItem DecodeItemFromPlayerPrefs(std::string_view key);
};

// "st", "nd", "rd" or "th" for a rank in English: 1st, 2nd, 3rd, 4th, 11th to 13th, 21st, 22nd,
// 111th. Zero and negative ranks take "th".
std::string_view ordinalSuffix(int rank);

// A rank as the player's language writes a place: "2nd" in English, "2." in German, "2e" in
// French. Each language gives the form of the first place and of ranks that end in 1, 2, 3 or other
// digits by the English rule ("rank_place_first", "rank_place_st", ..._nd, _rd, _th).
std::string placeWord(int rank);

// The cell's message in the player's language; in English "Congratulations,you won the 2nd place in
// Tournament!\nHere is your prize!". A source with a name of its own ("mail_source_" and the source
// in lower case) shows that name.
std::string mailContent(const MailBoxItem& item);

} // namespace progression
