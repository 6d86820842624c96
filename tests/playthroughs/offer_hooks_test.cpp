// Each of the offer chain's six offers opened over both kinds of machine, entered from the lobby as a
// player does: with the ad networks filling, with a show refused, with the video closed early and
// with nothing to show, every offer hands control back exactly once and pays what it says.
#include "classic/machine/slot_machine.h"
#include "commerce/ads/admob_controller.h"
#include "commerce/offers/slot_action_controller.h"
#include "commerce/store/small_iap_page.h"
#include "commerce/videos/double_player_bonus_reward_video_view.h"
#include "commerce/wheel/win_mulitipiler_board.h"
#include "frame/player_data.h"
#include "platform/services/outside_services.h"
#include "support/lobby_entry.h"
#include "support/playtest.h"
#include "support/playtest_script.h"
#include "support/three_reel_play.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using playtest::Driver;

enum class Network { Fills, Refuses, ClosedEarly, Empty };

const char* name(Network network) {
    switch (network) {
    case Network::Fills:
        return "fills";
    case Network::Refuses:
        return "refuses";
    case Network::ClosedEarly:
        return "closed early";
    case Network::Empty:
        return "empty";
    }
    return "?";
}

constexpr std::int64_t chainWin = 1000;
constexpr std::int64_t videoReward = 1000;

void word(Driver& driver, const std::string& command, playtest::Args args) {
    std::ostringstream out;
    (*playtest::findWord(command))(driver, args, out);
}

bool coverUp() {
    return platform::outsideServices().covers.top().has_value();
}

// Runs until `done` or `seconds` of play have passed.
template <class Done>
bool waitFor(Driver& driver, Done done, double seconds = 10) {
    for (int step = 0; step < int(seconds * 60) && !done(); ++step)
        driver.steps(1);
    return done();
}

struct Machine {
    const char* entry;
    const char* scene;
    // The win a watched double window pays once more.
    std::int64_t (*doubleWin)();
};

std::int64_t passedWin() {
    return chainWin;
}
std::int64_t classicRoundWin() {
    auto machine = engine::World::current().findComponent<classic::slotMachine>();
    return machine ? machine->slotResultInfo.rewardMoney : -1;
}

class OfferHooks : public ::testing::TestWithParam<Machine> {
protected:
    void SetUp() override {
        playtest::installGameHooks();
        playtest::findWord("service"); // the game's words bring their stand-ins
        playtest::Options options;
        options.seed = 11;
        driver_ = std::make_unique<Driver>(options);
        driver_->launch();
        testsupport::passLobbyEntry(*driver_);
        word(*driver_, "offers", {"none"});
        EXPECT_EQ(testsupport::enterMachine(*driver_, GetParam().entry),
                  std::string(GetParam().scene) + "\n");
    }
    void TearDown() override {
        word(*driver_, "service", {"ad-plugin", "fill", "on"});
        word(*driver_, "service", {"ad-plugin", "refuse", "off"});
        word(*driver_, "service", {"videos", "available", "on"});
    }

    // Opens a chain of the one offer over the machine, as a settled spin of `win` would.
    void open(const std::string& action, int& handedBack, std::int64_t win = chainWin) {
        word(*driver_, "offers", {action});
        auto offers = commerce::SlotActionController::Instance();
        ASSERT_TRUE(offers->IfSpinWinActionNeedPerfrom(1));
        offers->handleAction(
            0, [&handedBack] { ++handedBack; }, win);
        driver_->steps(2);
    }

    void press(const std::string& button) {
        ASSERT_TRUE(waitFor(*driver_, coverUp)) << "no cover to press " << button << " on";
        word(*driver_, "service", {"cover", "press", button});
    }

