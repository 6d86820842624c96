/*
 * Stores and loads a single mail under a key prefix, and words its message for the player.
 * mailContent joins two translated pieces, the place from placeWord and the name of the source,
 * into one translated sentence. Each lookup carries an English or raw fallback, so a missing
 * translation still gives readable text.
 */
#include "progression/mailbox/mail_box_item.h"

#include "frame/gui_persistence_data.h"
#include "frame/language_service.h"

#include <algorithm>
#include <cctype>

namespace progression {

using frame::GUIPersistenceData;
using frame::Language::LanguageService;

// The prefix must differ per mail, as the mailbox ensures by ending it in the index; a shared
// prefix would overwrite the earlier mail.
void MailBoxItem::EncodeToPlayerPrefs(std::string_view key) const {
    const std::string k(key);
    GUIPersistenceData::SetString(k + "_rewardSource", rewardSource);
    GUIPersistenceData::SetInt(k + "_achievement", achievement);
    GUIPersistenceData::SetString(k + "_rewardType", rewardType);
    GUIPersistenceData::SetInt(k + "_rewardAmount", rewardAmount);
}

MailBoxItem MailBoxItem::DecodeItemFromPlayerPrefs(std::string_view key) {
    const std::string k(key);
    // Constructor order, with the amount before the type, unlike the order of the fields in the
    // struct. didReceived and serial keep their defaults, false and 0, until the caller numbers
    // the mail.
    return {GUIPersistenceData::GetString(k + "_rewardSource", ""),
            GUIPersistenceData::GetInt(k + "_achievement", 0),
            GUIPersistenceData::GetInt(k + "_rewardAmount", 0),
            GUIPersistenceData::GetString(k + "_rewardType", "")};
}

std::string_view ordinalSuffix(int rank) {
    if (rank <= 0) return "th";
    // Tested before the last digit, which would mislead here: 112 % 100 is 12, so it takes "th"
    // and not "nd", while 121 gives 21 and goes on to "st".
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

std::string placeWord(int rank) {
    const auto suffix = ordinalSuffix(rank);
    // Only rank 1 uses the "first" key. Rank 21 looks up "rank_place_st", and without a
    // translation the pattern "{0}st" gives "21st".
    const std::string key = rank == 1 ? "rank_place_first" : "rank_place_" + std::string(suffix);
    const auto& language = LanguageService::Instance();
    return LanguageService::formatOne(language.GetStringByKey(key, "{0}" + std::string(suffix)),
                                      std::to_string(rank));
}

std::string mailContent(const MailBoxItem& item) {
    const auto& language = LanguageService::Instance();
    std::string sourceKey = "mail_source_" + item.rewardSource;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(sourceKey.begin(), sourceKey.end(), sourceKey.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // A source with no entry in the string table appears as it was stored, in its original case.
    const auto source = language.Strings().contains(sourceKey)
                            ? language.GetStringByKey(sourceKey, item.rewardSource)
                            : item.rewardSource;
    // {0} takes the place and {1} the source, so a translation can put them in either order.
    return LanguageService::formatAll(
        language.GetStringByKey("mail_prize_message",
                                "Congratulations,you won the {0} place in {1}!\nHere is your prize!"),
        {placeWord(item.achievement), source});
}

} // namespace progression
