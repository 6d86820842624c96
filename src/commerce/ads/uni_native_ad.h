#pragma once

#include "commerce/ads/ad_handler.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "platform/services/android_bridge.h"

#include <string>

namespace commerce::ConfigUtility {

// A rectangle in the phone's pixels, origin at the top left.
struct NativeAdRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const NativeAdRect&) const = default;
};

// The phone's rectangle for a node whose corners lie at these screen points (y up), on a screen
// `screenTop` pixels high: left and height rounded half to even, top floored, width rounded up.
NativeAdRect nativeAdRect(engine::Vec2 bottomLeft, engine::Vec2 topRight, float screenTop);
// The rectangle of a node on the screen; the zero rectangle for a missing node.
NativeAdRect GetNodeRect(const engine::Ref<engine::Node>& node);

class UniNativeAdBase;

// The library's view of one native ad, once populated over the game's screen.
struct NativeAdContainer {
    UniNativeAdBase* nativeAd = nullptr;
    platform::android::ObjectRef bridgedNativeAd;
    platform::android::ObjectRef context;
    platform::android::ObjectRef adview;
};

// A native ad of the library: its texts for the game's labels, and the placement of its parts over
// the screen. Native ads are switched off in the ad client, so nothing creates one.
class UniNativeAdBase {
public:
    virtual ~UniNativeAdBase();

    std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation,
        PromotedTranslation, Body, CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText,
        AdChoicesLinkURL;

    virtual void LoadAd(platform::android::ObjectRef ad);
    // Reads the texts; false (logged) when no handler was registered first.
    virtual bool LoadAdFromData();
    void RegisterNode(engine::Ref<engine::Node> node);
    // Places the parts: root, media, call to action, icon, headline.
    void BaseRegisterNodesForInteraction(engine::Ref<engine::Node> root, engine::Ref<engine::Node> media,
                                         engine::Ref<engine::Node> callToAction,
                                         engine::Ref<engine::Node> icon, engine::Ref<engine::Node> headline);
    // −1 when the ad has no data; otherwise posts the placement and answers 0.
    virtual int RegisterNodesForInteraction(NativeAdRect root, NativeAdRect media, NativeAdRect icon,
                                            NativeAdRect callToAction, NativeAdRect headline);
    void SetViewVisible(bool visible);
    virtual bool IsValid() const;
    bool hasIcon() const;
    platform::android::ObjectRef GetCurrentAndroidNativeAd() const { return androidNativeAd; }
    void ExecuteOnMainThread(std::function<void()> callback);
    void Reset();
    std::string ToString() const;

protected:
    platform::android::ObjectRef androidNativeAd;
    std::shared_ptr<NativeAdContainer> adContainer;
    engine::Ref<AdHandler> handler;

private:
    bool hasData() const;
};

class UniNativeAd final : public UniNativeAdBase {
public:
    void RegisterNodesForInteraction(engine::Ref<engine::Node> root, engine::Ref<engine::Node> media,
                                     engine::Ref<engine::Node> callToAction, engine::Ref<engine::Node> icon,
                                     engine::Ref<engine::Node> headline) {
        BaseRegisterNodesForInteraction(root, media, callToAction, icon, headline);
    }
    using UniNativeAdBase::RegisterNodesForInteraction;
};

} // namespace commerce::ConfigUtility