    // Plays the offer as a player would, on a network that behaves so; returns the coins it should pay.
    std::int64_t play(const std::string& action, Network network) {
        auto& d = *driver_;
        if (action == "high_multiplier_wheel" || action == "small_multiplier_wheel") {
            EXPECT_TRUE(waitFor(d, [&] { return bool(d.findOrNone("Column/Skip")); }));
            if (network != Network::Fills || action != "high_multiplier_wheel") {
                d.tap("Column/Skip");
                return 0;
            }
            // The install's one free spin: the wheel replaces the win by its multiple.
            d.tap("Column/Spin");
            d.wait(1);
            d.tap("GiftPanel/Frame/Content/FreeSpin");
            d.wait(7);
            const std::int64_t multiple = commerce::WinMulitipilerBoard::winRatio;
            d.tap("Column/Skip");
            return chainWin * multiple - chainWin;
        }
        if (action == "small_pack_coins") {
            EXPECT_TRUE(waitFor(d, [&] { return bool(d.findOrNone("Main/Frame/Close")); }));
            d.tap("Main/Frame/Close");
            return 0;
        }
        if (action == "charboost_rewardAD") {
            if (network == Network::Empty) {
                // The small pack takes the video's place.
                EXPECT_TRUE(waitFor(d, [&] { return bool(d.findOrNone("Main/Frame/Close")); }));
                d.tap("Main/Frame/Close");
                return 0;
            }
            press(network == Network::ClosedEarly ? "Close early" : "Finish");
            return network == Network::ClosedEarly ? 0 : videoReward;
        }
        if (action == "interstitial_ad") {
            if (network == Network::Empty || network == Network::Refuses) return 0;
            press("Close");
            return 0;
        }
        // The double window, which shows only with a video ready.
        if (network == Network::Empty) return 0;
        EXPECT_TRUE(waitFor(d, [&] {
            return bool(d.findOrNone("DoubleYourBonusRewardVideoView(Clone)/Frame/Content/Watch"));
        }));
        d.tap("DoubleYourBonusRewardVideoView(Clone)/Frame/Content/Watch");
        if (network == Network::Refuses) return 0;
        press(network == Network::ClosedEarly ? "Close early" : "Finish");
        return network == Network::ClosedEarly ? 0 : GetParam().doubleWin();
    }

    std::unique_ptr<Driver> driver_;
};

const std::vector<std::string> actions = {"high_multiplier_wheel", "small_multiplier_wheel",
                                          "small_pack_coins",      "charboost_rewardAD",
                                          "interstitial_ad",       "double_window"};

TEST_P(OfferHooks, EveryOfferHandsControlBackOnceWhateverTheNetworkDoes) {
    auto& d = *driver_;
    auto profile = frame::PlayerData::Instance();
    d.setInt("leftGiftChance", 1);
    for (auto network : {Network::Fills, Network::Refuses, Network::ClosedEarly, Network::Empty}) {
        if (network == Network::Refuses) word(d, "service", {"ad-plugin", "refuse", "on"});
        if (network == Network::ClosedEarly) word(d, "service", {"ad-plugin", "refuse", "off"});
        if (network == Network::Empty) {
            // Nothing loads any more, and the second network has nothing either; the ads already
            // loaded go first, watched to the end outside any chain.
            word(d, "service", {"ad-plugin", "fill", "off"});
            word(d, "service", {"videos", "available", "off"});
            for (auto kind : {"interstitial", "video"}) {
                auto ads = commerce::AdmobController::Instance();
                if (std::string(kind) == "interstitial")
                    ads->ShowInterstitial();
                else
                    ads->ShowRewardBasedVideo();
                driver_->steps(2);
                press(std::string(kind) == "interstitial" ? "Close" : "Finish");
                d.wait(1);
            }
        }
        for (auto& action : actions) {
            SCOPED_TRACE(action + " with the network " + name(network));
            const std::int64_t before = profile->Money();
            int handedBack = 0;
            open(action, handedBack);
            const std::int64_t paid = play(action, network);
            EXPECT_TRUE(waitFor(d, [&] { return handedBack > 0; }));
            d.wait(3);
            EXPECT_EQ(handedBack, 1);
            EXPECT_FALSE(commerce::SlotActionController::Instance()->isChainOpen());
            EXPECT_FALSE(coverUp());
            EXPECT_FALSE(d.world().findComponent<commerce::WinMulitipilerBoard>() ||
                         d.world().findComponent<commerce::SmallIAPPage>() ||
                         d.world().findComponent<commerce::DoublePlayerBonusRewardVideoView>())
                << "the offer is still there";
            EXPECT_EQ(profile->Money(), before + paid);
        }
    }
    EXPECT_EQ(d.get("leftGiftChance"), "0") << "the install's free wheel spin was used once";
}

// A wheel offered before the machine has settled a round (on leaving a machine just entered, say)
// has no win to take and multiplies 1000 coins of its own.
TEST_P(OfferHooks, AWheelBeforeAnyRoundMultipliesAThousand) {
    int handedBack = 0;
    open("high_multiplier_wheel", handedBack, 0);
    auto board = driver_->world().findComponent<commerce::WinMulitipilerBoard>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->money(), 1000);
    EXPECT_EQ(play("high_multiplier_wheel", Network::Refuses), 0);
    EXPECT_TRUE(waitFor(*driver_, [&] { return handedBack > 0; }));
}

INSTANTIATE_TEST_SUITE_P(BothMachineKinds, OfferHooks,
                         ::testing::Values(Machine{"hot seven", "Slot33_2", passedWin},
                                           Machine{"ocean world", "slots_new_style", classicRoundWin}),
                         [](const auto& info) {
                             return std::string(info.param.scene == std::string("Slot33_2") ? "ThreeReel"
                                                                                            : "Classic");
                         });

} // namespace
