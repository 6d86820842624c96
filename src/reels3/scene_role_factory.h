#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace reels3 {

// The scene nodes that carry a machine's per-scene singletons.
inline constexpr const char* canvasRootName = "Canvas";
inline constexpr const char* winSymbolAnimationRootName = "SlotWinSymbolAnimation";
inline constexpr const char* animationPanelRootName = "Canvas/slotMachineObject/LineContainerAnimationPanel";

// Makes a theme's role class a per-scene singleton. A theme class derives from its role's base
// through this template, instantiated with the theme class itself:
//
//     class HotSevenLineManager : public SceneRoleFactory<HotSevenLineManager, SlotLineManager> { ... };
//
// `Instance()` finds the root node named by `Base::rootName` (once per scene), then takes the T
// component on it, adding one when there is none. The caches are checked handles, so objects of an
// earlier machine scene read as absent and the first use in a new scene finds or makes fresh ones.
// A T whose creation code reads its own `Instance()` gets the component being added.
template <class T, class Base>
class SceneRoleFactory : public Base {
public:
    static engine::Ref<T> Instance() {
        auto& cached = instance();
        if (cached) return cached;
        auto& root = animationRoot();
        if (!root) {
            root = engine::World::current().find(Base::rootName);
            if (!root) {
                engine::Log::write(engine::LogLevel::Debug,
                                   std::string("please create a gameobject named ") + Base::rootName);
                return {};
            }
        }
        auto found = root->template get<T>();
        if (!found) found = root->template add<T>();
        cached = found;
        return found;
    }
    static void setInstance(engine::Ref<T> value) { instance() = value; }

protected:
    void onDestroy() override {
        if (instance().get() == this) {
            instance() = {};
            animationRoot() = {};
        }
        Base::onDestroy();
    }

private:
    static engine::Ref<T>& instance() {
        static engine::Ref<T> cached;
        return cached;
    }
    static engine::Ref<engine::Node>& animationRoot() {
        static engine::Ref<engine::Node> cached;
        return cached;
    }
};

// Which theme class serves one role for each machine scene name. Themes add their class from the
// game's catalogue; a role's selector asks for the scene name, compared exactly (case included).
template <class Base>
class SceneRoleTable {
public:
    using Getter = std::function<engine::Ref<Base>()>;

    template <class T>
    void add(std::string sceneName) {
        getters_[std::move(sceneName)] = [] { return engine::Ref<Base>(T::Instance()); };
    }
    bool has(std::string_view sceneName) const { return getters_.find(sceneName) != getters_.end(); }
    // The scene's theme object, or empty for a scene without one.
    engine::Ref<Base> forScene(std::string_view sceneName) const {
        auto it = getters_.find(sceneName);
        return it == getters_.end() ? engine::Ref<Base>() : it->second();
    }

private:
    std::map<std::string, Getter, std::less<>> getters_;
};

// Which theme component to add to each reel or tile node for a scene name (reel views, line
// preferences, tile views): one component per node, not a singleton.
template <class Base>
class SceneComponentTable {
public:
    using Adder = std::function<engine::Ref<Base>(engine::Node&)>;

    template <class T>
    void add(std::string sceneName) {
        adders_[std::move(sceneName)] = [](engine::Node& node) { return engine::Ref<Base>(node.add<T>()); };
    }
    // Adds the scene's class to the node; empty when the scene has none.
    engine::Ref<Base> addTo(engine::Node& node, std::string_view sceneName) const {
        auto it = adders_.find(sceneName);
        return it == adders_.end() ? engine::Ref<Base>() : it->second(node);
    }

private:
    std::map<std::string, Adder, std::less<>> adders_;
};

// The engine's own default of a role whose theme class is optional: a component added to the root
// node on first use (without looking for one already there), cached until it is destroyed.
template <class T>
engine::Ref<T> sceneDefault(engine::Ref<T>& cached, const char* rootName) {
    if (cached) return cached;
    auto root = engine::World::current().find(rootName);
    if (!root) {
        engine::Log::write(engine::LogLevel::Debug,
                           std::string("please create a gameobject named ") + rootName);
        return {};
    }
    cached = root->template add<T>();
    return cached;
}

} // namespace reels3
