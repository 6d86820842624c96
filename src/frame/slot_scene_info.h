#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace frame {

// The current machine's row of the scene table.
//
// The table is the built-in XML "json/sceneInfo": one root element whose children "scene1" ..
// "scene21" are the rows, one per scene type; each row's child elements are its keys and their texts
// the values (numbers in decimal, flags 1 for yes). The row is always that of
// `UISwitchManager::sceneType`, so entering another machine selects another row of the same table,
// which is parsed once per run.
class SlotSceneInfo {
public:
    SlotSceneInfo() = delete;

    // The parsed root element (empty when the table could not be read).
    static pugi::xml_node rootElement();
    // The text of the key in the current row. A missing row or key is a fault of the built-in table:
    // it is logged and gives the empty text.
    static std::string getSceneValueForKey(std::string_view key);
    static std::string getSceneName() { return getSceneValueForKey("sceneName"); }
    // True when the value reads as the integer 1.
    static bool getSceneValueForBoolKey(std::string_view key);

    // The row element of a scene type ("scene" + the type).
    static pugi::xml_node row(int sceneType);
};

} // namespace frame
