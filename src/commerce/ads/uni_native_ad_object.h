#pragma once

#include "commerce/ads/uni_native_ad.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

namespace commerce::ConfigUtility {

class AdChoices;

// A native ad laid into the game's screen: the ad's texts go into these labels and the library draws
// its media, icon and button over the placeholder nodes. No scene places one.
class UniNativeAdObject : public engine::Component {
public:
    std::unique_ptr<UniNativeAd> nativeAd;
    engine::Ref<engine::Text> advertiserName, socialContext, body, sponsored, headline;
    engine::Ref<engine::Node> mediaView, iconImage;
    engine::Ref<engine::Button> callToActionButton;
    engine::Ref<AdChoices> adChoices;

    void LoadAd(platform::android::ObjectRef ad);
    void LoadResourceAndShowAd(platform::android::ObjectRef ad);
    void ShowAd();
    void HideAd();
    // True while the ad's node is not shown.
    bool isHidden() const;
    UniNativeAd* getNativeAd() const { return nativeAd.get(); }
    // Hides the ad and lets it go, taking its view off the screen.
    void Reset();

protected:
    void onEnable() override;
};

// The ad's "AdChoices" mark: hidden until its picture is there; a tap opens its page.
class AdChoices : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string imageUrl;
    std::string linkURL;

    // Downloads the picture at `imageUrl` (a web address only) and, when it decodes, shows it on
    // `image`, whole and pivoted at its centre.
    engine::Routine LoadAdChoicesImage();
    // Opens the link in the browser, only for http and https addresses.
    void AdChoicesTapped();
    static bool opensInBrowser(std::string_view url);

protected:
    void onAwake() override;
};

// Marks the panel that holds a native ad.
class ADSensor : public engine::Component {
public:
    engine::Ref<engine::Node> ADPanel;
};

} // namespace commerce::ConfigUtility
