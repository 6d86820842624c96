/*
 * Enters machines and opens and closes pages for the whole game. startGame records the machine
 * type and its bonus handler, then hands the scene name to the loading page's handler, which does
 * the loading. Pages come in two kinds: ShowUI and HideUI switch existing nodes on and off, while
 * createUI and destroyUI make them from templates and remove them with a tween. Both kinds change
 * the time scale through TimeController and raise the same two page events, which is why the
 * tweens run on unscaled time.
 */
#include "frame/ui_switch_manager.h"

#include "classic/bonus/bonus_handler.h"
#include "classic/bonus/bonus_manager.h"
#include "commerce/analytics/flurry_manager.h"
#include "engine/assets/resources.h"
#include "engine/timing/tween_node.h"
#include "engine/ui/graphic.h"
#include "frame/home_page_view_controller.h"
#include "frame/sound/sound_manager.h"
#include "frame/switching/loading_page.h"
#include "frame/time_controller.h"

#include <array>

namespace frame {

namespace {

constexpr int firstThreeReelType = 10;
constexpr int lastThreeReelType = 21;

constexpr std::array<std::string_view, 9> classicBonusHandlers{
    "BonusOcean",     "BonusMagic", "BonusPirateX",  "BonusGems",    "BonusDragon",
    "BonusLuxurious", "BonusFruit", "BonusGreenMan", "BonusSlotNine"};

// The page createUI made that holds the node: its ancestor right below the screen's root.
engine::Ref<engine::Node> pageOf(engine::Ref<engine::Node> node) {
    // Climbs until the parent is a root. For Canvas > Page > Panel > Close it goes from Close to
    // Panel to Page and stops, because Canvas has no parent. A root node returns itself, and an
    // empty reference stays empty.
    auto page = node;
    while (page && page->parent() && page->parent()->parent())
        page = page->parent();
    return page;
}

} // namespace

void UISwitchManager::onAwake() {
    // The sound service hooks the kit's button clicks, so it must run from the first scene on.
    SoundManager::Instance();
}

std::string_view UISwitchManager::sceneForType(int type) {
    return type >= firstThreeReelType && type <= lastThreeReelType ? threeReelScene : classicScene;
}

std::optional<std::string_view> UISwitchManager::bonusHandlerForType(int type) {
    if (type < 1 || type > int(classicBonusHandlers.size())) return std::nullopt;
    // Types count from 1 and the array from 0: type 3 gives index 2, "BonusPirateX", while types 0
    // and 10 were turned away above.
    return classicBonusHandlers[std::size_t(type - 1)];
}

void UISwitchManager::startGame(int type) {
    auto page = findLoadingPage(world());
    auto handler = page ? page->get<loadingHandler>() : engine::Ref<loadingHandler>();
    // The machine choice is stored before any loading starts, since the new scene reads it. It is
    // kept even when there is no loading page and the method returns without loading.
    sceneType = type;
    auto scene = std::string(sceneForType(type));
    classic::BonusManager::getInstance();
    if (auto handlerName = bonusHandlerForType(type)) {
        bonusHandler = std::string(*handlerName);
        classic::BonusHandler::forSceneType(type);
    }

    commerce::FlurryManager::FlurryLog("[PlayerData]OpenSlot_" + std::to_string(type));
    commerce::FlurryManager::FlurryLog("[Game]PlaySlot");

    HomePageViewController::loadType = HomePageViewController::LoadGame::Slot;
    if (!handler) {
        engine::Log::error("this scene has no loading page to enter a machine from");
        return;
    }
    // The handler gets its destination and the ready flag before the page is activated, because an
    // inactive page acts on them once shown. A page already active gets no such moment, so it is
    // told to load directly.
    handler->destinationSceneString = scene;
    handler->destination = loadingHandler::loadType::Slot;
    handler->readyToLoadScene = true;
    if (page->activeSelf()) {
        handler->LoadDestinationScene();
    } else {
        page->setAsLastSibling();
        page->setActive(true);
    }
}

void UISwitchManager::ShowUI(engine::Ref<engine::Node> destinationUI) {
    // The check for an active page also protects the pause: changeTimeScale is a toggle, so a
    // second call for the same page would turn 0 back into 1 and let the game run on.
    if (!destinationUI || destinationUI->activeSelf()) return;
    TimeController::changeTimeScale();
    destinationUI->setActive(true);
    destinationUI->setAsLastSibling();
    OnPageAppear.raise();
}

void UISwitchManager::HideUI(engine::Ref<engine::Node> destinationUI) {
    if (didHideUI) return;
    didHideUI = true;
    TimeController::resumeGame();
    // Raised before the page is deactivated, so listeners still find it active; one that calls
    // HideUI again is stopped by the flag.
    OnPageDisAppear.raise();
    if (destinationUI) destinationUI->setActive(false);
    didHideUI = false;
}

void UISwitchManager::createUI(std::string_view destinationUI) {
    TimeController::changeTimeScale();
    auto canvas = world().find("Canvas");
    if (!canvas) return;
    auto page = engine::resources(world()).instantiate(destinationUI, canvas);
    if (!page) return;
    page->setLocalPosition({0, 0, 0});
    page->setLocalScale(0);
    // The page grows from nothing to full size in 0.2 seconds. On scaled time it would stay at
    // size 0 while the game is paused.
    engine::tween::scale(page, 1.f, pageGrowSeconds).unscaled();
    if (auto image = page->get<engine::Image>()) {
        // The image on the page's own node serves as the dim sheet: it fades from 0 to 0.35 over
        // 1.1 seconds, well after the page has finished growing.
        image->setAlpha(0);
        engine::tween::to(
            image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, pageDimAlpha,
            pageDimSeconds)
            .unscaled();
    }
    OnPageAppear.raise();
}

void UISwitchManager::destroyUI(engine::Ref<engine::Node> button) {
    TimeController::resumeGame();
    auto page = pageOf(button);
    if (!page) return;
    if (auto image = page->get<engine::Image>())
        engine::tween::to(
            image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, 0.f,
            pageGrowSeconds)
            .unscaled();
    // The game resumes at once, but the page lives until the shrink ends, and only then is the
    // event raised and the page destroyed. The manager may be gone by that time, so its reference
    // is tested first.
    engine::tween::scale(page, 0.f, pageGrowSeconds)
        .ease(engine::Ease::InBack)
        .unscaled()
        .onComplete([self = engine::Ref<UISwitchManager>(this), page] {
            if (self) self->OnPageDisAppear.raise();
            engine::destroy(page);
        });
}

void UISwitchManager::toggleUIPage(engine::Ref<engine::Node> destinationUI) {
    // Unlike ShowUI and HideUI, this neither touches the time scale nor raises a page event.
    if (destinationUI) destinationUI->setActive(!destinationUI->activeSelf());
}

void UISwitchManager::ShowSubSelectPanelForGame(std::string_view game) {
    auto canvas = world().find("Canvas");
    auto panel = canvas ? canvas->find("mainUI/SubselectPanel") : engine::Ref<engine::Node>();
    if (!panel) {
        engine::Log::warning("there is no room picker to open for \"{}\"", game);
        return;
    }
    subSelectGame = std::string(game);
    // Shown again, the picker lays out the rooms of the new game.
    panel->setActive(false);
    panel->setActive(true);
}

void UISwitchManager::loadRoulette() {
    if (auto page = findLoadingPage(world())) page->setActive(true);
    world().loadSceneAsync("roulette");
}

// The scene name is taken by value because the routine outlives the call: a view or reference
// could dangle after the wait. Machine type and bonus handler are not set here.
engine::Routine UISwitchManager::delayLoad(float delay, std::string sceneName) {
    co_await engine::waitRealtime(delay);
    commerce::FlurryManager::FlurryLog("[Game]PlaySlot");
    HomePageViewController::loadType = HomePageViewController::LoadGame::Slot;
    world().loadSceneAsync(sceneName);
}

} // namespace frame
