/*
 * Runs the game inside the test process and plays it step by step through input events. A Driver
 * holds at most one running host: start() creates it, steps() advances it and drops it once the
 * game asks to quit, so code that goes on after a step has to look at host_ again. Names from a
 * script are matched against the drawn nodes, topmost first, and become pointer events at screen
 * points. While no game runs, the preferences are reached through a locked store, which start()
 * closes first. Trouble is reported by throwing Failure.
 */
#include "support/playtest.h"

#include "app/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gizmos.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <random>
#include <sstream>

namespace playtest {

namespace fs = std::filesystem;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

// How long `launch` waits for the first screen before it gives up.
constexpr double launchLimitSeconds = 60;
// The screen counts as settled once nothing a script can see has changed for this many steps.
constexpr int settledSteps = 15;
// Comparing screens walks the whole tree, so it happens every third step; 15 settled steps mean
// five equal comparisons in a row.
constexpr int settleProbeSteps = 3;
// A drag moves the pointer over this many steps, so drag handlers see a path, not a jump.
constexpr int dragSteps = 12;
// Compared with a node's whole own name, so "CloseButton" is not a plain way out.
const char* const plainWayOutNames[] = {"Close", "Back", "Confirm", "Collect", "Cancel"};

// The one offscreen context of the process and its renderer. It is never torn down: textures of
// drivers made later live in it, and closing a GL driver at exit gains nothing.
struct GlContext {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<engine::render::Renderer> renderer;
};

// The first call builds the context and later ones share it. If building throws, the static stays
// unset and the next call tries again.
GlContext& gl() {
    static GlContext* context = [] {
        // The last argument 0 keeps a value the environment already has, so a run can choose other
        // drivers from outside. These settings have to be in place before the window opens, as the
        // libraries read them while starting.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Software GL draws on the calling thread and keeps no shader cache on disk: its worker
        // and cache threads would outlive every test, and the leak checker must stop each at exit.
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        auto made = new GlContext;
        std::string error;
        platform::WindowOptions hidden;
        // The window can stay tiny because pictures are drawn into a render target of the game's
        // own screen size.
        hidden.width = hidden.height = 64;
        hidden.vsync = false;
        hidden.hidden = true;
        made->window = platform::Window::open(hidden, error);
        if (!made->window) throw Failure("no offscreen OpenGL ES 3 context: " + error);
        // The renderer needs a current GL context, so it comes after the window.
        made->renderer = engine::render::Renderer::create();
        if (!made->renderer) throw Failure("the renderer cannot run on this OpenGL ES context");
        return made;
    }();
    return *context;
}

// The node that would take a press landing on `from`: the nearest one, itself or above, with an
// active handler for clicks, presses or drags.
Ref<Node> inputHandler(Ref<Node> from) {
    // A node whose handlers are all disabled is passed over and its parent is tried, up to the
    // root; an empty result means nobody would react.
    for (auto n = from; n; n = n->parent())
        for (auto& c : n->getAll<engine::Component>()) {
            auto* p = c.get();
            if (p && p->isActiveAndEnabled() &&
                (dynamic_cast<engine::PointerClickHandler*>(p) ||
                 dynamic_cast<engine::PointerDownHandler*>(p) || dynamic_cast<engine::DragHandler*>(p)))
                return n;
        }
    return {};
}

// A root canvas does not count here, since drawOrder() lists the roots itself, and a nested canvas
// without its own sorting is drawn along with its parent.
bool startsOwnLayer(const Node& node) {
    auto canvas = node.get<engine::Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting && node.parent();
}

// Active nodes under root canvases in the order they are drawn: canvases by sorting order (ties in
// tree order), and inside one canvas later siblings over earlier ones, as the UI system draws them.
std::vector<Ref<Node>> drawOrder(engine::World& world) {
    // The sequence number records the tree order and breaks ties: layers with orders 0, 5, 0 found
    // in that sequence are drawn as first, third, second.
    struct Layer {
        int order;
        int sequence;
        Ref<Node> node;
    };
    std::vector<Layer> layers;
    int sequence = 0;
    // Goes on below a nested layer too, since a canvas inside it may sort on its own. Inactive
    // branches are left out whole.
    auto findLayers = [&](auto& self, Node& n) -> void {
        for (auto& child : n.children()) {
            if (!child->activeInHierarchy()) continue;
            if (startsOwnLayer(*child))
                layers.push_back({child->get<engine::Canvas>()->sortingOrder, sequence++, child});
            self(self, *child);
        }
    };
    for (auto& root : world.allRoots()) {
        if (!root->activeInHierarchy()) continue;
        auto canvas = root->get<engine::Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        layers.push_back({canvas->sortingOrder, sequence++, root});
        findLayers(findLayers, *root);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::vector<Ref<Node>> out;
    // Stops at a nested canvas that has its own layer, otherwise its nodes would be listed twice
    // and in the wrong place. The flag lets a layer's own root through that test.
    auto walk = [&](auto& self, Node& n, bool layerRoot) -> void {
        if (!n.activeInHierarchy() || (!layerRoot && startsOwnLayer(n))) return;
        out.emplace_back(&n);
        for (auto& child : n.children())
            self(self, *child, false);
    };
    for (auto& layer : layers)
        if (layer.node) walk(walk, *layer.node, true);
    return out;
}

// A node under a fully transparent group is still in the draw order, so the searches for visible
// things ask this separately.
bool faded(const Node& node) {
    return engine::groupStateOf(node).alpha <= 0;
}

std::string typeName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "engine::Text" becomes "Text".
    if (auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

// Keeps each node of tree() on a single line even when its text has several.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string pointText(Vec2 p) {
    return fmt::format("({:.0f}, {:.0f})", p.x, p.y);
}

} // namespace

// One set of hooks for all drivers of the process, so whatever a test installs stays for the tests
// after it.
Hooks& hooks() {
    static Hooks instance;
    return instance;
}

// The preferences store of the data folder while the game is not running, with the folder's lock.
struct Driver::Store {
    // Declared before the preferences so that it is destroyed after them: the folder stays locked
    // until the store is closed.
    platform::DataFolderLock lock;
    platform::Preferences preferences;
};

Driver::Driver(Options options) : options_(std::move(options)) {
    // Asked for first, so a machine without a usable context fails before a temporary folder is
    // made.
    gl();
    engine::Log::resetErrors();
    if (!options_.now) options_.now = platform::SystemClock().now();
    if (options_.dataFolder.empty()) {
        // mkdtemp writes the real name over the X's in place, so afterwards the pattern is the
        // folder's path. Only a folder made here is marked as owned and deleted later.
        std::string pattern = (fs::temp_directory_path() / "playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary data folder in " + pattern);
        dataFolder_ = pattern;
        ownsDataFolder_ = true;
    } else {
        dataFolder_ = options_.dataFolder;
    }
}

Driver::~Driver() {
    // The host and the store both use the data folder, so they go before it is removed. The
    // removal takes an error code because a destructor must not throw.
    if (host_) {
        host_->shutdown();
        host_.reset();
    }
    store_.reset();
    target_.reset();
    if (ownsDataFolder_) {
        std::error_code ec;
        fs::remove_all(dataFolder_, ec);
    }
}

// ---- the game ----

void Driver::launch() {
    start();
    const int limit = int(launchLimitSeconds * engine::Time::stepsPerSecond);
    for (int step = 0;; ++step) {
        // The hook decides when there is one; otherwise the first screen is up once the active
        // scene has the expected name. This is asked before the first step, so a game that is
        // ready at once is not advanced here.
        bool up = hooks().launched ? hooks().launched(*this)
                                   : sceneName() == (options_.firstScene.empty() ? app::firstScene()
                                                                                 : options_.firstScene);
        if (up) break;
        if (step >= limit)
            throw Failure(fmt::format("the first screen did not show within {} s (the scene is {})",
                                      launchLimitSeconds, sceneName()));
        steps(1);
        // Checked before the loop comes round, where asking for the scene name needs a running
        // host.
        if (!host_) throw Failure("the game quit while it was starting");
    }
    settleScreen();
}

void Driver::start() {
    if (host_) throw Failure("the game is already running");
    // The store holds the folder's lock and must let go before the host opens the same folder.
    closeStore();
    app::HostOptions ho;
    ho.dataFolder = dataFolder_;
    ho.resourceFolder = options_.resourceFolder;
    ho.serverTree = options_.serverTree;
    // Time skipped while no game ran is added to the start time: skip(3600) before a launch starts
    // the game one hour later. It is then cleared so that the next launch does not add it again.
    ho.now = options_.now->plusTicks(std::int64_t(pendingSkip_ * double(platform::DateTime::ticksPerSecond)));
    pendingSkip_ = 0;
    ho.seed = options_.seed;
    ho.language = options_.language;
    ho.settingOverrides = options_.settingOverrides;
    ho.screenSize = options_.screenSize;
    ho.firstScene = options_.firstScene;
    auto created = app::GameHost::create(ho);
    if (!created) throw Failure(created.error());
    host_ = std::move(created).value();
    // The watcher is attached to the finished host, so commits made while the host was being
    // created do not reach it.
    if (options_.commitWatcher) host_->services().preferences.watchCommits(options_.commitWatcher);
    // A new host has its own list of missing resources, which check() reads from the beginning.
    missesSeen_ = 0;
}

void Driver::quit() {
    if (!host_) throw Failure("the game is not running");
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Quit;
    host_->handle(e);
    // Does not wait for a further step: the host is shut down as soon as it has handled the event.
    finishQuit();
}

void Driver::finishQuit() {
    // The next launch goes on from where this run's wall clock stopped, never back in time.
    options_.now = host_->services().clock->now();
    host_->shutdown();
    host_.reset();
    target_.reset();
}

app::GameHost& Driver::host() {
    if (!host_) throw Failure("the game is not running (launch it first)");
    return *host_;
}

engine::World& Driver::world() {
    return host().world();
}

engine::UiSystem& Driver::ui() {
    return engine::ui(world());
}

// ---- time ----

void Driver::steps(int count) {
    // Quitting ends the loop quietly, with fewer steps than asked for. The afterStep callback may
    // itself quit the game, which is why host_ is tested again behind it.
    for (int i = 0; i < count && host_; ++i) {
        host_->step();
        if (afterStep) afterStep();
        if (host_ && host_->quitRequested()) finishQuit();
    }
}

void Driver::wait(double seconds) {
    // Written as a negation so that NaN is refused as well as a negative number.
    if (!(seconds >= 0)) throw Failure("a wait cannot be negative");
    // Called only for its exception: without a game, steps() would do nothing and the wait would
    // seem to have worked.
    host();
    steps(int(std::lround(seconds * engine::Time::stepsPerSecond)));
}

void Driver::skip(double seconds) {
    if (!(seconds >= 0)) throw Failure("the clock cannot be skipped backwards");
    // Moves the wall clock without running a single step. With no game running, the time is kept
    // for start().
    if (host_)
        host_->skipWallClock(seconds);
    else
        pendingSkip_ += seconds;
}

// What is on screen, not what it says: a jackpot that counts up every step leaves it alone, while a
// popup that comes or goes, or a control that gets covered, changes it.
std::string Driver::screenSignature() {
    std::string signature;
    // Takes the path of each text and leaves out its words.
    for (auto& t : texts())
        signature += t.path + '\n';
    for (auto& b : buttons())
        signature += b->path() + '\n';
    return signature;
}

void Driver::settleScreen(double limitSeconds) {
    host();
    // Reaching the limit is no error: the function just returns, and the screen may still be
    // changing. A change seen at any comparison sets the count back to 0.
    const int limit = int(std::lround(limitSeconds * engine::Time::stepsPerSecond));
    std::string last = screenSignature();
    int stable = 0;
    for (int done = 0; done < limit && stable < settledSteps && host_; done += settleProbeSteps) {
        steps(settleProbeSteps);
        // The steps may have quit the game, and taking a signature needs a running one.
        if (!host_) break;
        std::string now = screenSignature();
        stable = now == last ? stable + settleProbeSteps : 0;
        last = std::move(now);
    }
}

// ---- finding ----

bool Driver::pathEndsWith(std::string_view path, std::string_view name) {
    // Matches whole path parts only: "Close" fits "Panel/Close" but not "Panel/BigClose", and
    // "Panel/Close" can be given to tell two apart. An empty name matches nothing.
    if (name.empty() || path.size() < name.size() || !path.ends_with(name)) return false;
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

Ref<Node> Driver::findOrNone(std::string_view name) {
    // Searched from the back of the draw order, so among several matches the one drawn on top
    // wins.
    auto order = drawOrder(world());
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (pathEndsWith((*it)->path(), name) && !faded(**it)) return *it;
    return {};
}

Ref<Node> Driver::find(std::string_view name) {
    auto node = findOrNone(name);
    if (!node) throw Failure(fmt::format("no visible node's path ends with \"{}\"", name));
    return node;
}

// Uses the middle of the rectangle, which need not be where the node's pivot lies.
Vec2 Driver::centreOnScreen(const Node& node) const {
    return engine::localToScreen(node, node.rect().center());
}

void Driver::requireOnScreen(const Node& node, Vec2 point) const {
    Vec2 size = host_->screenSize();
    if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y)
        throw Failure(fmt::format("{} is off screen: its centre is at {} on a screen of {:.0f}x{:.0f}",
                                  node.path(), pointText(point), size.x, size.y));
}

// Finds the node and proves that a press at its centre would reach it, so a script cannot press
// what a player could not. The point is handed back for the events that follow.
Ref<Node> Driver::pressTarget(std::string_view name, Vec2& point) {
    auto node = find(name);
    point = centreOnScreen(*node);
    requireOnScreen(*node, point);
    auto hit = ui().hitTest(point);
    if (!hit)
        throw Failure(
            fmt::format("nothing takes a press at the centre of {} {}", node->path(), pointText(point)));
    // A hit on a child counts, as when a button's label lies over the button.
    if (hit == node || hit->isChildOf(*node)) return node;
    // A hit outside the node is still fine if both lead up to the same handler, as with a label
    // and a picture side by side in one button. The handler has to exist, or two nodes without one
    // would count as equal.
    auto handler = inputHandler(hit);
    if (handler && handler == inputHandler(node)) return node;
    throw Failure(
        fmt::format("{} is covered at its centre {} by {}", node->path(), pointText(point), hit->path()));
}

// ---- input ----

namespace {

// Carries the point both in pixels and as a share of the screen: x = 160 on a width of 640 gives
// 0.25. The pointer number is always 0, a single finger.
engine::InputEvent pointerEvent(engine::InputEvent::Type type, Vec2 point, Vec2 screen, bool pressed) {
    engine::InputEvent e;
    e.type = type;
    e.pointer = 0;
    e.pressed = pressed;
    e.position = point;
    e.normalized = {point.x / screen.x, point.y / screen.y};
    return e;
}

} // namespace

void Driver::pointerDown(Vec2 point) {
    host().handle(pointerEvent(engine::InputEvent::Type::PointerDown, point, host().screenSize(), true));
}

void Driver::pointerMove(Vec2 point) {
    host().handle(pointerEvent(engine::InputEvent::Type::PointerMove, point, host().screenSize(), true));
}

void Driver::pointerUp(Vec2 point) {
    host().handle(pointerEvent(engine::InputEvent::Type::PointerUp, point, host().screenSize(), false));
}

void Driver::tap(std::string_view name) {
    Vec2 point;
    pressTarget(name, point);
    pointerDown(point);
    // The press gets a step of its own, so the game sees it held before it is released. That step
    // can already quit the game.
    steps(1);
    if (!host_) return;
    pointerUp(point);
    steps(1);
}

void Driver::hold(std::string_view name, double seconds) {
    if (!(seconds >= 0)) throw Failure("a hold cannot last a negative time");
    Vec2 point;
    pressTarget(name, point);
    pointerDown(point);
    // At least one step, so holding for 0 seconds is the same as a tap.
    steps(std::max(1, int(std::lround(seconds * engine::Time::stepsPerSecond))));
    if (!host_) return;
    pointerUp(point);
    steps(1);
}

void Driver::drag(std::string_view from, std::string_view to, Vec2 offset) {
    Vec2 start;
    pressTarget(from, start);
    // The target only has to be visible with its end point on screen; unlike the start, it may be
    // covered.
    auto target = find(to);
    const Node* root = target.get();
    // The offset is in canvas units, so the scale comes from the canvas at the root: an offset of
    // 10 at scale 2 moves the end by 20 pixels. Without a canvas it is taken as pixels.
    while (root->parent())
        root = root->parent().get();
    auto canvas = root->get<engine::Canvas>();
    Vec2 end = centreOnScreen(*target) + offset * (canvas ? canvas->scaleFactor() : 1.f);
    requireOnScreen(*target, end);
    pointerDown(start);
    steps(1);
    // Counts from 1 to the full number, so the last move arrives at the end point before the
    // release.
    for (int i = 1; i <= dragSteps && host_; ++i) {
        pointerMove(start + (end - start) * (float(i) / float(dragSteps)));
        steps(1);
    }
    if (!host_) return;
    pointerUp(end);
    steps(1);
}

void Driver::back() {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Back;
    host().handle(e);
    steps(1);
}

// ---- looking ----

std::string Driver::sceneName() {
    return world().activeScene().name();
}

std::vector<Driver::ShownText> Driver::texts() {
    std::vector<ShownText> out;
    Vec2 screen = host().screenSize();
    for (auto& node : drawOrder(world())) {
        if (faded(*node)) continue;
        for (auto& text : node->getAll<engine::Text>()) {
            // Leaves out texts a player could not see: switched off, empty or transparent, and
            // below, those centred off screen.
            if (!text->enabled() || text->text().empty() || text->alpha() <= 0) continue;
            Vec2 c = centreOnScreen(*node);
            if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) continue;
            out.push_back({node->path(), text->text()});
        }
    }
    return out;
}

