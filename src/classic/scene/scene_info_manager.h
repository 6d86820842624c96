#pragma once

#include "engine/assets/package.h"
#include "engine/ui/graphic.h"
#include "frame/mono_singletion.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace classic {

// What the classic scene shows for the machine being entered, read once per entry from the machine's
// row of the scene table: its scene name, the symbol sprites, the background and reel art, and the
// side decoration's values. A service on the root node; every classic scene start refreshes it for
// the new machine, and every part of the scene reads the values prepared here.
//
// A machine whose art is downloaded as a package takes its symbols ("icon0", "icon1", ..), background
// ("bg") and reel art ("reel") from it. Only the package of the machine being played is kept open:
// entering another machine closes it, so no machine ever shows another's symbols.
class SceneInfoManager : public frame::MonoSingletion<SceneInfoManager> {
public:
    // The machine's scene name; keys its configuration, its package and its jackpot.
    std::string slotID;
    // The symbol names of the blurred and sharp symbol sprites; created empty and filled by no one
    // here (the scene's `Setting` builds its lists from them).
    std::vector<std::string> iconList;
    std::vector<std::string> blurIconList;
    // The open package of the machine being played, or none.
    std::shared_ptr<engine::Package> slotSceneAsset;
    // The scene name the open package belongs to.
    std::string slotSceneAssetName;
    engine::SpritePtr bgSprite;
    engine::SpritePtr reelBGSprite;
    // Resource path of the built-in background and name of the built-in reel art.
    std::string bgImg;
    std::string reelBgImg;
    // The machine's music loop, named by its art folder.
    std::string musicClip;
    // Not filled by the set-up; the settlement compares the wild's name.
    std::string bonusIcon;
    std::string wildIcon;
    std::string PayLineIndicatorImage;
    float paylineX = 0;
    // The symbol sprites by symbol id.
    std::vector<engine::SpritePtr> iconSprite;

    static engine::Ref<SceneInfoManager> getInstance() { return Instance(); }

    // Parses the built-in scene table "json/sceneInfo" into `rootElement`.
    void initRoot();
    pugi::xml_node rootElement() const { return document_.document_element(); }

    // Loads the row named `scene` ("scene2") and everything that depends on it: the strategies, the
    // machine's configuration, its package when downloaded, and the bet selector's line maximum.
    // A machine whose built-in configuration is not part of the game yet loads nothing more than its
    // name, and `playable()` is false.
    void FetchSceneInfo(std::string_view scene);
    // The configuration of `slotID` is loaded, so the machine can be played.
    bool playable() const;

    // The row name of a scene type: "scene" followed by its digits.
    static std::string rowName(int sceneType) { return "scene" + std::to_string(sceneType); }

private:
    void loadPackage();
    void releasePackage();

    pugi::xml_document document_;
    bool parsed_ = false;
};

} // namespace classic
