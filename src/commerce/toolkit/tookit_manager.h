#pragma once

#include <string>
#include <string_view>

namespace commerce::AndroidTookit {

// Calls into the maker's phone toolkit by its class names, passing the host activity. Only the launch
// source has a caller (the lobby's entry report); the others are kept for the settings and rating
// flows that may use them. Each of those answers "0", or the phone's exception text when the call
// raised, and changes nothing else.
class TookitManager {
public:
    static constexpr const char* LauncherTypeClassName = "com.merovanta.androidtoolkit.LauncherType";
    static constexpr const char* ContactClassName = "com.merovanta.androidtoolkit.ContactModule";
    static constexpr const char* PolicyFullClassName = "com.merovanta.androidtoolkit.PolicyActivity";
    static constexpr const char* ShareFullClassName = "com.merovanta.androidtoolkit.share.ShareModule";
    static constexpr const char* policyPage = "file:///android_asset/policy/PrivacyPolicyForSlots.html";

    // Whether the app was started from one of its notifications. False when the toolkit cannot say.
    bool LuncherFromNortification();
    std::string Contact(std::string_view email);
    std::string ShowPolicy();
    std::string Share();
    void Rtpj();
};

} // namespace commerce::AndroidTookit