std::vector<Ref<Node>> Driver::buttons() {
    return ui().tappableNodes();
}

// Prints the whole tree, hidden parts included, unlike the searches above. A node is marked
// inactive only for its own switch, so children of an inactive node carry no mark of their own.
std::string Driver::tree() {
    std::ostringstream out;
    auto print = [&](auto& self, const Node& n, int depth) -> void {
        out << std::string(std::size_t(depth) * 2, ' ') << n.name();
        std::vector<std::string> parts;
        for (auto& c : n.getAll<engine::Component>()) {
            std::string part = typeName(*c);
            if (auto* t = dynamic_cast<const engine::Text*>(c.get()))
                part += " \"" + escaped(t->text()) + '"';
            if (!c->enabled()) part += " (off)";
            parts.push_back(part);
        }
        if (!parts.empty()) out << " [" << fmt::format("{}", fmt::join(parts, ", ")) << ']';
        if (!n.activeSelf()) out << " (inactive)";
        out << '\n';
        for (auto& child : n.children())
            self(self, *child, depth + 1);
    };
    for (auto& root : world().allRoots())
        print(print, *root, 0);
    return out.str();
}

engine::render::Image Driver::picture(bool gizmos) {
    auto& context = gl();
    Vec2 size = host().screenSize();
    const int w = int(std::lround(size.x)), h = int(std::lround(size.y));
    // The target is kept between pictures and made again only when the screen size has changed.
    if (!target_ || target_->width() != w || target_->height() != h)
        target_ = std::make_unique<engine::render::RenderTarget>(w, h);
    if (!target_->valid()) throw Failure(fmt::format("cannot make a {}x{} picture", w, h));
    engine::render::DrawList list;
    host().paint(list);
    // Added after the game's own drawing, so the gizmos lie on top of it.
    if (gizmos) engine::paintGizmos(world(), list);
    context.renderer->beginFrame(target_->framebuffer(), w, h, {0, 0, w, h});
    engine::render::CanvasView view{size};
    view.bloom.enabled = host().bloom(view.bloom.threshold, view.bloom.intensity);
    context.renderer->drawCanvas(list, view);
    context.renderer->endFrame();
    auto image = target_->read();
    // The colours read back are multiplied by alpha, while PNG files expect them plain.
    image.unpremultiply();
    return image;
}

