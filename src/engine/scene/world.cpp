/*
 * Runs the game's world: it owns the active and persistent scenes, the component registry and the
 * queues behind the component lifecycle. New components pass through `awaken`, which holds them
 * back while a build scope is open, and then through a start queue before updates reach them.
 * Destruction is queued as well and carried out late in a step, so update passes can walk the
 * registry by index. `step` ties this together in a fixed order, advancing the clocks first and
 * any pending scene load next.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <algorithm>

namespace engine {
namespace {

// Each `World` saves the value it finds here and puts it back on destruction, so worlds nest like
// a stack.
World* currentWorld = nullptr;
constexpr int sceneLoadSteps = 3;

// Game code without a node at hand reaches its world through current(), so while a world steps,
// pauses or shuts down it is the current one, even with another world alive in the process.
class RunningWorld {
public:
    explicit RunningWorld(World& world) : previous_(currentWorld) { currentWorld = &world; }
    ~RunningWorld() { currentWorld = previous_; }
    RunningWorld(const RunningWorld&) = delete;
    RunningWorld& operator=(const RunningWorld&) = delete;

private:
    // Saved because these scopes nest: `shutdown` opens one and then calls `applicationPause`,
    // which opens another.
    World* previous_;
};

// Clears a flag when the block ends, by a throw too.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<Ref<Node>> Scene::roots() const {
    std::vector<Ref<Node>> out;
    for (auto& r : roots_)
        out.emplace_back(r.get());
    return out;
}

// `time_` is declared before `routines_`, so it already exists when the runner receives it. The
// unnamed scene keeps `active_` non-null, so roots can be created before any scene is loaded.
World::World(std::uint64_t seed) : random_(seed), routines_(time_), active_(std::make_unique<Scene>("")) {
    previous_ = currentWorld;
    currentWorld = this;
}

World::~World() {
    if (!shutDown_) {
        unloading_ = true;
        active_->roots_.clear();
        persistent_.roots_.clear();
    }
    // Systems go while `currentWorld` has not yet been restored, so it is not switched under their
    // destructors.
    systems_.clear();
    currentWorld = previous_;
}

World& World::current() {
    if (!currentWorld) throwEngineError("no world is running");
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

void World::setTimeScale(float scale) {
    // A negative scale becomes 0, which stops scaled time while steps and unscaled time go on.
    time_.timeScale = std::max(0.f, scale);
}

// ---- scenes ----

void World::registerScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

bool World::hasScene(const std::string& name) const {
    return sceneBuilders_.count(name) > 0;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("no scene named \"{}\"", name);
        return nullptr;
    }
    prepareScene(name);
    // A second call before the first load completes replaces it; the earlier handle then stops
    // advancing and its `done` stays false.
    pendingLoad_ = std::make_shared<SceneLoad>(SceneLoad{name, 0.f, false, sceneLoadSteps});
    return pendingLoad_;
}

void World::prepareScene(const std::string& name) {
    // Iterating a copy matters because `system<T>()` appends to `systemOrder_` and re-sorts it,
    // which would invalidate the loop. A system added meanwhile misses this round.
    const auto order = systemOrder_; // a system may add another
    for (auto* s : order)
        s->prepareScene(name);
}

void World::loadSceneNow(const std::string& name) {
    // Tearing down the active scene here could destroy components whose callbacks are still on the
    // call stack.
    if (stepping_) throwEngineError("load scene \"" + name + "\" asynchronously from inside a step");
    if (!hasScene(name)) {
        Log::error("no scene named \"{}\"", name);
        return;
    }
    activateLoadedScene(name);
}

void World::activateLoadedScene(const std::string& name) {
    // The old scene is gone before the new one is installed, and the builder runs after both, so
    // its `createRoot` calls land in the new scene. Persistent roots are untouched.
    teardownScene(*active_);
    active_ = std::make_unique<Scene>(name);
    {
        buildingScene_ = true;
        const ClearOnExit endOfBuild{buildingScene_}; // after the scope's awakes, however it ends
        BuildScope scope(*this);
        // Copied, so a builder that registers its own scene name again does not replace the
        // function being executed.
        auto builder = sceneBuilders_.at(name);
        try {
            builder(*this);
        } catch (const std::exception& e) {
            // A failed builder leaves a partial scene active: the nodes made before the throw stay
            // and wake, and the systems still get `sceneBuilt`.
            Log::error("building scene \"{}\" failed: {}", name, e.what());
        }
    }
    const auto order = systemOrder_;
    for (auto* s : order)
        s->sceneBuilt();
}

void World::teardownScene(Scene& scene) {
    unloading_ = true;
    // Taking the last root afresh each time also catches roots that callbacks add during teardown.
    // After `destroyNow` the pointer is compared but not dereferenced, as the node has usually
    // been freed.
    while (!scene.roots_.empty()) {
        Node* root = scene.roots_.back().get();
        destroyNow(*root);
        // Whatever its callbacks did, the root leaves with its scene.
        if (!scene.roots_.empty() && scene.roots_.back().get() == root) scene.roots_.pop_back();
    }
    unloading_ = false;
}

Ref<Node> World::createRoot(std::string name) {
    auto made = std::make_unique<Node>(*this, std::move(name));
    Node* raw = made.get();
    raw->scene_ = active_.get();
    // Set directly, since a root has no parent whose state it could take.
    raw->activeInHierarchy_ = true;
    active_->roots_.push_back(std::move(made));
    return Ref<Node>(raw);
}

void World::dontDestroyOnLoad(Node& node) {
    // Given a child, this moves the whole tree it belongs to, because ownership between scenes is
    // held at the root.
    Node* root = &node;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == &persistent_) return;
    auto& from = root->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [root](auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase; erasing the slot while it still held the node would
    // delete it.
    auto self = std::move(*it);
    from.erase(it);
    root->scene_ = &persistent_;
    persistent_.roots_.push_back(std::move(self));
}

std::vector<Ref<Node>> World::allRoots() const {
    // Active roots come first, so lookups prefer the active scene to a persistent node of the same
    // name.
    auto out = active_->roots();
    for (auto& r : persistent_.roots())
        out.push_back(r);
    return out;
}

namespace {

// Depth first, a parent before its children. An inactive node ends the search of its whole
// subtree.
Ref<Node> findActiveByName(const Ref<Node>& node, std::string_view name) {
    if (!node->activeInHierarchy()) return {};
    if (node->name() == name) return node;
    for (auto& c : node->children())
        if (auto r = findActiveByName(c, name)) return r;
    return {};
}

void collectTagged(const Ref<Node>& node, std::string_view tag, std::vector<Ref<Node>>& out) {
    if (!node->activeInHierarchy()) return;
    if (node->tag() == tag) out.push_back(node);
    for (auto& c : node->children())
        collectTagged(c, tag, out);
}

} // namespace

Ref<Node> World::find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& root : allRoots())
            if (auto r = findActiveByName(root, nameOrPath)) return r;
        return {};
    }
    auto first = nameOrPath.substr(0, slash);
    for (auto& root : allRoots()) {
        if (root->name() != first || !root->activeInHierarchy()) continue;
        // For "Canvas/Loading", `first` is "Canvas" and the root is asked for "Loading". If that
        // fails, the loop goes on to other roots named "Canvas".
        if (auto r = root->find(nameOrPath.substr(slash + 1)); r && r->activeInHierarchy()) return r;
    }
    return {};
}

Ref<Node> World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? Ref<Node>() : all.front();
}

std::vector<Ref<Node>> World::findAllWithTag(std::string_view tag) const {
    std::vector<Ref<Node>> out;
    for (auto& root : allRoots())
        collectTagged(root, tag, out);
    return out;
}

// ---- build scopes and lifecycle ----

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    // Inner scopes just lower the count; at depth 0 `awaken` runs callbacks again instead of
    // queueing.
    if (--world_.buildDepth_ == 0) world_.flushBuild();
}

void World::flushBuild() {
    // Callbacks may build more; keep going until the queue stays empty.
    while (!buildQueue_.empty()) {
        auto queue = std::move(buildQueue_);
        buildQueue_.clear();
        byCreation(queue);
        // An earlier callback in this batch may have destroyed a component or deactivated its
        // node, so both are checked at its turn.
        for (auto& c : queue)
            if (c && c->node_->activeInHierarchy()) awaken(*c);
    }
}

// Callbacks run in creation order, whatever order the components woke in.
void World::byCreation(std::vector<Ref<Component>>& queue) {
    // Dead handles must go first, as the comparison dereferences both sides.
    std::erase_if(queue, [](const Ref<Component>& c) { return !c; });
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->creationSerial_ < b->creationSerial_;
    });
}

void World::registerComponent(Component& component) {
    component.creationSerial_ = ++nextCreationSerial_;
    // The slot number lets destruction clear the entry without a search; `runDestruction`
    // renumbers it when it compacts the list.
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
}

void World::awaken(Component& c) {
    if (c.destroying_) return;
    if (buildDepth_ > 0) {
        if (!c.buildQueued_) {
            c.buildQueued_ = true;
            buildQueue_.emplace_back(&c);
        }
        return;
    }
    c.buildQueued_ = false;
    // A callback may destroy the component, so this shared flag is held separately and read before
    // `c` is touched again.
    auto alive = c.lifetime();
    if (!c.awoken_) {
        c.awoken_ = true;
        c.guarded("onAwake", [&c] { c.onAwake(); });
        if (!*alive) return;
    }
    // Tested after `onAwake`, which may have disabled the component. Setting `callbacksEnabled_`
    // before the call keeps a nested `awaken` from running `onEnable` twice.
    if (c.enabled_ && !c.callbacksEnabled_ && c.node_->activeInHierarchy() && !c.destroying_) {
        c.callbacksEnabled_ = true;
        c.guarded("onEnable", [&c] { c.onEnable(); });
        if (*alive && !c.started_) queueStart(c);
    }
}

void World::queueStart(Component& c) {
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void World::runPendingStarts() {
    // Moving the queue out means a start queued by an `onStart` waits for the next call of this
    // method.
    auto queue = std::move(pendingStarts_);
    pendingStarts_.clear();
    byCreation(queue);
    std::vector<Ref<Component>> waiting;
    for (auto& ref : queue) {
        if (!ref) continue;
        Component& c = *ref;
        if (c.started_ || c.destroying_) continue;
        if (!c.isActiveAndEnabled()) {
            // `startQueued_` stays true here, so re-enabling the component does not queue it a
            // second time.
            waiting.push_back(ref);
            continue;
        }
        c.started_ = true;
        c.startQueued_ = false;
        c.guarded("onStart", [&c] { c.onStart(); });
    }
    // Components that went inactive before their start keep their place for when they come back.
    pendingStarts_.insert(pendingStarts_.begin(), waiting.begin(), waiting.end());
}

void World::runUpdates(bool late) {
    // The count is fixed up front, so components made during this pass wait for the next one.
    // Indexing survives reallocation when they are registered, and destroyed ones leave a null
    // slot instead of shifting the rest.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !(late ? c->lateUpdates_ : c->updates_)) continue;
        if (!c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
        if (late)
            c->guarded("onLateUpdate", [c] { c->onLateUpdate(); });
        else
            c->guarded("onUpdate", [c] { c->onUpdate(); });
    }
}

void World::queueDestroy(Object& object, Node* node, Component* component, float delay) {
    // Due times use scaled time: a delay of 2 requested at 10 is due at 12, and a negative delay
    // counts as 0. The shared lifetime flag shows later whether the raw pointers may still be
    // used.
    destroyQueue_.push_back(
        {object.lifetime(), node, component, time_.scaledTime + double(std::max(0.f, delay))});
}

void World::runDestruction(bool all) {
    // Destroy callbacks may queue more destruction, which the next pass picks up. The limit of 16
    // ends a chain that keeps feeding itself; the remainder stays queued for the next call.
    for (int pass = 0; pass < 16 && !destroyQueue_.empty(); ++pass) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroyQueue_)
            (all || d.due <= time_.scaledTime + Time::dueTolerance ? due : later).push_back(d);
        if (due.empty()) break;
        destroyQueue_ = std::move(later);
        for (auto& d : due) {
            // The object may have gone earlier in this batch, for example as a child of a
            // destroyed node, or because it was queued twice.
            if (!*d.alive) continue;
            if (d.node)
                destroyNow(*d.node);
            else
                destroyNow(*d.component);
        }
    }
    // Compact the component registry.
    std::size_t out = 0;
    // Moves survivors down in creation order: [A, null, B] becomes [A, B], and B's index goes from
    // 2 to 1.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]) {
            components_[i]->registryIndex_ = out;
            components_[out++] = components_[i];
        }
    components_.resize(out);
}

void World::destroyNow(Component& c) {
    if (c.destroying_) return;
    // Set before the callbacks, so a destroy request made from one of them returns at once instead
    // of freeing the component under it.
    c.destroying_ = true;
    routines_.stopAll(c);
    delayedCalls_.cancel(c);
    if (c.callbacksEnabled_) {
        c.callbacksEnabled_ = false;
        c.guarded("onDisable", [&c] { c.onDisable(); });
    }
    if (c.awoken_) c.guarded("onDestroy", [&c] { c.onDestroy(); });
    // The registry slot is cleared before the erase below, which frees `c`; nothing may use `c`
    // after that.
    components_[c.registryIndex_] = nullptr;
    Node& n = *c.node_;
    auto it =
        std::find_if(n.components_.begin(), n.components_.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != n.components_.end()) n.components_.erase(it);
}

void World::destroyNow(Node& node) {
    if (node.destroying_) return;
    std::vector<Node*> subtree;
    node.collectSubtree(subtree);
    // The whole subtree is marked before any callback runs, so destroying one of its nodes from a
    // callback does nothing and the collected pointers stay valid.
    for (auto* n : subtree)
        n->destroying_ = true;
    std::vector<Component*> comps;
    for (auto* n : subtree)
        for (auto& c : n->components_)
            comps.push_back(c.get());
    // Every collected component is disabled before the first `onDestroy`, so that callback finds
    // its siblings still allocated but already stopped.
    for (auto* c : comps) {
        c->destroying_ = true;
        routines_.stopAll(*c);
        delayedCalls_.cancel(*c);
        if (c->callbacksEnabled_) {
            c->callbacksEnabled_ = false;
            c->guarded("onDisable", [c] { c->onDisable(); });
        }
    }
    for (auto* c : comps)
        if (c->awoken_) c->guarded("onDestroy", [c] { c->onDestroy(); });
    for (auto* c : comps)
        components_[c->registryIndex_] = nullptr;
    for (auto* n : subtree)
        n->activeInHierarchy_ = false;
    // The node's owner is its parent or, for a root, its scene; erasing it there frees the
    // subtree.
    auto& from = node.parent_ ? node.parent_->children_ : node.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&node](auto& p) { return p.get() == &node; });
    if (it != from.end()) from.erase(it);
}

// ---- stepping ----

void World::runSystems(StepPhase phase) {
    const auto order = systemOrder_; // in order since they were added; a system may add another
    for (auto* s : order) {
        try {
            s->step(phase);
        } catch (const std::exception& e) {
            // One system's exception is logged and the remaining systems still run their phase.
            Log::error("engine system failed: {}", e.what());
        }
    }
}

void World::step() {
    if (shutDown_) return;
    stepping_ = true;
    const RunningWorld running(*this);
    const ClearOnExit endOfStep{stepping_};
    if (held()) {
        heldStep();
        return;
    }
    time_.frameCount += 1;
    // Each step advances by a fixed amount, not by measured time; with a time scale of 0.5, scaled
    // time gains half of it.
    time_.unscaledDeltaTime = float(Time::stepSeconds);
    time_.deltaTime = float(Time::stepSeconds * time_.timeScale);
    time_.unscaledTime += Time::stepSeconds;
    time_.scaledTime += Time::stepSeconds * double(time_.timeScale);

    if (pendingLoad_) {
        auto load = pendingLoad_;
        // With 3 steps to go, the first step leaves 2 and reports 0.3, the second leaves 1 and
        // reports 0.6, and the third builds the scene.
        if (--load->framesLeft > 0) {
            load->progress = 0.9f * float(sceneLoadSteps - load->framesLeft) / float(sceneLoadSteps);
        } else {
            // Cleared before activation, so a load requested while the new scene builds or wakes
            // is kept.
            pendingLoad_.reset();
            load->progress = 0.9f;
            activateLoadedScene(load->sceneName);
            load->progress = 1.f;
            load->done = true;
        }
    }

    runSystems(StepPhase::Input);
    runPendingStarts();
    runSystems(StepPhase::Triggers);
    runUpdates(false);
    delayedCalls_.run(time_.scaledTime);
    routines_.resumeDue();
    runSystems(StepPhase::Tweens);
    // A component created and enabled during updates starts here, gets its late update in this
    // same step and its first `onUpdate` in the next.
    runPendingStarts();
    runUpdates(true);
    runDestruction(false);
    runSystems(StepPhase::Commit);
}

bool World::held() const {
    return std::any_of(systemOrder_.begin(), systemOrder_.end(), [](System* s) { return s->holdsGame(); });
}

void World::heldStep() {
    // Neither the frame count nor a pending scene load advances while the game is held.
    time_.unscaledDeltaTime = 0;
    time_.deltaTime = 0;
    runSystems(StepPhase::Input);
    runDestruction(false);
    runSystems(StepPhase::Commit);
}

void World::applicationPause(bool paused) {
    const RunningWorld running(*this);
    // The size is read again each time round, so awoken components added by a callback are
    // notified too.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_)
            c->guarded("onApplicationPause", [c, paused] { c->onApplicationPause(paused); });
}

void World::shutdown() {
    if (shutDown_) return;
    const RunningWorld running(*this);
    applicationPause(true);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_)
            c->guarded("onApplicationQuit", [c] { c->onApplicationQuit(); });
    teardownScene(*active_);
    teardownScene(persistent_);
    // Delays are ignored here, so destruction scheduled for later happens now, before the final
    // commit.
    runDestruction(true);
    runSystems(StepPhase::Commit);
    // Set last: further calls to `step` and `shutdown` then return at once, and the destructor
    // skips clearing the roots.
    shutDown_ = true;
}

} // namespace engine
