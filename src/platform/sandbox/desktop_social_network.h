#pragma once

#include "platform/sandbox/due_queue.h"
#include "platform/services/covers.h"
#include "platform/services/service_journal.h"
#include "platform/services/social_network.h"

namespace platform {

// The social network on the desktop. Start-up completes a moment later; login and share open a
// cover page marked as simulated with OK, Cancel and Error, reporting the game hidden while it is
// up. A login that goes through gives a canned user and the permissions asked for. Calls go to the
// journal under "social".
class DesktopSocialNetwork final : public SocialNetwork {
public:
    struct Script {
        std::string userId = "10000000000001";
        std::string postId; // empty: a share comes back without one
        double initSeconds = 0.2;
    };

    DesktopSocialNetwork(ServiceJournal& journal, Covers& covers);

    bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> done, HideHandler onHide) override;
    void activateApp() override;
    void logInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const LoginResult&)> done) override;
    void shareLink(std::string_view url, std::function<void(const ShareResult&)> done) override;

    Script script;
    void advance(double seconds) { due_.advance(seconds); }

    static constexpr const char* service = "social";

private:
    // Opens the dialog cover, whose texts are localised under "simulated_" + kind + "_title" and
    // "_message"; `answer` gets the button pressed once the game shows again.
    void dialog(std::string_view kind, std::string title, std::string message,
                std::function<void(Outcome)> answer);

    ServiceJournal& journal_;
    Covers& covers_;
    DueQueue due_;
    HideHandler onHide_;
    bool initialized_ = false;
};

} // namespace platform
