#pragma once

#include "commerce/store/in_apps_integration.h"
#include "frame/game_test.h"
#include "frame/player_data.h"
#include "platform/sandbox/desktop_purchases.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// A game world with the purchase bridge on the service root, started up with the desktop
// purchase service, and a player holding a known amount of coins.
class StoreTest : public GameTest {
protected:
    engine::Ref<commerce::InAppsIntegration> store;
    static constexpr std::int64_t startCoins = 10'000;

    void SetUp() override {
        GameTest::SetUp();
        store = root->add<commerce::InAppsIntegration>();
        frame::PlayerData::Instance()->Money(startCoins);
        seconds(0.5);
        ASSERT_TRUE(store->IsInitialized());
    }

    platform::DesktopPurchases& purchases() {
        return dynamic_cast<platform::DesktopPurchases&>(*outside->purchases);
    }
    std::int64_t coins() { return frame::PlayerData::Instance()->Money(); }

    // What a buy button does, then the player's answer in the simulated dialog.
    void buy(std::string_view product, int coinsShown, const char* type = "store",
             const char* occasion = "home") {
        commerce::InAppsIntegration::StoreEnterType = type;
        commerce::InAppsIntegration::StoreEnterOpportunity = occasion;
        frame::PlayerData::Instance()->BuyMoney = coinsShown;
        store->BuyProductID(product);
    }
    void answer(platform::DesktopPurchases::Choice choice) {
        ASSERT_TRUE(purchases().choose(choice));
        steps(2);
    }

    std::vector<std::string> journalWith(std::string_view word) const {
        std::vector<std::string> out;
        for (auto& line : journal())
            if (line.find(word) != std::string::npos) out.push_back(line);
        return out;
    }
};

inline constexpr const char* chips1 = "com.merovanta.slot.machines.chips1";
inline constexpr const char* chips3 = "com.merovanta.slot.machines.chips3";
inline constexpr const char* chips5 = "com.merovanta.slot.machines.chips5";
inline constexpr const char* chips7 = "com.merovanta.slot.machines.chips7";
inline constexpr const char* newchips2 = "com.merovanta.slot.machines.newchips2";

} // namespace testsupport