void Driver::shot(const fs::path& file, bool gizmos) {
    auto image = picture(gizmos);
    std::error_code ec;
    // An error here is not looked at, because saving the file then fails and reports it.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (!engine::render::savePng(image, file.string())) throw Failure("cannot write " + file.string());
}

// ---- preferences ----

platform::Preferences& Driver::preferences() {
    // A running game's own store is used, so a change is seen by the game and not written behind
    // its back.
    if (host_) return host_->services().preferences;
    if (!store_) {
        if (auto prepared = platform::prepareDataFolder(dataFolder_); !prepared)
            throw Failure(prepared.error());
        // The lock is taken before the preferences are opened, so nothing is read from a folder
        // someone else holds.
        auto lock = platform::DataFolderLock::acquire(dataFolder_);
        if (!lock) throw Failure(lock.error());
        auto prefs = platform::Preferences::openInFolder(dataFolder_);
        if (!prefs) throw Failure(prefs.error());
        store_ = std::make_unique<Store>(Store{std::move(lock).value(), std::move(prefs).value()});
        if (options_.commitWatcher) store_->preferences.watchCommits(options_.commitWatcher);
    }
    return store_->preferences;
}

void Driver::closeStore() {
    store_.reset();
}

namespace {

// Each setter commits right away, so a value is stored even if the next thing is a launch; a
// failed save throws.
void commit(platform::Preferences& prefs) {
    if (auto done = prefs.commit(); !done)
        throw Failure("the preferences could not be saved: " + done.error());
}

} // namespace

