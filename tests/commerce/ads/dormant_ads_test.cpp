#include "ad_test.h"

#include "commerce/ads/ad_handler.h"
#include "commerce/ads/google_open_ads.h"
#include "commerce/ads/uni_native_ad_object.h"

#include <thread>

namespace commerce::testing {
namespace {

using ConfigUtility::NativeAdRect;

TEST(NativeAdRect, LeftAndHeightRoundHalfToEvenTopFloorsWidthRoundsUp) {
    EXPECT_EQ(ConfigUtility::nativeAdRect({10.5f, 20.f}, {110.2f, 70.5f}, 720),
              (NativeAdRect{10, 649, 100, 50}));
    EXPECT_EQ(ConfigUtility::nativeAdRect({11.5f, 20.f}, {111.5f, 71.5f}, 720),
              (NativeAdRect{12, 648, 100, 52}));
    EXPECT_EQ(ConfigUtility::GetNodeRect({}), NativeAdRect{});
}

TEST(AdChoicesLink, OnlyWebAddressesOpen) {
    for (auto url : {"https://example.org/why", "HTTP://example.org"})
        EXPECT_TRUE(ConfigUtility::AdChoices::opensInBrowser(url)) << url;
    for (auto url :
         {"file:///etc/passwd", "javascript:alert(1)", "example.org", "", "http:example", "intent://x"})
        EXPECT_FALSE(ConfigUtility::AdChoices::opensInBrowser(url)) << url;
}

class DormantAdsTest : public AdTest {};

TEST_F(DormantAdsTest, ANativeAdObjectIsHiddenWhileInactiveAndAnUnregisteredResetOnlyEmptiesTexts) {
    auto holder = root->addChild("Native");
    auto object = holder->add<ConfigUtility::UniNativeAdObject>();
    EXPECT_FALSE(object->isHidden());
    object->HideAd();
    EXPECT_TRUE(object->isHidden());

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
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "the stand-in has none, answered at once inline";
    EXPECT_EQ(journalCount("OpenAdsClient.fetchAd"), 1u);
}

TEST_F(DormantAdsTest, WorkHandedToTheMainThreadWaitsForALiveHandler) {
    std::vector<int> ran;
    std::thread([&] {
        ConfigUtility::AdHandler::ExecuteOnMainThread([&] { ran.push_back(1); });
        ConfigUtility::AdHandler::ExecuteOnMainThread([&] { ran.push_back(2); });
    }).join();
    steps(2);
    EXPECT_TRUE(ran.empty());
    auto handler = root->add<ConfigUtility::AdHandler>();
    steps(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    handler->RemoveFromParent();
    steps(1);
    EXPECT_FALSE(root->get<ConfigUtility::AdHandler>()) << "the node stays, the handler goes";
}

} // namespace
} // namespace commerce::testing
