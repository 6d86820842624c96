/*
 * Boils a stored profile down to one line of text, so that two states can be compared as strings.
 * It only reads the preferences: pending purchases come from a JSON list, mail from numbered keys,
 * and owed coins and held features from one scan over a key prefix. A single format call then
 * joins the parts.
 */
#include "support/playtest_profile.h"

#include "platform/preference_encodings.h"
#include "platform/sandbox/desktop_purchases.h"
#include "progression/mailbox/mail_box_center.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace playtest {

std::string profileLine(const platform::Preferences& prefs) {
    std::string pending;
    auto parsed =
        nlohmann::json::parse(prefs.getString(platform::DesktopPurchases::pendingKey, "[]"), nullptr, false);
    // Parsing runs with exceptions off, so broken JSON arrives as a discarded value, which is no
    // array and ends up as "unreadable". A missing key reads as an empty list.
    if (parsed.is_array())
        for (auto& entry : parsed) {
            auto it = entry.is_object() ? entry.find("transaction") : entry.end();
            if (!pending.empty()) pending += ',';
            pending += it != entry.end() && it->is_string() ? it->get<std::string>() : std::string("?");
        }
    else
        pending = "unreadable";
    std::string mail;
    const int count = prefs.getInt(progression::MailBoxCenter::countKey, 0);
    for (int i = 0; i < count; ++i) {
        const std::string key = progression::MailBoxCenter::itemKey + std::to_string(i);
        if (!mail.empty()) mail += ',';
        mail +=
            fmt::format("{}:{}", prefs.getString(key + "_rewardSource"), prefs.getInt(key + "_rewardAmount"));
    }
    // What rounds cut short have decided and the next launch pays, by round, and how many won
    // features wait to be played out.
    constexpr std::string_view owedPrefix = "owed.";
    std::string owed;
    int held = 0;
    for (const auto& key : prefs.keysStartingWith(owedPrefix)) {
        if (key.ends_with(".feature")) {
            ++held;
            continue;
        }
        const auto amount = platform::parseLong(prefs.getString(key));
        if (!amount || *amount <= 0) continue;
        if (!owed.empty()) owed += ',';
        // With the prefix cut off, the key owed.Classic.Win holding 2000 becomes Classic.Win:2000.
        owed += fmt::format("{}:{}", std::string_view(key).substr(owedPrefix.size()), *amount);
    }
    return fmt::format("money={} pending=[{}] mail=[{}] owed=[{}] held={}", prefs.getString("money", "none"),
                       pending, mail, owed, held);
}

} // namespace playtest
