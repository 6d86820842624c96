#include "ad_test.h"

#include "commerce/ads/ad_handler.h"
#include "commerce/ads/google_open_ads.h"
#include "commerce/ads/uni_native_ad_object.h"
#include "engine/render/image.h"
#include "support/scripted_http.h"

#include <thread>

namespace commerce::testing {
namespace {

using ConfigUtility::NativeAdRect;

// Takes two opposite corners measured from the bottom and gives left, top, width and height
// measured from the top. In the first case left 10.5 becomes 10, top 720 - 70.5 = 649.5 becomes
// 649, width 99.7 becomes 100 and height 50.5 becomes 50. The second has left 11.5 go to 12 and
// height 51.5 to 52, which tells half to even from plain rounding down.
TEST(NativeAdRect, LeftAndHeightRoundHalfToEvenTopFloorsWidthRoundsUp) {
    EXPECT_EQ(ConfigUtility::nativeAdRect({10.5f, 20.f}, {110.2f, 70.5f}, 720),
              (NativeAdRect{10, 649, 100, 50}));
    EXPECT_EQ(ConfigUtility::nativeAdRect({11.5f, 20.f}, {111.5f, 71.5f}, 720),
              (NativeAdRect{12, 648, 100, 52}));
    // Without a node the answer is an empty rectangle, not a failure.
    EXPECT_EQ(ConfigUtility::GetNodeRect({}), NativeAdRect{});
}

// The scheme is matched without regard to case, and the two slashes are required: "http:example"
// is refused like a foreign scheme or an empty text.
TEST(AdChoicesLink, OnlyWebAddressesOpen) {
    for (auto url : {"https://example.org/why", "HTTP://example.org"})
        EXPECT_TRUE(ConfigUtility::AdChoices::opensInBrowser(url)) << url;
    for (auto url :
         {"file:///etc/passwd", "javascript:alert(1)", "example.org", "", "http:example", "intent://x"})
        EXPECT_FALSE(ConfigUtility::AdChoices::opensInBrowser(url)) << url;
}

class DormantAdsTest : public AdTest {
protected:
    // A native ad as the library hands it over: texts (the sponsored one empty), and a populate
    // helper whose view the game places, shows and hides. Every call on them lands in `calls`.
    platform::android::ObjectRef nativeAd(std::vector<std::string>& calls) {
        using platform::android::Args;
        using platform::android::Object;
        using platform::android::Value;
        auto& bridge = *outside->android;
        // Makes a stub that logs its name followed by its int arguments, as in "setVisibility 4".
        // Arguments of other types are left out of the log. The name is copied into the stub,
        // which outlives this call, but calls is held by reference, so the vector must live as
        // long as the ad.
        auto record = [&calls](std::string name) {
            return [&calls, name](const Args& args) -> Value {
                auto call = name;
                for (auto& a : args)
                    if (auto* i = std::get_if<int>(&a)) call += " " + std::to_string(*i);
                calls.push_back(call);
                return {};
            };
        };
        auto ad = std::make_shared<Object>("com.utility.ad.nativead.NativeAd");
        auto data = std::make_shared<Object>("com.utility.ad.nativead.NativeAdData");
        ad->define("getNativeAdData", [data](const Args&) -> Value { return data; });
        for (auto [getter, text] : {std::pair{"getAdHeadline", "Spin more"},
                                    {"getAdBodyText", "Coins daily"},
                                    {"getAdCallToAction", "Install"},
                                    {"getSponsoredTranslation", ""}})
            ad->define(getter, [text = std::string(text)](const Args&) -> Value { return text; });
        auto view = std::make_shared<Object>("android.view.View");
        view->define("setVisibility", record("setVisibility"));
        // Answers with the content view of the host activity, so that taking the ad's view off its
        // parent passes through the bridge and leaves a line in the journal.
        view->define("getParent", [&bridge](const Args&) -> Value {
            return bridge.hostActivity()->call("findViewById", {bridge.getStatic("android.R$id", "content")});
        });
        auto helper = std::make_shared<Object>("com.utility.ad.nativead.PopulateHelper");
        for (auto* setter : {"setRootView", "setMediaView", "setIconView", "setCtaView", "setHeadlineView"})
            helper->define(setter, record(setter));
        // Hands out the same view that logs its visibility, which is how hiding and showing the ad
        // can be read from calls.
        helper->define("populate", [view](const Args&) -> Value { return view; });
        ad->define("createPopulateHelper", [helper](const Args&) -> Value { return helper; });
        ad->define("destroy", record("destroy"));
        return ad;
    }
};

TEST_F(DormantAdsTest, ANativeAdFillsItsLabelsAndIsLaidOverTheScreenThroughThePhonesViews) {
    std::vector<std::string> calls;
    auto holder = root->addChild("Native");
    auto object = holder->add<ConfigUtility::UniNativeAdObject>();
    // Only two of the labels are given; the body and button texts of the ad have nowhere to go,
    // and loading must cope with that.
    object->headline = holder->addChild("Headline")->add<engine::Text>();
    object->sponsored = holder->addChild("Sponsored")->add<engine::Text>();
    object->LoadAd(nativeAd(calls));
    EXPECT_EQ(object->headline->text(), "Spin more");
    EXPECT_EQ(object->sponsored->text(), "Ad") << "an empty sponsored text reads Ad";
    EXPECT_EQ(calls, (std::vector<std::string>{"setRootView", "setMediaView", "setIconView", "setCtaView",
                                               "setHeadlineView"}));
    EXPECT_EQ(journalCount("android Rect.new"), 5u) << "one screen rectangle for each part";

    calls.clear();
    object->HideAd();
    object->ShowAd();
    // Hides the view once more before destroying the ad: the third and fourth entries below.
    // HideAd passes 4 and ShowAd 0.
    object->Reset();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"setVisibility 4", "setVisibility 0", "setVisibility 4", "destroy"}));
    EXPECT_EQ(journalCount("android FrameLayout.removeView"), 1u) << "its view leaves the screen";
}

