/*
 * Passes start, login and share requests to the social network service and writes the outcomes to
 * the log. getInstance puts the component on the service root, where onAwake starts the network.
 * LoginWithFB and ShareWithFB then hand the service a static callback for the answer. Each request
 * looks the service up first and does nothing when there is none.
 */
#include "commerce/social/facebook_controller.h"

#include "engine/core/log.h"
#include "frame/mono_singletion.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace commerce {

namespace {

// The pointer is borrowed from the outside services and is null when they hold no social network,
// so callers test it before use.
platform::SocialNetwork* network() {
    return platform::outsideServices().social.get();
}

} // namespace

engine::Ref<FacebookController> FacebookController::getInstance() {
    return frame::addRootService<FacebookController>();
}

void FacebookController::onAwake() {
    initFB();
}

void FacebookController::initFB() {
    auto* social = network();
    if (!social) return;
    // A network that is already running only needs the activation reported; otherwise InitCallback
    // reports it once the start has succeeded.
    if (social->isInitialized()) {
        social->activateApp();
        return;
    }
    // The network may answer after this component is gone, so both callbacks hold a Ref and test
    // it before calling in.
    auto self = engine::Ref<FacebookController>(this);
    social->init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool shown) {
            if (self) self->OnHideUnity(shown);
        });
}

void FacebookController::InitCallback() {
    auto* social = network();
    // The callback carries no result, so success is read from the network's own state.
    if (social && social->isInitialized()) {
        social->activateApp();
        engine::Log::info("[Social] started");
    } else {
        engine::Log::info("[Social] could not start");
    }
}

void FacebookController::OnHideUnity(bool isGameShown) {
    // Shown sets the scale to 1 whatever it was before the network's screen came up.
    world().setTimeScale(isGameShown ? 1.f : 0.f);
}

void FacebookController::LoginWithFB() {
    if (auto* social = network())
        social->logInWithReadPermissions({"public_profile", "email", "user_friends"},
                                         &FacebookController::AuthCallback);
}

// The raw answer is never logged: it carries the access token.
void FacebookController::AuthCallback(const platform::SocialNetwork::LoginResult& result) {
    using Outcome = platform::SocialNetwork::Outcome;
    if (result.outcome == Outcome::Ok) {
        engine::Log::info("[Social] logged in as {} with {}", result.userId,
                          fmt::join(result.permissions, ", "));
        return;
    }
    engine::Log::info("User cancelled login {}",
                      result.outcome == Outcome::Error ? result.error : "(cancelled)");
}

void FacebookController::ShareWithFB() {
    auto* social = network();
    if (!social) return;
    // Sharing does not depend on the platform services: without them the built-in link is posted.
    auto link = platform::hasServices()
                    ? platform::services().settings.text(shareLinkSetting, defaultShareLink)
                    : std::string(defaultShareLink);
    social->shareLink(link, &FacebookController::ShareCallback);
}

void FacebookController::ShareCallback(const platform::SocialNetwork::ShareResult& result) {
    using Outcome = platform::SocialNetwork::Outcome;
    // An Ok answer with an empty post id still counts as shared.
    if (result.outcome != Outcome::Ok)
        engine::Log::info("ShareLink Error: {}",
                          result.outcome == Outcome::Error ? result.error : "cancelled");
    else if (result.postId.empty())
        engine::Log::info("ShareLink success!");
    else
        engine::Log::info("[Social] shared as post {}", result.postId);
}

} // namespace commerce
