#include "progression/mailbox/mail_box_item.h"

#include "frame/gui_persistence_data.h"

#include <fmt/format.h>

namespace progression {

using frame::GUIPersistenceData;

void MailBoxItem::EncodeToPlayerPrefs(std::string_view key) const {
    const std::string k(key);
    GUIPersistenceData::SetString(k + "_rewardSource", rewardSource);
    GUIPersistenceData::SetInt(k + "_achievement", achievement);
    GUIPersistenceData::SetString(k + "_rewardType", rewardType);
    GUIPersistenceData::SetInt(k + "_rewardAmount", rewardAmount);
}

MailBoxItem MailBoxItem::DecodeItemFromPlayerPrefs(std::string_view key) {
    const std::string k(key);
    return {GUIPersistenceData::GetString(k + "_rewardSource", ""),
            GUIPersistenceData::GetInt(k + "_achievement", 0),
            GUIPersistenceData::GetInt(k + "_rewardAmount", 0),
            GUIPersistenceData::GetString(k + "_rewardType", "")};
}

std::string_view ordinalSuffix(int rank) {
    if (rank <= 0) return "th";
    if (const int tens = rank % 100; tens >= 11 && tens <= 13) return "th";
    switch (rank % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

std::string mailContent(const MailBoxItem& item) {
    return fmt::format("Congratulations,you won the {0}{2} place in {1}!\nHere is your prize!",
                       item.achievement, item.rewardSource, ordinalSuffix(item.achievement));
}

} // namespace progression