TEST_F(DormantAdsTest, TheAdChoicesPictureShowsOnceDownloadedAndComesOnlyFromAWebAddress) {
    auto client = std::make_unique<testsupport::ScriptedHttpClient>();
    // Taken before the move: afterwards the services own the client, and this reference stays good
    // only while they keep it.
    auto& http = *client;
    services->http = std::move(client);
    auto node = root->addChild("AdChoices");
    auto choices = node->add<ConfigUtility::AdChoices>();
    choices->image = node->addChild("Image")->add<engine::Image>();
    auto host = root->add<RoutineHost>();

    // The refusal must come before any request is made, so the list of asked addresses stays
    // empty.
    choices->imageUrl = "file:///etc/hosts";
    host->run(choices->LoadAdChoicesImage());
    steps(1);
    EXPECT_TRUE(http.urls.empty());

    choices->imageUrl = "https://ads.example.org/choices.png";
    host->run(choices->LoadAdChoicesImage());
    steps(1);
    // An ASSERT, since the next line reads the first handle and would run off an empty list.
    ASSERT_EQ(http.handles.size(), 1u);
    http.answer(http.handles[0], 404, "<html>gone</html>");
    steps(2);
    EXPECT_FALSE(choices->image->sprite) << "what does not decode shows nothing";

    // The routine loads once per run. A failed try must not block the next, which sends a request
    // of its own and so gives a second handle.
    host->run(choices->LoadAdChoicesImage());
    steps(1);
    ASSERT_EQ(http.handles.size(), 2u);
    // A real PNG with unequal sides, so that decoding is truly exercised and swapped width and
    // height would show. The sprite takes its size from the pixels, 3 by 2, with the pivot in the
    // middle.
    engine::render::Image picture(3, 2);
    picture.fill(255, 255, 255, 255);
    http.answer(http.handles[1], 200, engine::render::encodeImage(picture, engine::render::ImageFormat::Png));
    steps(2);
    ASSERT_TRUE(choices->image->sprite);
    EXPECT_FLOAT_EQ(choices->image->sprite->size.x, 3);
    EXPECT_FLOAT_EQ(choices->image->sprite->size.y, 2);
    EXPECT_FLOAT_EQ(choices->image->sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(choices->image->sprite->pivot.y, 0.5f);
}

TEST_F(DormantAdsTest, ANativeAdObjectIsHiddenWhileInactiveAndAnUnregisteredResetOnlyEmptiesTexts) {
    auto holder = root->addChild("Native");
    auto object = holder->add<ConfigUtility::UniNativeAdObject>();
    EXPECT_FALSE(object->isHidden());
    object->HideAd();
    EXPECT_TRUE(object->isHidden());

    // Never loaded, so there is no phone object behind it; Reset has to manage without one.
    ConfigUtility::UniNativeAd ad;
    ad.Headline = "Spin more";
    ad.Reset();
    EXPECT_EQ(ad.Headline, "");
    EXPECT_EQ(ad.ToString(), "[NativeAd: AdvertiserName=, Body=");
}

TEST_F(DormantAdsTest, TheAppOpenAdAsksTheLibraryAndAnswersThroughItsCallback) {
    ConfigUtility::GoogleOpenAds openAds;
    openAds.fetchAd();
    std::vector<bool> answers;
    auto host = root->add<RoutineHost>();
    host->run(openAds.isAdAvailable([&](bool b) { answers.push_back(b); }));
    host->run(openAds.showAdIfAvailable([&](bool b) { answers.push_back(b); }));
    // No step lies between the runs and this check: with the UI thread inline, both callbacks have
    // fired before run() returns.
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "the stand-in has none, answered at once inline";
    EXPECT_EQ(journalCount("OpenAdsClient.fetchAd"), 1u);
}

TEST_F(DormantAdsTest, WorkHandedToTheMainThreadWaitsForALiveHandler) {
    std::vector<int> ran;
    // The queue belongs to the class, not to a handler, so work can be handed in before one
    // exists. Joining the thread first makes sure both jobs are queued before any step.
    std::thread([&] {
        ConfigUtility::AdHandler::ExecuteOnMainThread([&] { ran.push_back(1); });
        ConfigUtility::AdHandler::ExecuteOnMainThread([&] { ran.push_back(2); });
    }).join();
    steps(2);
    EXPECT_TRUE(ran.empty());
    auto handler = root->add<ConfigUtility::AdHandler>();
    // One step empties the queue, in the order in which the jobs were handed in.
    steps(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    handler->RemoveFromParent();
    steps(1);
    EXPECT_FALSE(root->get<ConfigUtility::AdHandler>()) << "the node stays, the handler goes";
}

} // namespace
} // namespace commerce::testing
