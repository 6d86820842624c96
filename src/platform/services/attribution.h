#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The attribution service, which tells which campaign brought a player in: asked once per launch for
// the install's deferred deep link (a dictionary of texts, such as "ad_network"), connected on the
// first launch, and sent named events. The answer comes on the main thread, never inside the call
// that asked; the other calls return at once and never report a failure.
class Attribution {
public:
    using DeepLink = std::map<std::string, std::string, std::less<>>;

    virtual ~Attribution() = default;
    // The app's key with the service; a secret, never written anywhere.
    virtual void init(std::string_view apiKey) = 0;
    virtual void getDeeplink(std::function<void(const DeepLink&)> answer) = 0;
    virtual void connect() = 0;
    virtual void sendEvent(std::string_view name) = 0;
};

} // namespace platform
