/*
 * Looks up values in an XML table by the scene type that UISwitchManager holds at the moment of
 * the call. The table is parsed when the world's SceneTable system is created, and later calls
 * reuse that document. Lookups go from the root to the "scene" + type row and then to the key's
 * child element; the boolean form reads the same text and interprets it.
 */
#include "frame/slot_scene_info.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/ui_switch_manager.h"

#include <charconv>

namespace frame {
namespace {

// The parsed table belongs to the running world, so each run reads the resources it mounted.
class SceneTable : public engine::System {
public:
    explicit SceneTable(engine::World& world) {
        auto text = engine::resources(world).text("json/sceneInfo");
        if (!text) return;
        // load_buffer parses a copy of the bytes, so the document does not depend on the text
        // resource staying loaded.
        auto parsed = document.load_buffer(text->data(), text->size());
        if (!parsed) engine::Log::error("the scene table is not XML: {}", parsed.description());
    }
    pugi::xml_document document;
};

// Without a switcher the type is 0, so the lookup goes to "scene0".
int currentSceneType() {
    auto switcher = UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

} // namespace

pugi::xml_node SlotSceneInfo::rootElement() {
    return engine::World::current().system<SceneTable>().document.document_element();
}

// On an empty root, child() gives an empty node instead of failing, so an unread table shows up to
// callers as a missing row.
pugi::xml_node SlotSceneInfo::row(int sceneType) {
    return rootElement().child(("scene" + std::to_string(sceneType)).c_str());
}

std::string SlotSceneInfo::getSceneValueForKey(std::string_view key) {
    int sceneType = currentSceneType();
    auto scene = row(sceneType);
    if (!scene) {
        engine::Log::error("the scene table has no row for scene type {}", sceneType);
        return {};
    }
    auto value = scene.child(std::string(key).c_str());
    if (!value) {
        engine::Log::warning("scene{} of the scene table has no \"{}\"", sceneType, key);
        return {};
    }
    return value.text().get();
}

// The whole text must be the number: "1" gives true, while "1x", " 1", "2" and the empty text of a
// missing key give false.
bool SlotSceneInfo::getSceneValueForBoolKey(std::string_view key) {
    auto text = getSceneValueForKey(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value == 1;
}

} // namespace frame
