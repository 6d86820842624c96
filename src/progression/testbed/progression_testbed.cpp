/*
 * Builds a scene at either of two reference sizes and wires its buttons to a driver component that
 * changes the player's data and raises the progression screens. The driver listens to the player's
 * money event to keep the counter right, and to the event of a closing level-up view to set the
 * time scale back to 1. The builder creates the canvas, counter and driver first, because the
 * buttons are bound to the driver; the reward popup is handed to it last. The taller scene also
 * gets a tournament, started and ended with the scene.
 */
#include "progression/testbed/progression_testbed.h"

#include "commerce/analytics/stastics_reporter.h"
#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "frame/mono_singletion.h"
#include "frame/player_data.h"
#include "progression/levelup/level_up_layouts.h"
#include "progression/levelup/slot_upgrade_view_controller.h"
#include "progression/mailbox/mail_box_center.h"
#include "progression/mailbox/mail_box_layouts.h"
#include "progression/rewards/reward_layouts.h"
#include "progression/tournament/tournament_layouts.h"
#include "toolkit/layout/canvas_script.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/well.h"

namespace progression {

namespace {

using engine::Ref;
using engine::Vec2;
using widgets::Align;

constexpr int freeGiftCoins = 200;
// The prize of rank 1; addMail divides it by the rank, so successive mails carry 25000, 12500,
// 8333 and so on.
constexpr int tournamentPrize = 25000;

// Stands in for the scene's machine: it keeps the counter up to date, and around a level-up view it
// does what the machine it imitates does with the time scale.
class TestbedDriver : public engine::Component {
public:
    widgets::CoinWellParts counter;
    Ref<engine::Node> canvas;
    Ref<RewardAnimationController> reward;
    // Counts the mails asked for and doubles as the rank of the next one.
    int mailRank = 0;

