#pragma once

#include "platform/services/android_bridge.h"
#include "platform/services/covers.h"
#include "platform/services/service_journal.h"

#include <mutex>
#include <set>
#include <string>

namespace platform {

// The maker's phone toolkit on the desktop, registered on the bridge under its class names: the
// launch source, the contact mail, the privacy-policy page, sharing the app and the rating page.
// Every call goes to the journal under "toolkit"; none of them reaches a shell, a browser or a mail
// program. The launch source is true only when the launch said so: the setting "launch.source" is
// "notification", or a test scripted `launchedFromNotification`.
// The support mail (`compose`) shows a cover page with its recipient, subject and body, which the
// player dismisses.
class DesktopToolkit {
public:
    static constexpr const char* launcherTypeClass = "com.merovanta.androidtoolkit.LauncherType";
    static constexpr const char* contactClass = "com.merovanta.androidtoolkit.ContactModule";
    static constexpr const char* policyClass = "com.merovanta.androidtoolkit.PolicyActivity";
    static constexpr const char* shareClass = "com.merovanta.androidtoolkit.share.ShareModule";
    static constexpr const char* service = "toolkit";
    static constexpr const char* launchSourceSetting = "launch.source";

    struct Script {
        bool launchedFromNotification = false;
        // Methods that raise on the phone's side ("contact", "show", "shareApp", "doRtpj").
        std::set<std::string> throwing;
    };

    DesktopToolkit(android::Bridge& bridge, ServiceJournal& journal, Covers& covers);

    void script(const std::function<void(Script&)>& change);
    // The e-mail share with a chooser, as a panel the player closes.
    void compose(std::string_view recipient, std::string_view subject, std::string_view body,
                 std::string_view chooserTitle);

private:
    void check(std::string_view method) const;

    ServiceJournal& journal_;
    Covers& covers_;
    mutable std::mutex mutex_;
    Script script_;
};

} // namespace platform
