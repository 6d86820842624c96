/*
 * Lays out the splash screen in code and places the service root beside it. registerStartup only
 * stores builder functions under names; loading the scene then runs buildLoadingScene, which makes
 * the canvas, adds the start-up script and passes it to the helpers that need it. Those helpers
 * hand the picture's node and the progress bar back through the script's fields, and the script
 * later scales the one and fills the other.
 */
#include "frame/startup/loading_scene.h"

#include "commerce/ads/admob_controller.h"
#include "commerce/offers/slot_action_reward_video.h"
#include "commerce/outside_bridges.h"
#include "commerce/sale/promotion_controller.h"
#include "commerce/sale/sale_view.h"
#include "commerce/store/in_apps_integration.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/canvas.h"
#include "frame/application_controller.h"
#include "frame/downloads/download_progress.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "frame/mono_single.h"
#include "frame/mono_singletion.h"
#include "frame/startup/game_loading_script.h"
#include "frame/startup/loading_page_language_manager.h"
#include "frame/startup/quit_dialog.h"
#include "frame/ui_switch_manager.h"
#include "toolkit/widgets/bar.h"
#include "toolkit/widgets/display_text.h"
#include "toolkit/widgets/pictures.h"
#include "toolkit/widgets/place.h"
#include "toolkit/widgets/sparkle.h"

namespace frame {

using engine::Ref;
using engine::Vec2;
using namespace widgets;

namespace {

// The lobby's background at 1.2 times its size, so that it covers a 4:3 screen's height too; its
// proportions stay those of the art, which `SetImageSize` widens for screens wider still.
constexpr Vec2 splashSize{1920, 864};
constexpr Vec2 logoSize{900, 130};
constexpr Vec2 barSize{560, 34};

void buildSplash(Ref<engine::Node> canvas, GameLoadingScript& script) {
    auto splash = widgets::image(canvas, "Splash", "backgrounds/lobby", splashSize);
    splash->raycastTarget = false;
    // SetImageSize compares this node's proportions with the screen's: 1920 / 864 is about 2.22,
    // so a screen of 2.4 scales the picture by 1.08, and a narrower one than 2.22 leaves it as it
    // is. Changing splashSize moves that limit.
    script.ImageRT = splash->node();

    auto rays = glow(canvas, "Rays", {1100, 1100}, {1, 0.8f, 0.45f, 0.22f});
    rays->sprite = engine::resources(canvas->world()).sprite("fx/rays");
    rays->node()->setAnchoredPosition({0, 60});
    // 360 degrees in 90 s is 4 degrees a second. The turn ends at the angle it began with and
    // keeps an even pace, so the endless loops join without a visible jump.
    engine::tween::rotate(rays->node(), {0, 0, 360}, 90.f, engine::RotateMode::FastBeyond360)
        .ease(engine::Ease::Linear)
        .loops(-1);
}

void buildLogo(Ref<engine::Node> canvas) {
    // Of the box's 330 units of height the title takes 130 at the bottom, which leaves 200 above
    // it for the coins.
    auto logo = box(canvas, "Logo", {logoSize.x, 330});
    logo->setAnchoredPosition({0, 70});
    glow(logo, "Glow", {1000, 420}, {1, 0.78f, 0.3f, 0.55f});

    auto coins = coinStack(logo, "Coins", 170);
    place(coins->node(), Align::Top, {0, 10});
    engine::tween::scale(coins->node(), 1.06f, 0.9f).ease(engine::Ease::InOutSine).yoyoForever();

    auto title = displayText(logo, "Title", "Merovanta Slots", logoSize, goldText(104));
    place(title->node(), Align::Bottom, {0, 0});
    title->font = "fonts/AlfaSlabOne";

    place(sparkle(logo, "SparkleLeft", 56)->node(), Align::BottomLeft, {40, 96});
    place(sparkle(logo, "SparkleRight", 44)->node(), Align::BottomRight, {-50, 20});
    place(sparkle(logo, "SparkleTop", 36)->node(), Align::Top, {150, -30});
}

void buildProgress(Ref<engine::Node> canvas, GameLoadingScript& script) {
    auto parts = widgets::bar(canvas, "Progress", barSize, Tone::Gold, {.showPercent = true});
    place(parts, Align::Bottom, {0, 90});
    // The script fills this bar to 0.9 over its wait and adds the last 0.1 from the lobby's load:
    // 2.5 s into a 5 s wait it stands at 0.45.
    script.progressBar = parts.bar;
}

} // namespace

void buildServiceRoot(engine::World& world) {
    // The root is recognised by its name alone, so a second call adds nothing, whatever components
    // the root it finds carries.
    for (auto& root : world.persistentScene().roots())
        if (root->name() == serviceRootName) return;
    auto root = world.createRoot(serviceRootName);
    root->add<MonoSingle>();
    // This is a template name, not a node: registerStartup registers buildQuitDialog under the
    // same constant, and the two must stay equal.
    root->add<ApplicationController>()->MessageView = quitDialogTemplate;
    root->add<UISwitchManager>();
    root->add<SceneAssetDownloader>();
    root->add<commerce::AdmobController>();
    root->add<commerce::InAppsIntegration>();
    root->add<commerce::PromotionController>()->promotionView = commerce::saleViewTemplate;
    root->add<commerce::ChartboostADEventController>();
    commerce::placeOutsideBridges(*root);
}

void buildLoadingScene(engine::World& world) {
    engine::World::BuildScope scope(world);
    auto canvas = world.createRoot("Canvas");
    canvas->add<engine::Canvas>()->referenceSize = {1280, 720};
    canvas->add<LoadingPageLanguageManager>();
    auto script = canvas->add<GameLoadingScript>();
    buildSplash(canvas, *script);
    buildLogo(canvas);
    buildProgress(canvas, *script);
    buildServiceRoot(world);
}

void registerStartup(engine::World& world) {
    world.registerScene(loadingSceneName, buildLoadingScene);
    auto& resources = engine::resources(world);
    resources.registerTemplate(quitDialogTemplate, buildQuitDialog);
    resources.registerTemplate(downloadProgressTemplate, buildDownloadProgress);
}

} // namespace frame
