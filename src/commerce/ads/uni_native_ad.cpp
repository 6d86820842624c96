/*
 * Reads one native ad's texts out of the platform's ad object and has the ad library draw the ad's
 * parts over the screen rectangles of the game's nodes. The order is RegisterNode, then LoadAd,
 * then a registration call: the texts are not read without a handler, and the placement needs the
 * ad and the container that LoadAd stores. Work on Android views is posted to the UI thread, and
 * the posted closures hold their own references to the ad and the container, so they can still run
 * after a Reset.
 */
#include "commerce/ads/uni_native_ad.h"

#include "commerce/ads/ad_queries.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "platform/services/outside_services.h"

#include <fmt/format.h>

#include <cmath>

namespace commerce::ConfigUtility {

using platform::android::Args;
using platform::android::asObject;
using platform::android::asText;
using platform::android::ObjectRef;

// With corners (10.5, 20) and (110.7, 70.5) on a screen 100 high, the result is x 10, y 29, width
// 101 and height 50. The y axis flips here: the top edge is measured down from the top of the
// screen.
NativeAdRect nativeAdRect(engine::Vec2 bottomLeft, engine::Vec2 topRight, float screenTop) {
    return {int(std::nearbyint(bottomLeft.x)), int(std::floor(screenTop - topRight.y)),
            int(std::ceil(topRight.x - bottomLeft.x)), int(std::nearbyint(topRight.y - bottomLeft.y))};
}

// A node outside any canvas also gives the zero rectangle. Corners 0 and 2 are used as the
// lower-left and upper-right ones.
NativeAdRect GetNodeRect(const engine::Ref<engine::Node>& node) {
    if (!node) return {};
    auto canvas = node->getInParent<engine::Canvas>();
    if (!canvas) return {};
    // Canvas units to screen pixels, from the root canvas's lower-left corner.
    auto origin = canvas->owner().worldCorners()[0];
    // At a scale factor of 2, a corner 100 units right of the origin lands on pixel 200.
    float scale = canvas->scaleFactor();
    auto corners = node->worldCorners();
    auto toScreen = [&](const engine::Vec3& p) {
        return engine::Vec2{(p.x - origin.x) * scale, (p.y - origin.y) * scale};
    };
    return nativeAdRect(toScreen(corners[0]), toScreen(corners[2]), engine::ui(node->world()).screenSize().y);
}

// After an explicit Reset this second one finds no handler and no container, and posts nothing.
UniNativeAdBase::~UniNativeAdBase() {
    Reset();
}

// The container is created by the first load and kept until Reset, since posted closures and the
// populated view are tied to it.
void UniNativeAdBase::LoadAd(ObjectRef ad) {
    androidNativeAd = std::move(ad);
    if (!adContainer) {
        adContainer = std::make_shared<NativeAdContainer>();
        // A plain back pointer that owns nothing. Closures can keep the container alive longer
        // than this object, so they must not follow it.
        adContainer->nativeAd = this;
        adContainer->bridgedNativeAd = androidNativeAd;
        try {
            adContainer->context =
                asObject(platform::outsideServices().android->hostActivity()->call("getApplicationContext"));
        } catch (const std::exception& e) {
            // A missing context does not stop the load; the container just goes on without one.
            engine::Log::warning("native ad without a context: {}", e.what());
        }
    }
    LoadAdFromData();
}

bool UniNativeAdBase::hasData() const {
    try {
        return androidNativeAd && asObject(androidNativeAd->call("getNativeAdData"));
    } catch (const std::exception&) {
        return false;
    }
}

bool UniNativeAdBase::LoadAdFromData() {
    if (!handler) {
        engine::Log::warning("the native ad was loaded before it was registered: call RegisterNode first");
        return false;
    }
    // An ad without data does not count as a failure: the texts keep what they held and the answer
    // is still true.
    if (!hasData()) return true;
    // Each getter is guarded by itself, so one that throws leaves its own text empty and the
    // others are still read.
    auto text = [this](const char* getter) {
        try {
            return asText(androidNativeAd->call(getter));
        } catch (const std::exception&) {
            return std::string();
        }
    };
    AdvertiserName = text("getAdvertiserName");
    Headline = text("getAdHeadline");
    LinkDescription = text("getAdLinkDescription");
    SponsoredTranslation = text("getSponsoredTranslation");
    // The sponsored label never ends up blank, whether the getter failed or returned nothing.
    if (SponsoredTranslation.empty()) SponsoredTranslation = "Ad";
    AdTranslation = text("getAdTranslation");
    PromotedTranslation = text("getPromotedTranslation");
    Body = text("getAdBodyText");
    CallToAction = text("getAdCallToAction");
    SocialContext = text("getAdSocialContext");
    AdChoicesImageURL = text("getAdChoicesImageUrl");
    AdChoicesText = text("getAdChoicesText");
    AdChoicesLinkURL = text("getAdChoicesLinkUrl");
    return true;
}

// The node must exist, as it is used at once. Only the latest handler is remembered, and that is
// the one Reset removes.
void UniNativeAdBase::RegisterNode(engine::Ref<engine::Node> node) {
    handler = node->add<AdHandler>();
}

void UniNativeAdBase::BaseRegisterNodesForInteraction(engine::Ref<engine::Node> root,
                                                      engine::Ref<engine::Node> media,
                                                      engine::Ref<engine::Node> callToAction,
                                                      engine::Ref<engine::Node> icon,
                                                      engine::Ref<engine::Node> headline) {
    // The rectangle version takes the icon before the call to action, the reverse of this method's
    // parameters, so the arguments change places here.
    RegisterNodesForInteraction(GetNodeRect(root), GetNodeRect(media), GetNodeRect(icon),
                                GetNodeRect(callToAction), GetNodeRect(headline));
}

int UniNativeAdBase::RegisterNodesForInteraction(NativeAdRect root, NativeAdRect media, NativeAdRect icon,
                                                 NativeAdRect callToAction, NativeAdRect headline) {
    if (!hasData()) return -1;
    auto ad = androidNativeAd;
    auto container = adContainer;
    // The rectangles were measured by the caller and are copied into the closure; nodes that move
    // later need a new registration to move the ad.
    postToUiThread([ad, container, rects = std::array{root, media, icon, callToAction, headline}] {
        auto& bridge = *platform::outsideServices().android;
        auto activity = bridge.hostActivity();
        auto content =
            asObject(activity->call("findViewById", {bridge.getStatic("android.R$id", "content")}));
        auto helper = asObject(ad->call("createPopulateHelper"));
        // Setters and rectangles are paired by index, so this list must keep the order of the
        // array captured above.
        const char* setters[] = {"setRootView", "setMediaView", "setIconView", "setCtaView",
                                 "setHeadlineView"};
        for (std::size_t i = 0; i < rects.size(); ++i) {
            auto& r = rects[i];
            // Android's Rect takes left, top, right and bottom, so x 10, y 29, width 101, height
            // 50 becomes 10, 29, 111, 79.
            auto rect = bridge.construct("android.graphics.Rect", {r.x, r.y, r.x + r.width, r.y + r.height});
            helper->call(setters[i], {rect});
        }
        auto view = asObject(helper->call("populate", {activity, content}));
        if (view && container) container->adview = view;
    });
    return 0;
}

void UniNativeAdBase::SetViewVisible(bool visible) {
    if (!adContainer) return;
    auto container = adContainer;
    postToUiThread([container, visible] {
        // The view is looked up on the UI thread because the placement closure stores it there.
        // With no view yet, the request is dropped and not repeated later.
        if (!container->adview) return;
        auto& bridge = *platform::outsideServices().android;
        container->adview->call("setVisibility",
                                {bridge.getStatic("android.view.View", visible ? "VISIBLE" : "INVISIBLE")});
    });
}

// Asks the ad object anew on each call; a call that throws counts as not loaded.
bool UniNativeAdBase::IsValid() const {
    try {
        return androidNativeAd && platform::android::asBool(androidNativeAd->call("isLoaded"));
    } catch (const std::exception&) {
        return false;
    }
}

bool UniNativeAdBase::hasIcon() const {
    try {
        return androidNativeAd && platform::android::asBool(androidNativeAd->call("hasIcon"));
    } catch (const std::exception&) {
        return false;
    }
}

void UniNativeAdBase::ExecuteOnMainThread(std::function<void()> callback) {
    // Without a registered handler the callback is dropped and never runs.
    if (handler) AdHandler::ExecuteOnMainThread(std::move(callback));
}

void UniNativeAdBase::Reset() {
    if (handler) handler->RemoveFromParent();
    handler = {};
    if (adContainer) {
        auto container = adContainer;
        auto ad = androidNativeAd;
        postToUiThread([container, ad] {
            if (!container->adview) return;
            // The parent is fetched before the ad is destroyed, so the removal below does not have
            // to ask a view whose ad is already gone.
            auto parent = asObject(container->adview->call("getParent"));
            if (ad) ad->call("destroy");
            if (parent) parent->call("removeView", {container->adview});
        });
        // The closure holds its own reference, so the container lives until the view has been
        // dealt with.
        adContainer.reset();
    }
    for (auto* text : {&AdvertiserName, &Headline, &LinkDescription, &SponsoredTranslation, &AdTranslation,
                       &PromotedTranslation, &Body, &CallToAction, &SocialContext, &AdChoicesImageURL,
                       &AdChoicesText, &AdChoicesLinkURL})
        text->clear();
}

std::string UniNativeAdBase::ToString() const {
    return fmt::format("[NativeAd: AdvertiserName={}, Body={}", AdvertiserName, Body);
}

} // namespace commerce::ConfigUtility