void Driver::setInt(std::string_view key, std::int32_t value) {
    auto& prefs = preferences();
    prefs.setInt(key, value);
    commit(prefs);
}

void Driver::setFloat(std::string_view key, float value) {
    auto& prefs = preferences();
    prefs.setFloat(key, value);
    commit(prefs);
}

void Driver::setText(std::string_view key, std::string_view value) {
    auto& prefs = preferences();
    prefs.setString(key, value);
    commit(prefs);
}

std::optional<std::string> Driver::get(std::string_view key) {
    auto& prefs = preferences();
    if (!prefs.hasKey(key)) return std::nullopt;
    // A read of another type gives the fallback, so a value that ignores two different fallbacks
    // is of the type asked for.
    if (prefs.getInt(key, 0) == prefs.getInt(key, 1)) return std::to_string(prefs.getInt(key));
    // A stored text gives back the fallbacks, 0 and then 1, in both number tests and so falls
    // through to the string read, while a stored number is returned as text.
    if (prefs.getFloat(key, 0) == prefs.getFloat(key, 1)) return fmt::format("{}", prefs.getFloat(key));
    return prefs.getString(key);
}

// ---- longer moves ----

std::vector<Ref<Node>> plainWaysOut(Driver& driver) {
    std::vector<Ref<Node>> out;
    for (auto& b : driver.buttons())
        if (std::find(std::begin(plainWayOutNames), std::end(plainWayOutNames), b->name()) !=
            std::end(plainWayOutNames))
            out.push_back(b);
    return out;
}

