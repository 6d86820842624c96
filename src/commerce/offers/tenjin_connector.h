#pragma once

#include "frame/mono_singletion.h"
#include "platform/services/attribution.h"

#include <string>

namespace commerce {

// The bridge to the attribution service, on the service root. At start it asks for the install's
// deferred deep link; the first answer an install ever gets connects the service and records the
// ad network. Later launches compare the new network with the recorded one: a player who has come
// over to the offer wall's network ("tapjoy") connects the service once more (once per install) and
// is reported, a player who left it is reported too. Milestone levels are sent only for players of
// the offer wall's network or of this install's first session.
//
// The service's key is the setting "attribution.apiKey"; it is never logged or journalled. The deep
// link itself is not acted on, and the advertising id in it is never logged.
class TenjinConnector : public frame::MonoSingletion<TenjinConnector> {
public:
    static constexpr const char* apiKeySetting = "attribution.apiKey";
    static constexpr const char* isFristKey = "TenjinIsFrist";
    static constexpr const char* adNetworkKey = "TenjinAd_network";
    static constexpr const char* changeSentKey = "TenjinChangeSent";
    static constexpr const char* offerWallNetwork = "tapjoy";

    bool isTapjoy = false;
    bool isFrist = false;

    // True once per install: reading it clears it.
    bool IsFrist();
    std::string Ad_network() const;
    void Ad_network(const std::string& network);
    bool ChangeSent() const;
    void ChangeSent(bool sent);

    void TenjinConnect();
    // The event "Reach Level <level>", when either flag is set; otherwise nothing.
    void SendEvent(int level);
    void DeferredDeeplinkCallback(const platform::Attribution::DeepLink& data);

protected:
    void onStart() override;
};

} // namespace commerce
