#pragma once

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/timing/delayed_calls.h"
#include "engine/timing/routine_runner.h"
#include "engine/timing/time.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Node;
class Component;
class World;

// The parts of a step that engine modules hook into (see World::step).
enum class StepPhase { Input, Triggers, Tweens, Commit };

// An engine module that runs in some phases of every step: the pointer system, triggers, tweens,
// preference commits. A world makes each system once, on first use.
class System {
public:
    virtual ~System() = default;
    virtual void step(StepPhase) {}
    // Order among systems in one phase; lower runs first.
    virtual int order() const { return 0; }
    // While any system holds the game (an outside service's full-screen page is up), a step only
    // delivers input, destroys what was marked and commits: no game time passes and no update,
    // delayed call, routine or tween runs, so the first step afterwards has a normal delta.
    virtual bool holdsGame() const { return false; }
    // The named scene is about to be loaded: a system may start getting ready for it in the
    // background (its pictures, say) over the steps until it is built.
    virtual void prepareScene(const std::string& /*scene*/) {}
    // The active scene has just been built and its components woken.
    virtual void sceneBuilt() {}
};

// One loaded scene: its root nodes in order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    const std::string& name() const { return name_; }
    std::vector<Ref<Node>> roots() const;

private:
    friend class World;
    friend class Node;
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

// A scene load in progress; progress runs from 0 to 1 and `done` is set once the new scene is active.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool done = false;
    int framesLeft = 0;
};

using SceneBuilder = std::function<void(World&)>;

// The running game: scenes, clocks, random generator, delayed calls, routines and the step.
//
// A step runs: input, pending starts, trigger contacts, updates, delayed calls, routines, tweens,
// pending starts again, late updates, destruction, commit of preferences.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running now; game code that has no node at hand reaches the game through it.
    static World& current();
    static bool exists();

    const Time& time() const { return time_; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float scale);
    Random& random() { return random_; }

    // ---- scenes ----
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    // Starts loading a scene; it becomes active a few steps later. Leaves the time scale alone.
    // The systems are told to prepare it, if nothing has yet.
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    // Tells the systems that the named scene will be loaded soon (a loading screen knows it long
    // before it loads), so they can get ready for it while the current scene plays.
    void prepareScene(const std::string& name);
    // The load in progress, if any: it builds its scene at the start of the step after the one in
    // which `framesLeft` is 1.
    const SceneLoad* pendingLoad() const { return pendingLoad_.get(); }
    // True while the old scene is being torn down for a load (and during shutdown).
    bool sceneUnloading() const { return unloading_; }
    // Loads a scene at once (tests and the first scene); not from inside a step.
    void loadSceneNow(const std::string& name);

    // A new root node in the active scene.
    Ref<Node> createRoot(std::string name);
    // Moves a root node into the persistent scene, which survives scene loads.
    void dontDestroyOnLoad(Node& node);

    // Finds an active node by name, or by path from a root ("Canvas/Loading"); persistent roots too.
    Ref<Node> find(std::string_view nameOrPath) const;
    Ref<Node> findWithTag(std::string_view tag) const;
    std::vector<Ref<Node>> findAllWithTag(std::string_view tag) const;
    std::vector<Ref<Node>> allRoots() const;
    template <class T>
    Ref<T> findComponent() const;

    // While a build scope is open, creation and enable callbacks wait; when the outermost scope closes
    // they run in creation order. Layouts and templates build inside one.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return buildDepth_ > 0; }

    // ---- stepping ----
    void step();
    // True from the start of a step to its end, scene loads and every phase included.
    bool stepping() const { return stepping_; }
    // True while a scene's builder runs and what it built wakes.
    bool buildingScene() const { return buildingScene_; }
    // Whether a system holds the game now (see System::holdsGame).
    bool held() const;
    // Application pause (to the background) and quit: notices to every component, then teardown.
    void applicationPause(bool paused);
    void shutdown();
    bool isShutDown() const { return shutDown_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    template <class T>
    T& system();

    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineRunner& routines() { return routines_; }

    // Engine internals used by Node and Component.
    void registerComponent(Component& component);
    void awaken(Component& component);
    void queueStart(Component& component);
    void queueDestroy(Object& object, Node* node, Component* component, float delay);

private:
    void runPendingStarts();
    void runUpdates(bool late);
    void runDestruction(bool all);
    void destroyNow(Node& node);
    void destroyNow(Component& component);
    void runSystems(StepPhase phase);
    void heldStep();
    void activateLoadedScene(const std::string& name);
    void teardownScene(Scene& scene);
    void flushBuild();
    static void byCreation(std::vector<Ref<Component>>& queue);

    Time time_;
    Random random_;
    DelayedCalls delayedCalls_;
    RoutineRunner routines_;

    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::shared_ptr<SceneLoad> pendingLoad_;
    bool unloading_ = false;
    bool buildingScene_ = false;

    std::vector<Component*> components_; // creation order; null once destroyed
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> buildQueue_;
    int buildDepth_ = 0;

    struct PendingDestroy {
        std::shared_ptr<bool> alive;
        Node* node;
        Component* component;
        double due;
    };
    std::vector<PendingDestroy> destroyQueue_;

    std::map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    bool shutDown_ = false;
    bool quitRequested_ = false;
    bool stepping_ = false;
    std::uint64_t nextCreationSerial_ = 0;
    World* previous_ = nullptr;
};

template <class T>
T& World::system() {
    auto key = std::type_index(typeid(T));
    auto it = systems_.find(key);
    if (it == systems_.end()) {
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        systems_.emplace(key, std::move(made));
        systemOrder_.push_back(&ref);
        std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                         [](System* a, System* b) { return a->order() < b->order(); });
        return ref;
    }
    return static_cast<T&>(*it->second);
}

} // namespace engine