std::vector<std::string> Driver::settle(int maxTaps) {
    host();
    auto waysOut = [&] { return hooks().waysOut ? hooks().waysOut(*this) : plainWaysOut(*this); };
    std::vector<std::string> tapped;
    // Buttons that changed nothing when tapped are remembered and skipped. Without this a control
    // that merely has such a name would be tapped until the limit.
    std::vector<Ref<Node>> closeNothing;
    while (host_) {
        auto ways = waysOut();
        std::erase_if(ways, [&](const Ref<Node>& w) {
            return !w || std::find(closeNothing.begin(), closeNothing.end(), w) != closeNothing.end();
        });
        if (ways.empty()) break;
        Ref<Node> way = ways.back();
        // The limit counts only if something is left to close, so exactly maxTaps popups still
        // pass.
        if (int(tapped.size()) >= maxTaps)
            throw Failure(
                fmt::format("popups are still open after {} taps: {} is there", maxTaps, way->path()));
        std::string before = screenSignature();
        // Presses the point directly, without the cover test of pressTarget().
        Vec2 point = centreOnScreen(*way);
        // Noted before the press, as the node may be gone after it.
        tapped.push_back(way->path());
        pointerDown(point);
        steps(1);
        if (!host_) break;
        pointerUp(point);
        steps(1);
        if (!host_) break;
        settleScreen();
        // A vanished node reads as empty here and is not remembered; only one that is still there
        // on an unchanged screen is.
        if (host_ && way && screenSignature() == before) closeNothing.push_back(way);
    }
    return tapped;
}

