/*
 * Shows, animates and pays for a rewarded-video button. The ad controller's loaded and show events
 * switch it between visible and hidden for as long as it lives, while the close and click events
 * are heard only from a tap until the video closes. That close comes back through the base class
 * to admob_RewardedVideoClose, which pays and stops listening, leaving the button ready for
 * another round.
 */
#include "commerce/videos/reward_video_control.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/analytics/flurry_manager.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"

#include <cmath>

namespace commerce {

namespace {

// Up and back count as two loops, so the whole hop lasts twice `seconds`: 0.2 gives 0.4 s.
engine::Tween bounce(const engine::Ref<engine::Node>& node, float up, float seconds) {
    return engine::tween::move(node, {0, up, 0}, seconds).relative().loops(2, engine::LoopType::Yoyo);
}

} // namespace

void RewardVideoControl::onAwake() {
    cg = owner().get<engine::CanvasGroup>();
    if (!cg) cg = owner().add<engine::CanvasGroup>();
}

void RewardVideoControl::onStart() {
    // Comes first because both visibility handlers drive the sequences. The clapper and coin
    // references are read only here, so they must be set before the start.
    buildSequences();
    auto ads = AdmobController::Instance();
    if (ads && ads->IsRewardBasedVideoLoaded())
        admob_RewardedLoaded();
    else
        adShow();
    if (!ads) return;
    ads->RvAdLoaded.add(this, &RewardVideoControl::admob_RewardedLoaded);
    ads->RvAdShow.add(this, &RewardVideoControl::adShow);
    subscribed_ = true;
}

void RewardVideoControl::onDestroy() {
    auto ads = AdmobController::Instance();
    if (!ads) return;
    // Set only once onStart has added both handlers, so nothing is removed that was not added.
    if (subscribed_) {
        ads->RvAdLoaded.remove(this, &RewardVideoControl::admob_RewardedLoaded);
        ads->RvAdShow.remove(this, &RewardVideoControl::adShow);
    }
    RewardVideoListeningView::onDestroy();
}

// The clapper claps and the coins hop and flip, in two endless loops paused while hidden.
void RewardVideoControl::buildSequences() {
    auto self = node();
    sequence = engine::tween::sequence(self);
    // With both clapper nodes set, one round is 3 s of rest, hops of 0.4, 0.2 and 0.1 s, then 1 s
    // of tilting: 4.7 s.
    sequence.appendInterval(3);
    if (clapper) {
        sequence.append(bounce(clapper, 40, 0.2f));
        sequence.append(bounce(clapper, 10, 0.1f));
        sequence.append(bounce(clapper, 5, 0.05f));
    }
    if (clapperH)
        sequence.append(engine::tween::rotate(clapperH, {0, 0, 30}, 0.25f).loops(4, engine::LoopType::Yoyo));
    sequence.loops(-1).unscaled().pause();

    sequenceCoin = engine::tween::sequence(self);
    sequenceCoin.appendInterval(2);
    if (coins)
        sequenceCoin.append(
            engine::tween::scale(coins, engine::Vec3{0.9f, 1.2f, 1}, 0.15f).loops(2, engine::LoopType::Yoyo));
    sequenceCoin.appendInterval(0.1f);
    auto& res = engine::resources(world());
    for (std::size_t k = 0; k < coin.size(); ++k) {
        auto image = coin[k];
        if (!image) continue;
        // Three coins start at 2.1, 2.3 and 2.5 s, overlapping like a wave. Hop, sidestep and
        // picture flip each last 1 s, so they end together.
        const float at = 2.1f + 0.2f * float(k);
        sequenceCoin.insert(at, bounce(image->node(), 50, 0.5f));
        sequenceCoin.insert(
            at, engine::tween::move(image->node(), {k % 2 == 0 ? 10.f : -10.f, 0, 0}, 1.0f).relative());
        // An empty list must stop here, since sprites.size() - 1 would wrap round to a huge
        // number.
        if (coinSps.empty()) continue;
        std::vector<engine::SpritePtr> sprites;
        for (auto& path : coinSps)
            sprites.push_back(res.sprite(path));
        sequenceCoin.insert(
            at, engine::tween::value(image, 0.f, float(sprites.size() - 1), 0.25f, [image, sprites](float v) {
                    // Rounds to the nearest picture: with four sprites, 1.6 shows index 2.
                    auto i = std::size_t(std::lround(v));
                    if (image && i < sprites.size()) image->sprite = sprites[i];
                }).loops(4));
    }
    sequenceCoin.loops(-1).unscaled().pause();
}

void RewardVideoControl::admob_RewardedLoaded() {
    cg->alpha = 1;
    cg->blocksRaycasts = true;
    cg->interactable = true;
    sequence.restart();
    sequenceCoin.restart();
}

void RewardVideoControl::adShow() {
    // The node stays active and only the group changes, so the component can still answer the next
    // loaded event.
    cg->alpha = 0;
    cg->blocksRaycasts = false;
    cg->interactable = false;
    sequence.pause();
    sequenceCoin.pause();
}

void RewardVideoControl::ShowRewardVideo() {
    auto ads = AdmobController::Instance();
    if (!ads) return;
    FlurryManager::Instance()->RewardVideoShow(where);
    // Subscribing at the tap keeps an untouched button from paying for a video opened elsewhere;
    // doing it before the show call means no close is missed.
    listen();
    ads->ShowRewardBasedVideo();
}

void RewardVideoControl::admob_RewardedVideoClose(bool rewarded) {
    if (rewarded) {
        FlurryManager::Instance()->RewardVideoComplete(where);
        if (auto profile = frame::PlayerData::Instance()) profile->credit(reward, frame::CoinReason::Video);
    }
    stopListening();
}

void RewardVideoControl::admob_RewardedVideoClick() {
    FlurryManager::Instance()->RewardVideoClick(where);
}

} // namespace commerce
