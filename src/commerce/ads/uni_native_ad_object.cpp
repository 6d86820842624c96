/*
 * Puts a native ad's texts into the game's labels, gives the placeholder nodes to the ad for
 * placement, and switches the ad's node and the library's view together. Showing, hiding and
 * resetting act on the ad that the last LoadAd left, if there is one. The AdChoices component
 * fetches the mark's picture and handles taps, and both of its addresses must pass the same scheme
 * check first.
 */
#include "commerce/ads/uni_native_ad_object.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "frame/downloads/download_request.h"
#include "platform/services/outside_services.h"

#include <algorithm>
#include <cctype>

namespace commerce::ConfigUtility {

void UniNativeAdObject::LoadAd(platform::android::ObjectRef ad) {
    // Replacing the pointer destroys the previous ad, which posts the removal of its view. The new
    // one must get its node before it loads, or it refuses to read the texts.
    nativeAd = std::make_unique<UniNativeAd>();
    nativeAd->RegisterNode(node());
    nativeAd->LoadAd(std::move(ad));
    // A missing button or headline is passed as null and ends up as a zero rectangle.
    nativeAd->RegisterNodesForInteraction(node(), mediaView,
                                          callToActionButton ? callToActionButton->node() : nullptr,
                                          iconImage, headline ? headline->node() : nullptr);
    engine::Log::info("Native ad loaded.");
    // Labels that were not assigned are skipped.
    auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (label) label->setText(text);
    };
    set(advertiserName, nativeAd->AdvertiserName);
    set(socialContext, nativeAd->SocialContext);
    set(body, nativeAd->Body);
    set(sponsored, nativeAd->SponsoredTranslation);
    set(headline, nativeAd->Headline);
    if (callToActionButton)
        if (auto caption = callToActionButton->owner().getInChildren<engine::Text>())
            caption->setText(nativeAd->CallToAction);
}

void UniNativeAdObject::LoadResourceAndShowAd(platform::android::ObjectRef ad) {
    // Activation comes first, so the node has been switched on by the time LoadAd measures the
    // rectangles.
    if (!isActiveAndEnabled()) ShowAd();
    LoadAd(std::move(ad));
}

void UniNativeAdObject::ShowAd() {
    owner().setActive(true);
    if (nativeAd) nativeAd->SetViewVisible(true);
}

void UniNativeAdObject::HideAd() {
    owner().setActive(false);
    if (nativeAd) nativeAd->SetViewVisible(false);
}

// An inactive parent counts as hidden too, even if this node itself is active.
bool UniNativeAdObject::isHidden() const {
    return !owner().activeInHierarchy();
}

void UniNativeAdObject::Reset() {
    HideAd();
    // Destroying the ad runs its own Reset, which posts the view's removal.
    nativeAd.reset();
}

void UniNativeAdObject::onEnable() {
    auto r = GetNodeRect(mediaView);
    engine::Log::info("native media view at {} {} {} {}", r.x, r.y, r.width, r.height);
}

void AdChoices::onAwake() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
    }
}

// Only the scheme is compared without regard to case, so "HTTPS" passes. Text without a colon,
// such as "page", fails at the size test, and "http:page" fails for want of "://".
bool AdChoices::opensInBrowser(std::string_view url) {
    auto scheme = url.substr(0, url.find(':'));
    if (scheme.size() == url.size()) return false;
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return (lower == "http" || lower == "https") && url.substr(scheme.size()).starts_with("://");
}

engine::Routine AdChoices::LoadAdChoicesImage() {
    if (!opensInBrowser(imageUrl)) {
        engine::Log::warning("an ad's picture that is not at a web address was not loaded");
        co_return;
    }
    frame::DownloadRequest request(imageUrl);
    co_await request.finished();
    std::string error;
    auto picture = engine::render::loadImageFromMemory(std::string_view(request.body()), &error);
    // An empty picture covers both failures: with a response the decoder's error is logged,
    // without one the request's failure.
    if (picture.empty()) {
        engine::Log::warning("the ad's picture did not load: {}",
                             request.response() ? error : request.failure());
        co_return;
    }
    // Tested after the wait, since the image may have gone while the download ran.
    if (!image) co_return;
    auto sprite = engine::render::Sprite::ofImage(picture, "AdChoices");
    sprite->pivot = {0.5f, 0.5f};
    image->setSprite(std::move(sprite));
}

void AdChoices::AdChoicesTapped() {
    if (!opensInBrowser(linkURL)) {
        engine::Log::warning("an ad's link that is not a web address was not opened");
        return;
    }
    // The desktop opens no browser: the address is only written down.
    platform::serviceJournal().record("browser", "open", {platform::ServiceJournal::quoted(linkURL)});
}

} // namespace commerce::ConfigUtility