void Driver::monkey(double seconds, std::ostream* log) {
    if (!(seconds >= 0)) throw Failure("a monkey cannot play for a negative time");
    host();
    // Its own generator, so the game's draws stay what they would be without the monkey's choices.
    std::mt19937_64 random(options_.seed * 0x9E3779B97F4A7C15ull + 1);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const double end = world().time().unscaledTime + seconds;
    while (host_ && world().time().unscaledTime < end) {
        auto targets = buttons();
        std::string action;
        if (targets.empty()) {
            action = "waited with nothing to tap";
            steps(6);
        } else {
            auto node = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)];
            // Presses stay within the middle 60 percent of each side, so a target 100 wide is hit
            // at most 30 from its centre.
            Vec2 half = node->rect().size() * 0.3f;
            Vec2 local =
                node->rect().center() + Vec2(float(uniform(-1, 1)) * half.x, float(uniform(-1, 1)) * half.y);
            Vec2 point = engine::localToScreen(*node, local);
            // Copied now, because the action may destroy the node before the log line is written.
            const std::string path = node->path();
            // Six in ten actions are taps, two are holds and two are drags to a random point on
            // the screen.
            const double roll = uniform(0, 1);
            pointerDown(point);
            if (roll < 0.6) {
                action = fmt::format("tap {} at {}", path, pointText(point));
                steps(1);
            } else if (roll < 0.8) {
                double held = uniform(0.2, 1.5);
                action = fmt::format("hold {} at {} for {:.2f} s", path, pointText(point), held);
                steps(int(std::lround(held * engine::Time::stepsPerSecond)));
            } else {
                Vec2 screen = host().screenSize();
                Vec2 to{float(uniform(0, screen.x)), float(uniform(0, screen.y))};
                action = fmt::format("drag {} from {} to {}", path, pointText(point), pointText(to));
                steps(1);
                for (int i = 1; i <= dragSteps && host_; ++i) {
                    pointerMove(point + (to - point) * (float(i) / float(dragSteps)));
                    steps(1);
                }
                // The release below is shared by all three actions and has to happen where the
                // drag ended.
                point = to;
            }
            if (host_) {
                pointerUp(point);
                steps(1);
            }
            if (host_) steps(int(uniform(0, 20)));
        }
        if (log) *log << action << '\n';
        try {
            // Checked after every action, so the message can name the one that led to the failure.
            check();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("the monkey's {} ended in {}", action, failure.what()));
        }
    }
}

// ---- health ----

void Driver::check() {
    if (int count = engine::Log::errorCount(); count > 0) {
        // Copied before the reset empties the log. After the reset, the next check reports only
        // newer errors.
        std::string first = engine::Log::errors().front().text;
        engine::Log::resetErrors();
        throw Failure(count == 1 ? "engine error: " + first
                                 : fmt::format("{} engine errors, the first: {}", count, first));
    }
    if (!host_) return;
    const auto& misses = engine::resources(host_->world()).misses();
    // Reports the first miss that is new and marks all of them as seen: with 2 seen and 5 in the
    // list, the third is named and the next check stays quiet until a sixth appears.
    if (misses.size() > missesSeen_) {
        std::string first = misses[missesSeen_];
        missesSeen_ = misses.size();
        throw Failure("missing resource \"" + first + "\"");
    }
}

} // namespace playtest
