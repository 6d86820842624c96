#pragma once

#include "engine/scene/component.h"
#include "platform/services/social_network.h"

namespace commerce {

// The bridge to the social network, on the service root: it starts the network (and reports the
// app's activation), logs in with read permissions and shares the game's link. Results are only
// written to the log; nothing of them reaches the player. While the network's own screens cover the
// game, the game's time stands still.
class FacebookController : public engine::Component {
public:
    // The setting that holds the link a share posts.
    static constexpr const char* shareLinkSetting = "social.shareLink";
    static constexpr const char* defaultShareLink = "https://www.merovanta.com/slots";

    // The component on the service root, added there on first use; the first lookup starts the
    // network.
    static engine::Ref<FacebookController> getInstance();

    void initFB();
    void LoginWithFB();
    void ShareWithFB();

protected:
    void onAwake() override;

private:
    void InitCallback();
    void OnHideUnity(bool isGameShown);
    static void AuthCallback(const platform::SocialNetwork::LoginResult& result);
    static void ShareCallback(const platform::SocialNetwork::ShareResult& result);
};

} // namespace commerce
