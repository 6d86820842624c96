#include "commerce/store/in_apps_integration.h"
#include "engine/assets/resources.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"
#include "platform/builtin_origin.h"
#include "platform/sandbox/desktop_purchases.h"
#include "platform/services/outside_services.h"
#include "platform/services_bundle.h"
#include "platform/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace commerce {
namespace {

constexpr std::int64_t startCoins = 10'000;
constexpr std::int64_t saleCoins = 225'000;
constexpr const char* chips1 = "com.merovanta.slot.machines.chips1";
// The frames of the purchase: the tap, the player's Buy in the simulated dialog, and enough frames
// after it for the delivery, the crediting and the receipt report against the built-in origin.
constexpr int tapFrame = 40;
constexpr int buyFrame = 50;
constexpr int lastFrame = 70;

// One run of the game on a data folder: its own services, world and service root with the
// purchase bridge, as the app has them.
struct GameRun {
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<platform::OutsideServices> outside = platform::makeDesktopServices();
    engine::World world{1};
    engine::Ref<InAppsIntegration> store;

    explicit GameRun(const std::filesystem::path& folder) {
        services = std::make_unique<platform::Services>(platform::Preferences::openInFolder(folder).value());
        services->dataFolder = folder;
        services->clock =
            std::make_unique<platform::ManualClock>(*platform::DateTime::make(2026, 12, 20, 4, 0, 0));
        services->http = std::make_unique<platform::BuiltinOrigin>(SLOTS_SERVER_DIR);
        platform::installServices(services.get());
        platform::installOutsideServices(outside.get());
        world.system<platform::PlatformStep>();
        engine::resources(world).mount(SLOTS_RESOURCE_DIR);
        auto root = world.createRoot(frame::serviceRootName);
        store = root->add<InAppsIntegration>();
        if (!services->preferences.hasKey("money")) frame::PlayerData::Instance()->Money(startCoins);
    }
    ~GameRun() {
        world.shutdown();
        platform::installOutsideServices(nullptr);
        platform::installServices(nullptr);
    }

    // Frame `frame` of the purchase: the sale's buy button, or the dialog's Buy.
    void play(int frame) {
        if (frame == tapFrame) {
            InAppsIntegration::StoreEnterType = "specialOffer";
            InAppsIntegration::StoreEnterOpportunity = "home";
            frame::PlayerData::Instance()->BuyMoney = int(saleCoins);
            store->BuyProductID(chips1);
        }
        if (frame == buyFrame)
            dynamic_cast<platform::DesktopPurchases&>(*outside->purchases)
                .choose(platform::DesktopPurchases::Choice::Buy);
        world.step();
    }
};

// Plays the purchase in a child process that is killed outright after `frames` frames.
void playAndKill(const std::filesystem::path& folder, int frames) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            GameRun run(folder);
            for (int frame = 0; frame < frames; ++frame)
                run.play(frame);
            std::raise(SIGKILL);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed after " << frames;
}

TEST(PurchaseKill, APurchaseIsCreditedOnceWhereverTheProcessDies) {
    // Every frame boundary from before the tap to after the report; a kill inside a frame loses
    // that frame's uncommitted changes, so it leaves what the boundary before it left.
    for (int frames = tapFrame - 1; frames <= lastFrame; ++frames) {
        platform::testing::TempFolder folder;
        playAndKill(folder.path(), frames);
        GameRun again(folder.path());
        for (int frame = 0; frame < 60; ++frame)
            again.world.step();
        auto profile = frame::PlayerData::Instance();
        // Paid once the Buy frame has ended; whatever came after, the next start settles it.
        const bool paid = frames > buyFrame;
        EXPECT_EQ(profile->Money(), startCoins + (paid ? saleCoins : 0)) << "killed after frame " << frames;
        EXPECT_EQ(profile->IAPCount(), paid ? 1 : 0) << "killed after frame " << frames;
        auto& purchases = dynamic_cast<platform::DesktopPurchases&>(*again.outside->purchases);
        EXPECT_TRUE(purchases.pending().empty()) << "killed after frame " << frames;
        EXPECT_FALSE(again.store->recordFor(chips1).has_value() && paid) << "killed after frame " << frames;
    }
}

} // namespace
} // namespace commerce
