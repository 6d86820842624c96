#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The social network: start-up, the app-activation event, a login with read permissions and a
// link share. Its dialogs cover the game; while they do it reports the game hidden. Answers come on
// the main thread, never inside the call that asked.
class SocialNetwork {
public:
    enum class Outcome { Ok, Cancelled, Error };
    struct LoginResult {
        Outcome outcome = Outcome::Ok;
        std::string userId;
        std::vector<std::string> permissions;
        std::string error;
    };
    struct ShareResult {
        Outcome outcome = Outcome::Ok;
        std::string postId; // may be empty after a share that went through
        std::string error;
    };
    // Called with false when the network's screen covers the game, true when the game shows again.
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual ~SocialNetwork() = default;
    virtual bool isInitialized() const = 0;
    // Starting twice is harmless: the second start completes too.
    virtual void init(std::function<void()> done, HideHandler onHide) = 0;
    virtual void activateApp() = 0;
    virtual void logInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const LoginResult&)> done) = 0;
    virtual void shareLink(std::string_view url, std::function<void(const ShareResult&)> done) = 0;
};

} // namespace platform
