/*
 * Completes start-up within the call itself and sends the per-frame queries through one inherited
 * routine that answers false a frame later. Callers thus meet a delayed callback here too and need
 * no special case.
 */
#include "commerce/ads/dummy_config_utility_client.h"

namespace commerce::ConfigUtility {

void DummyConfigUtilityClient::initialize(engine::Ref<engine::Component> host,
                                          std::function<void()> callback) {
    hostComponentRef = host;
    interadListener = std::make_shared<DummyInterstitialAdListener>();
    rewardListener = std::make_shared<DummyRewardVideoAdListener>();
    bannerListener = std::make_shared<DummyBannerAdListener>();
    // Runs before `initialize` returns, so the host and the listeners must be assigned first: the
    // callback may already subscribe to them or start a query.
    if (callback) callback();
}

// An empty callback is allowed; the routine then just waits out its frame.
engine::Routine DummyConfigUtilityClient::IsBannerLoadedCo(BoolCallback callback) {
    return answerFalseNextFrame(std::move(callback));
}
engine::Routine DummyConfigUtilityClient::IsInterstitialLoadedCo(int, BoolCallback callback) {
    return answerFalseNextFrame(std::move(callback));
}
engine::Routine DummyConfigUtilityClient::ShowInterstitialCo(int, BoolCallback callback) {
    return answerFalseNextFrame(std::move(callback));
}
engine::Routine DummyConfigUtilityClient::IsRewardLoadedCo(BoolCallback callback) {
    return answerFalseNextFrame(std::move(callback));
}
engine::Routine DummyConfigUtilityClient::ShowRewardAdCo(BoolCallback callback) {
    return answerFalseNextFrame(std::move(callback));
}

} // namespace commerce::ConfigUtility
