/*
 * Follows which ad network the player belongs to by comparing each deep-link answer with the
 * network kept in the preferences. The start only initialises the service and asks for the link;
 * the callback then sets the flags, connects, reports a crossing and records the new network.
 * SendEvent reads those flags, so a level reached before the answer is not sent.
 */
#include "commerce/offers/tenjin_connector.h"

#include "commerce/analytics/flurry_manager.h"
#include "engine/core/log.h"
#include "platform/preference_encodings.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace commerce {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal also compares lengths, so "tapjoy" does not match
    // "tapjoy2". The characters are unsigned because std::tolower is undefined for negative values
    // other than EOF.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

platform::Attribution* service() {
    return platform::outsideServices().attribution.get();
}

platform::Preferences& prefs() {
    return platform::services().preferences;
}

} // namespace

void TenjinConnector::onStart() {
    auto* attribution = service();
    if (!attribution || !platform::hasServices()) return;
    attribution->init(platform::services().settings.text(apiKeySetting, ""));
    // The answer may come after this call has returned, so the callback holds a Ref and tests it
    // before use.
    auto self = engine::Ref<TenjinConnector>(this);
    attribution->getDeeplink([self](const platform::Attribution::DeepLink& data) {
        if (self) self->DeferredDeeplinkCallback(data);
    });
}

bool TenjinConnector::IsFrist() {
    // A missing key reads as 1, so the first call gives true; the 0 stored next makes later calls
    // false, in later launches too.
    const bool first = prefs().getInt(isFristKey, 1) == 1;
    prefs().setInt(isFristKey, 0);
    return first;
}

std::string TenjinConnector::Ad_network() const {
    return prefs().getString(adNetworkKey, "");
}

void TenjinConnector::Ad_network(const std::string& network) {
    prefs().setString(adNetworkKey, network);
}

bool TenjinConnector::ChangeSent() const {
    return platform::getBool(prefs(), changeSentKey, false);
}

void TenjinConnector::ChangeSent(bool sent) {
    platform::setBool(prefs(), changeSentKey, sent);
}

void TenjinConnector::TenjinConnect() {
    if (auto* attribution = service()) attribution->connect();
}

void TenjinConnector::SendEvent(int level) {
    // The flag isFrist is not stored, so in a later launch only the network named by that launch's
    // answer lets a level through.
    if (!isTapjoy && !isFrist) return;
    if (auto* attribution = service()) attribution->sendEvent(fmt::format("Reach Level {}", level));
}

void TenjinConnector::DeferredDeeplinkCallback(const platform::Attribution::DeepLink& data) {
    // Stays empty when the link names no network. With isTapjoy still false, such an answer after
    // a recorded "tapjoy" counts as leaving, and the empty text is recorded.
    std::string adNetwork;
    if (auto it = data.find("clicked_tenjin_link"); it != data.end())
        engine::Log::info("[Attribution] clicked link: {}", it->second == "true");
    if (auto it = data.find("is_first_session"); it != data.end())
        engine::Log::info("[Attribution] first session: {}", sameIgnoringCase(it->second, "true"));
    if (auto it = data.find("ad_network"); it != data.end()) {
        isTapjoy = sameIgnoringCase(it->second, offerWallNetwork);
        engine::Log::info("[Attribution] ad network: {}", it->second);
        adNetwork = it->second;
    }
    // The call uses up the stored mark, so it is made once per answer.
    if (IsFrist()) {
        TenjinConnect();
        engine::Log::info("[Attribution] first answer of this install");
        Ad_network(adNetwork);
        // An install that begins on the offer wall's network has just connected, so its one extra
        // connect counts as used; any other install keeps it for its first crossing.
        ChangeSent(isTapjoy);
        isFrist = true;
    } else {
        // Read before the record is overwritten below, since a crossing shows only as a difference
        // between the old and the new network.
        const bool wasOfferWall = sameIgnoringCase(Ad_network(), offerWallNetwork);
        if (isTapjoy && !wasOfferWall) {
            // Limits the connect alone: a player who leaves and comes over again is reported again
            // but not connected again.
            if (!ChangeSent()) {
                TenjinConnect();
                ChangeSent(true);
            }
            FlurryManager::Instance()->NoTapjoyIn();
            engine::Log::info("[Attribution] the player came over to the offer wall");
        } else if (!isTapjoy && wasOfferWall) {
            FlurryManager::Instance()->TapjoyOut();
            engine::Log::info("[Attribution] the player left the offer wall");
        }
        Ad_network(adNetwork);
    }
    // The advertising id is the player's: it is not written to the log.
    for (const char* key : {"campaign_id", "deferred_deeplink_url"})
        if (auto it = data.find(key); it != data.end())
            engine::Log::info("[Attribution] {}: {}", key, it->second);
}

} // namespace commerce
