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

// The cell's message: "Congratulations,you won the 2nd place in Tournament!\nHere is your prize!".
std::string mailContent(const MailBoxItem& item);

} // namespace progression
