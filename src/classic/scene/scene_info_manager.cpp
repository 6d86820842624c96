/*
 * Looks up a machine's row in the scene table and loads what depends on it: symbol tables,
 * pictures, music name and payline settings. FetchSceneInfo leads, reading the table on first use
 * and later opening the machine's downloaded package if there is one. The open package and its
 * name are shared state that must change together.
 */
#include "classic/scene/scene_info_manager.h"

#include "classic/bets/bet_controller.h"
#include "classic/config/symbol_manager.h"
#include "commerce/offers/realisation_controller.h"
#include "engine/assets/package.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "frame/downloads/scene_asset_downloader.h"
#include "reels3/rtp_strategy_controller.h"

#include <charconv>

namespace classic {

namespace {

constexpr const char* sceneTablePath = "json/sceneInfo";

// pugixml gives empty text for a missing row or child, so lookups need no check first.
std::string childText(const pugi::xml_node& row, const char* key) {
    return row.child(key).text().as_string();
}

// from_chars ignores the locale, so "12.5" reads as 12.5 everywhere; text that does not start with
// a number leaves 0.
float parseFloat(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void SceneInfoManager::initRoot() {
    // Set before the load, so an unreadable table is reported once and not parsed again for each
    // scene.
    parsed_ = true;
    auto text = engine::resources(world()).text(sceneTablePath);
    if (!text || !document_.load_string(text->c_str()))
        engine::Log::error("the scene table could not be read");
}

void SceneInfoManager::FetchSceneInfo(std::string_view scene) {
    if (!parsed_) initRoot();
    const auto row = rootElement().child(std::string(scene).c_str());
    if (!row) engine::Log::error("the scene table has no row {}", scene);

    auto& res = engine::resources(world());
    slotID = childText(row, "sceneName");
    iconSprite.clear();
    if (!res.exists("json/" + slotID)) {
        engine::Log::warning("the machine \"{}\" is not part of the game yet", slotID);
        return;
    }
    iconSprite = res.sprites("icons/" + childText(row, "symbols"));

    if (auto strategy = reels3::RTPStrategyController::Instance()) strategy->loadJSON();
    if (auto offers = commerce::RealisationController::Instance()) offers->initRealisationJson();
    // Must come before loadPackage, which sizes the icon list by the number of symbols.
    if (auto symbols = SymbolManager::Instance()) symbols->fetchSymbolDataForScene(slotID);

    bgImg = childText(row, "background");
    reelBgImg = childText(row, "reel");
    musicClip = "sounds/music/" + childText(row, "symbols");
    // Cleared so that a machine without a package does not keep the last one's pictures.
    bgSprite = {};
    reelBGSprite = {};
    loadPackage();

    paylineX = parseFloat(childText(row, "paylineX"));
    PayLineIndicatorImage = childText(row, "indicator");
    if (auto symbols = SymbolManager::Instance(); symbols && symbols->loaded())
        BetController::MaxPayLinesNumbers = static_cast<int>(symbols->tables.paylines.size());
}

// Loaded tables are not enough: they may still be those of the machine fetched before.
bool SceneInfoManager::playable() const {
    auto symbols = SymbolManager::Instance();
    return symbols && symbols->loaded() && symbols->loadedScene == slotID;
}

void SceneInfoManager::loadPackage() {
    auto downloader = frame::SceneAssetDownloader::Instance();
    const bool downloaded = downloader && downloader->assetExist(slotID);
    // A package held for another machine would show its symbols here: close it first.
    if (slotSceneAsset && (!downloaded || slotSceneAssetName != slotID)) releasePackage();
    if (!downloaded) return;

    auto& res = engine::resources(world());
    // A package still open at this point belongs to this machine and is used again.
    if (!slotSceneAsset) {
        slotSceneAsset = res.openPackage(slotID, downloader->assetPath(slotID));
        slotSceneAssetName = slotSceneAsset ? slotID : std::string();
    }
    if (!slotSceneAsset) return;

    auto symbols = SymbolManager::Instance();
    const std::size_t count = symbols ? symbols->tables.Symbols.size() : 0;
    // Replaces the icons taken from the resources; entry i belongs to symbol i.
    iconSprite.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i)
        iconSprite[i] = slotSceneAsset->sprite("icon" + std::to_string(i));
    bgSprite = slotSceneAsset->sprite("bg");
    reelBGSprite = slotSceneAsset->sprite("reel");
}

void SceneInfoManager::releasePackage() {
    // The package is closed by its name, so the name is cleared last.
    engine::resources(world()).closePackage(slotSceneAssetName);
    slotSceneAsset.reset();
    slotSceneAssetName.clear();
}

} // namespace classic