    void classic() { raiseLevel(classicLevelUpTemplate, true); }
    void roulette() { raiseLevel(rouletteLevelUpTemplate, false); }
    void baccarat() { raiseLevel(baccaratLevelUpTemplate, false); }
    // Unlike raiseLevel, this refreshes the bet list itself, leaves the time scale alone and lets
    // the controller bring up the view.
    void threeReel() {
        auto player = frame::PlayerData::Instance();
        player->Level(player->Level() + 1);
        player->updateBetNumberList();
        SlotUpgradeViewController::Pop(false);
    }
    // Coins are credited and reported before the popup is looked at, so the gift is paid even in a
    // scene without one.
    void freeGift() {
        auto player = frame::PlayerData::Instance();
        player->credit(freeGiftCoins, frame::CoinReason::Developer);
        commerce::StasticsReporter::reportReward(commerce::StasticsReporter::FreeCoins, freeGiftCoins);
        if (!reward) return;
        reward->owner().setActive(true);
        reward->GetNumber(freeGiftCoins);
        reward->Where = "free_coin_more";
    }
    void addMail() {
        // Raised before use: it starts at 0 and is the divisor of the prize below.
        ++mailRank;
        if (auto centre = MailBoxCenter::Instance())
            centre->AddItem({"Tournament", mailRank, tournamentPrize / mailRank, "coin"});
    }

protected:
    void onStart() override {
        auto player = frame::PlayerData::Instance();
        // Sets the counter by hand once, since the event below reports later changes.
        counter.setAmount(player->Money());
        player->updateMoneyUI.addFor(*this, [this](std::int64_t money) { counter.setAmount(money); });
        // Undoes the pause of raiseLevel; without it the game would stand still after a classic
        // level-up view closed.
        player->OnLevelUpViewDisappear.addFor(*this, [this] { world().setTimeScale(1); });
    }

private:
    // The level goes up before the view is created, so a view that reads the level while starting
    // finds the new one. The canvas must have been set by then, as it is the view's parent.
    void raiseLevel(const char* levelUpTemplate, bool pauses) {
        auto player = frame::PlayerData::Instance();
        player->Level(player->Level() + 1);
        player->levelup();
        // The classic machine holds the game still under the view of a manual spin.
        if (pauses) world().setTimeScale(0);
        if (auto view = engine::resources(world()).instantiate(levelUpTemplate, canvas)) {
            view->setLocalScale(1);
            view->setAnchoredPosition({0, 0});
        }
    }
};

// Looks among the persistent roots first, so loading a second testbed scene reuses the root
// instead of adding another of the same name.
void ensureServiceRoot(engine::World& world) {
    for (auto& root : world.persistentScene().roots())
        if (root->name() == frame::serviceRootName) return;
    world.dontDestroyOnLoad(*world.createRoot(frame::serviceRootName));
}

// Starts and ends the tournament with the scene, as a classic machine scene does.
class TournamentSceneMoments : public engine::Component {
public:
    // May be empty; both scene moments then do nothing.
    engine::Ref<Tournament> tournament;

protected:
    void onStart() override {
        if (tournament) tournament->onMachineSceneStart();
    }
    void onDestroy() override {
        if (tournament) tournament->onMachineSceneEnd();
    }
};

void buildTestbed(engine::World& world, Vec2 referenceSize) {
    engine::World::BuildScope scope(world);
    ensureServiceRoot(world);
    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = referenceSize;
    // Sizes below are written for a height of 720. At 1080 the scale is 1.5, so a button of 330 x
    // 84 becomes 495 x 126.
    const float scale = referenceSize.y / 720;
    widgets::image(canvas, "Background", "backgrounds/lobby", {1600 * scale, 720 * scale});

    auto top = widgets::box(canvas, "TopBar", {0, 0});
    widgets::spanWidth(top, Align::Top, 84 * scale);
    auto game = widgets::box(top, "GameTop", {0, 0});
    game->stretch();
    auto counter = widgets::coinWell(game, "Coins", Vec2{320, 56} * scale, 0);
    widgets::place(counter, Align::Left, {40 * scale, 0});
    counter.coin->node()->setName("Image");
    auto waves = widgets::box(counter.coin->node(), "WaveParent", {0, 0});
    // The box is created under the coin and then moved beside it, so the coin's own position has
    // to be copied on the next line to keep the two together.
    waves->setParent(counter.node);
    waves->setAnchoredPosition(counter.coin->node()->anchoredPosition());

    auto driver = canvas->add<TestbedDriver>();
    driver->counter = counter;
    // raiseLevel hangs its views here, so this has to be set before a button can be pressed.
    driver->canvas = canvas;

    auto buttons = widgets::box(canvas, "Buttons", Vec2{1100, 300} * scale);
    struct Entry {
        const char* name;
        const char* caption;
        widgets::Tone tone;
        // A member pointer lets one loop bind every row of the table to the same driver.
        void (TestbedDriver::*action)();
    };
    const Entry entries[] = {
        {"ClassicLevelUp", "CLASSIC LEVEL UP", widgets::Tone::Red, &TestbedDriver::classic},
        {"ThreeReelLevelUp", "3-REEL LEVEL UP", widgets::Tone::Purple, &TestbedDriver::threeReel},
        {"RouletteLevelUp", "ROULETTE LEVEL UP", widgets::Tone::Green, &TestbedDriver::roulette},
        {"BaccaratLevelUp", "BACCARAT LEVEL UP", widgets::Tone::Blue, &TestbedDriver::baccarat},
        {"FreeGift", "FREE GIFT", widgets::Tone::Orange, &TestbedDriver::freeGift},
        {"AddMail", "NEW PRIZE MAIL", widgets::Tone::Gold, &TestbedDriver::addMail},
    };
    for (int i = 0; i < int(std::size(entries)); ++i) {
        auto& e = entries[i];
        auto button = widgets::button(buttons, e.name, e.tone, e.caption, widgets::bind(driver, e.action),
                                      Vec2{330, 84} * scale);
        // Three columns, two rows: entry 0 stands at (-360, 60), entry 4 at (0, -60), both before
        // scaling.
        widgets::place(button, Align::Center,
                       Vec2{float(i % 3 - 1) * 360, float(i / 3 == 0 ? 60 : -60)} * scale);
    }
    auto mail = buildMailButton(canvas);
    // The mail button is built without a size argument, so it is scaled as a whole here, while its
    // distance from the edge is scaled separately.
    mail.button->setLocalScale(scale);
    widgets::place(mail.button, Align::Bottom, {0, 60 * scale});

    driver->reward = placeRewardAnimateLayer(canvas).popup;
    // The classic machine's canvas carries the tournament panel.
    if (referenceSize.y > 720) canvas->add<TournamentSceneMoments>()->tournament = placeTournament(canvas);
}

} // namespace

void registerProgressionTestbed(engine::World& world) {
    // Registering builds nothing; the lambda holds the recipe for the scene, with its reference
    // size.
    world.registerScene(testbedScene, [](engine::World& w) { buildTestbed(w, {1280, 720}); });
    world.registerScene(classicTestbedScene, [](engine::World& w) { buildTestbed(w, {1920, 1080}); });
}

} // namespace progression
