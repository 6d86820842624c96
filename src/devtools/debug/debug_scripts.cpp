/*
 * Gives developers small components to place on a node: a status text, a mailbox exerciser, a
 * language test and a rewarded-video trigger. Each works through the game's shared services and
 * controllers and mostly does nothing, or shows a fallback, when one of them is absent. The
 * language test also needs the "Text" template, so `registerDebugTemplates` has to run before that
 * component starts.
 */
#include "devtools/debug/debug_scripts.h"

#include "commerce/offers/realisation_controller.h"
#include "commerce/offers/slot_admob_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/language_info.h"
#include "frame/language_service.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/services_bundle.h"
#include "progression/mailbox/mail_box_center.h"
#include "reels3/rtp_strategy_controller.h"

#include <fmt/format.h>

namespace devtools {

namespace {

// The key under which `registerDebugTemplates` stores the template and `Test::onStart` asks for
// it.
constexpr const char* textTemplate = "Text";

} // namespace

// The text is filled once; later changes of the values show only when `fillText` is called again.
void TempInfoText::onStart() {
    invoke("fillText", 0.1f, &TempInfoText::fillText);
}

// A missing controller or profile is shown as 0, so a 0 can mean either that index or no
// controller. A country that was never saved reads "NotSet".
std::string TempInfoText::infoText() {
    auto rtp = reels3::RTPStrategyController::Instance();
    auto realisation = commerce::RealisationController::Instance();
    const auto& prefs = platform::services().preferences;
    auto profile = frame::PlayerData::Instance();
    return fmt::format("rtp:{0}\n变现:{1}\nwheel:{2}\n国家:{3}\n安装天数:{4}",
                       rtp ? rtp->selectedStrategieIndex : 0, realisation ? realisation->selectedIndex : 0,
                       rtp ? rtp->wheelIndex() : 0, prefs.getString("countryCode", "NotSet"),
                       profile ? profile->LaunchDaysCnt() : 0);
}

void TempInfoText::fillText() {
    if (t) t->setText(infoText());
}

void TempInfoText::showAD() {
    commerce::SlotAdmobController::ShowAD();
}

void TestMailBox::onStart() {
    auto mailbox = progression::MailBoxCenter::Instance();
    if (!mailbox) return;
    mailbox->RewardDistributeAction.add(this, &TestMailBox::rewardDistributed);
    mailbox->AfterCollectReward.add(this, &TestMailBox::afterCollect);
    // Set only when there was a mailbox to subscribe to, so `onDestroy` removes nothing that was
    // not added. It looks the mailbox up again, as that may be gone by then.
    subscribed_ = true;
}

void TestMailBox::onDestroy() {
    if (!subscribed_) return;
    if (auto mailbox = progression::MailBoxCenter::Instance()) {
        mailbox->RewardDistributeAction.remove(this, &TestMailBox::rewardDistributed);
        mailbox->AfterCollectReward.remove(this, &TestMailBox::afterCollect);
    }
}

void TestMailBox::AddReward() {
    auto& random = world().random();
    // The upper bound of `range` is left out: 322 gives ranks up to 321, and 2,000,000 gives at
    // most 1,999,999 coins.
    const int achievement = random.range(1, 322);
    const int amount = random.range(200, 2'000'000);
    if (auto mailbox = progression::MailBoxCenter::Instance())
        mailbox->AddItem(progression::MailBoxItem("tournament", achievement, amount, "coin"));
}

// Works on the front mail only, and the empty check has to come before `front()`. The mail is
// marked first because the removal goes by that mark.
void TestMailBox::RemoveReward() {
    auto mailbox = progression::MailBoxCenter::Instance();
    if (!mailbox || mailbox->AllReward.empty()) return;
    mailbox->AllReward.front().didReceived = true;
    mailbox->RemoveReveivedItem();
}

// Only logs the announced amount, at error level; no coins change here.
void TestMailBox::rewardDistributed(int amount) {
    engine::Log::error("playerData.Money += {}", amount);
}

void TestMailBox::afterCollect() {
    engine::Log::error("正在播放五毛特效。。。");
}

// Sets the language on awake, ahead of `onStart`, so the text made there is created with English
// already chosen.
void Test::onAwake() {
    frame::Language::LanguageService::Instance().Language(frame::Language::LanguageInfo("English"));
}

void Test::onStart() {
    if (auto text = engine::resources(world()).instantiate(textTemplate, node()))
        text->setLocalPosition({0, 0, 0});
}

void TestChartAD::ToggleRewardVideoAD() {
    auto& videos = platform::outsideServices().rewardedVideos;
    // Without this network's service there is nothing to show or cache.
    if (!videos) return;
    videos->showRewardedVideo(platform::RewardedVideoService::defaultLocation);
    videos->cacheRewardedVideo(platform::RewardedVideoService::defaultLocation);
}

void registerDebugTemplates(engine::World& world) {
    auto& res = engine::resources(world);
    // A second call returns here and keeps the template already registered.
    if (res.hasTemplate(textTemplate)) return;
    res.registerTemplate(textTemplate, [](engine::Ref<engine::Node> parent) {
        auto node = parent->addChild("Text");
        node->add<engine::Text>()->setText("Text");
        return node;
    });
}

} // namespace devtools
