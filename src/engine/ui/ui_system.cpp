/*
 * Paints the canvases of a world and turns queued pointer input into handler calls. collect sorts
 * the canvases and self-sorting graphics into layers and walks each one, drawing if it has a draw
 * list and recording in hits_ what the pointer can touch. topmostAt reads those records backwards
 * to find what lies on top. In the input phase, step refreshes the records when input or a drag
 * needs them, delivers the queue in order, and then lets holdStep start and continue drags. Node
 * space reaches the screen through the root canvas matrix, and invert leads back.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A press must move this far (pixels) before it becomes a drag, so taps inside scroll views stay taps.
constexpr float dragThreshold = 10;

struct Affine2 {
    Vec2 x, y, origin; // screen = origin + x * local.x + y * local.y
};

// glm matrices are indexed by column, then row. Local points have z = 0, so the third column plays
// no part.
Affine2 affineOf(const Mat4& m) {
    return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}};
}

// Solves the two equations by Cramer's rule. With a scale of 2 and the origin at (100, 50), screen
// point (120, 90) gives (10, 20). A determinant near zero means the plane is edge-on or scaled to
// nothing; local is then left untouched.
bool invert(const Mat4& toScreen, Vec2 screen, Vec2& local) {
    Affine2 a = affineOf(toScreen);
    float det = a.x.x * a.y.y - a.y.x * a.x.y;
    if (std::abs(det) < 1e-8f) return false;
    Vec2 d = screen - a.origin;
    local = {(d.x * a.y.y - a.y.x * d.y) / det, (a.x.x * d.y - d.x * a.x.y) / det};
    return true;
}

// The upright box around the four transformed corners. For a rotated node it is larger than the
// node itself: a square of 100 turned by 45 degrees gives a box about 141 wide, and a mask clips
// to that box.
Rect screenBounds(const Node& node, const Mat4& toScreen) {
    Rect r = node.rect();
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto c : corners) {
        Vec2 p = Vec2(toScreen * Vec4(c, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

template <class Handler>
Ref<Node> handlerNode(Ref<Node> from) {
    // The search starts at the node itself and climbs, so the nearest handler wins. A disabled
    // handler is passed over and the search goes on above it.
    for (auto n = from; n; n = n->parent())
        for (auto& c : n->getAll<Component>())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return n;
    return {};
}

template <class Handler, class Call>
void sendTo(const Ref<Node>& node, const char* what, Call call) {
    if (!node) return;
    for (auto& c : node->getAll<Component>()) {
        // Tested just before each call, so a component that an earlier handler on the same node
        // has switched off gets no event.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) c->guarded(what, [&] { call(*h); });
    }
}

// Puts the root's origin at the middle of the screen. On a screen of 1000 by 600 with scale factor
// 2, the point (10, 0) lands on pixel (520, 300).
Mat4 rootCanvasMatrix(const Node& root, Vec2 screen) {
    auto canvas = root.get<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.f;
    Mat4 m = glm::translate(Mat4(1.f), Vec3(screen * 0.5f, 0));
    return glm::scale(m, Vec3(scale, scale, 1));
}

Mat4 screenMatrixOf(const Node& node) {
    const Node* root = &node;
    while (root->parent())
        root = root->parent().get();
    return rootCanvasMatrix(*root, ui(node.world()).screenSize()) * node.localToWorld();
}

} // namespace

bool screenToLocal(const Node& node, Vec2 screenPoint, Vec2& localPoint) {
    return invert(screenMatrixOf(node), screenPoint, localPoint);
}

Vec2 localToScreen(const Node& node, Vec2 localPoint) {
    return Vec2(screenMatrixOf(node) * Vec4(localPoint, 0, 1));
}

UiSystem& ui(World& world) {
    return world.system<UiSystem>();
}

UiSystem::UiSystem(World& world) : world_(world) {}

// ---- frame collection ----

struct UiSystem::Layer {
    int order;
    // The order in which layers were found, which decides between equal sorting orders.
    int sequence;
    Node* node;
    Mat4 rootMatrix;
    // Guards the raw node pointer: painting an earlier layer runs component code, which may
    // destroy this node before its turn.
    std::shared_ptr<bool> alive;
};

Ref<Canvas> UiSystem::fittedRootCanvas(Node& root) const {
    if (!root.activeInHierarchy()) return {};
    auto canvas = root.get<Canvas>();
    if (canvas) canvas->fitScreen(screenSize_);
    return canvas;
}

// With a null list it only gathers hits and paints nothing. Either way hits_ is rebuilt from
// scratch, in drawing order.
void UiSystem::collect(render::DrawList* list) {
    hits_.clear();
    std::vector<Layer> layers;
    int sequence = 0;

    // Find the layers: root canvases, nested canvases that sort on their own, self-sorting graphics.
    std::function<void(Node&, const Mat4&, int)> findLayers = [&](Node& n, const Mat4& rootMatrix,
                                                                  int order) {
        n.forEachChild([&](Node& child) {
            if (!child.activeInHierarchy()) return;
            auto canvas = child.get<Canvas>();
            if (canvas && canvas->enabled() && canvas->overrideSorting) {
                layers.push_back({canvas->sortingOrder, sequence++, &child, rootMatrix, child.lifetime()});
                findLayers(child, rootMatrix, canvas->sortingOrder);
                // Its subtree has just been searched, so going on would list the same layers
                // twice.
                return;
            }
            const Graphic* sorting = nullptr;
            child.forEach<Graphic>([&](const Graphic& g) {
                if (!sorting && g.enabled() && g.sortsOnItsOwn()) sorting = &g;
            });
            // One layer per node is enough, even with several self-sorting graphics: the first
            // enabled one sets the order, and the walk paints the others with it.
            if (sorting)
                layers.push_back({sorting->sortingOrder(), sequence++, &child, rootMatrix, child.lifetime()});
            findLayers(child, rootMatrix, order);
        });
    };
    for (auto& root : world_.allRoots()) {
        auto canvas = fittedRootCanvas(*root);
        if (!canvas) continue;
        Mat4 m = rootCanvasMatrix(*root, screenSize_);
        layers.push_back({canvas->sortingOrder, sequence++, root.get(), m, root->lifetime()});
        findLayers(*root, m, canvas->sortingOrder);
    }
    // Orders 0, 5, 0 found as A, B, C are drawn as A, C, B, so later canvases cover earlier ones
    // of the same order.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });

    // Must agree with findLayers. A node accepted here but not listed there would never be drawn,
    // and one listed there but refused here would be drawn twice.
    auto startsLayer = [](const Node& n) {
        auto canvas = n.get<Canvas>();
        if (canvas && canvas->enabled() && (canvas->overrideSorting || !n.parent())) return true;
        bool sorts = false;
        n.forEach<Graphic>([&](const Graphic& g) { sorts = sorts || (g.enabled() && g.sortsOnItsOwn()); });
        return sorts;
    };

    // What a node passes down to its children. Each node changes its own copy, so siblings do not
    // affect one another.
    struct Walk {
        Mat4 world;
        GroupState group;
        Rect clip;
        bool clipped;
    };
    // The order of steps matters: groups first, as they apply to the node's own graphics, then the
    // graphics, then the mask, which limits the children but not the graphics beside it.
    std::function<void(Node&, const Walk&, bool, const Layer&)> paintNode =
        [&](Node& n, const Walk& above, bool layerRoot, const Layer& layer) {
            if (!n.activeInHierarchy()) return;
            if (!layerRoot && startsLayer(n)) return; // drawn with its own layer
            Walk here = above;
            here.world = above.world * n.localMatrix();
            n.forEach<CanvasGroup>([&](const CanvasGroup& g) {
                if (!g.enabled()) return;
                // Drops what came from above before this group's own values go in, so the group
                // starts afresh. Otherwise alphas multiply, 0.5 inside 0.5 giving 0.25, and one
                // false flag above is enough to switch a flag off.
                if (g.ignoreParentGroups) here.group = {};
                here.group.alpha *= g.alpha;
                here.group.interactable = here.group.interactable && g.interactable;
                here.group.blocksRaycasts = here.group.blocksRaycasts && g.blocksRaycasts;
            });
            Mat4 toScreen = layer.rootMatrix * here.world;
            bool pushed = false;
            n.forEach<Graphic>([&](Graphic& g) {
                if (!g.enabled()) return;
                if (g.sortsOnItsOwn() && !layerRoot) return;
                if (list) {
                    PaintContext context{*list, scratch_, toScreen, here.group.alpha, 1.f};
                    Vec3 s = n.lossyScale();
                    // The canvas scale times the node's own; the absolute value keeps a mirrored
                    // node from giving a negative density.
                    context.pixelsPerUnit = std::abs(layer.rootMatrix[0][0] * s.x);
                    g.guarded("paint", [&] { g.paint(context); });
                }
                // Alpha plays no part here, so a fully transparent graphic can still take the
                // pointer.
                if (g.raycastTarget && here.group.blocksRaycasts)
                    hits_.push_back({Ref<Node>(&n), toScreen, here.clip, here.clipped, &g, g.lifetime()});
            });
            if (n.get<RectMask>()) {
                Rect bounds = screenBounds(n, toScreen);
                // Nested masks narrow the clip, so the rectangle passed on already includes the
                // masks above.
                here.clip = here.clipped ? here.clip.intersect(bounds) : bounds;
                here.clipped = true;
                if (list) {
                    list->pushClip(here.clip);
                    pushed = true;
                }
            }
            n.forEachChild([&](Node& child) { paintNode(child, here, false, layer); });
            if (pushed) list->popClip();
        };

    for (auto& layer : layers) {
        if (!*layer.alive) continue;
        Node& n = *layer.node;
        Walk start{Mat4(1.f), {}, {}, false};
        if (auto p = n.parent()) {
            // The walk enters a layer at its own node, so what the parents would have passed down
            // is put together here. The world matrix is the parent's because paintNode multiplies
            // in the node's own.
            start.world = p->localToWorld();
            start.group = groupStateOf(*p);
            // Masks above a layer still clip it.
            for (auto a = p; a; a = a->parent())
                if (a->get<RectMask>()) {
                    Rect b = screenBounds(*a, layer.rootMatrix * a->localToWorld());
                    start.clip = start.clipped ? start.clip.intersect(b) : b;
                    start.clipped = true;
                }
        }
        if (list && start.clipped) list->pushClip(start.clip);
        paintNode(n, start, true, layer);
        if (list && start.clipped) list->popClip();
    }
}

void UiSystem::paint(render::DrawList& list) {
    collect(&list);
}

// The first active root canvas with bloom enabled decides. When there is none, both outputs keep
// the values they came with.
bool UiSystem::bloomWanted(float& threshold, float& intensity) const {
    for (auto& root : world_.allRoots()) {
        if (!root->activeInHierarchy()) continue;
        auto canvas = root->get<Canvas>();
        if (canvas && canvas->bloom.enabled) {
            threshold = canvas->bloom.threshold;
            intensity = canvas->bloom.intensity;
            return true;
        }
    }
    return false;
}

// Gathers the hits afresh, so nodes moved or shown since the last walk count where they are now.
Ref<Node> UiSystem::hitTest(Vec2 screenPoint) {
    collect(nullptr);
    return topmostAt(screenPoint);
}

Ref<Node> UiSystem::topmostAt(Vec2 screenPoint) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        // The lifetime flag is read first because the record holds a raw graphic pointer. Activity
        // is checked as of now, so a node hidden by an earlier event in the same step is not hit,
        // though positions and clips are still those of the last collect.
        if (!*it->alive || !it->node || !it->node->activeInHierarchy()) continue;
        if (it->clipped && !it->clip.contains(screenPoint)) continue;
        Vec2 local;
        if (!invert(it->toScreen, screenPoint, local)) continue;
        if (it->graphic->hitTest(local)) return it->node;
    }
    return {};
}

std::vector<Ref<Node>> UiSystem::tappableNodes() {
    collect(nullptr);
    std::vector<Ref<Node>> out;
    for (auto& h : hits_) {
        if (!*h.alive) continue;
        // A click handler is preferred to a press handler, and the same choice is made for the
        // topmost node below, so that the two can be compared.
        Ref<Node> target = handlerNode<PointerClickHandler>(h.node);
        if (!target) target = handlerNode<PointerDownHandler>(h.node);
        if (!target || std::find(out.begin(), out.end(), target) != out.end()) continue;
        Vec2 centre = Vec2(h.toScreen * Vec4(h.node->rect().center(), 0, 1));
        auto top = topmostAt(centre);
        if (!top) continue;
        Ref<Node> topTarget = handlerNode<PointerClickHandler>(top);
        if (!topTarget) topTarget = handlerNode<PointerDownHandler>(top);
        // A node counts only if a press at the centre of one of its graphics would reach it, which
        // leaves out a button covered by a popup. If this graphic's centre is covered, a later
        // graphic of the same target can still add it.
        if (topTarget == target) out.push_back(target);
    }
    return out;
}

// ---- input ----

void UiSystem::pointerDown(int id, Vec2 p) {
    queue_.push_back({QueuedInput::Kind::Down, id, p});
}
void UiSystem::pointerMove(int id, Vec2 p) {
    queue_.push_back({QueuedInput::Kind::Move, id, p});
}
void UiSystem::pointerUp(int id, Vec2 p) {
    queue_.push_back({QueuedInput::Kind::Up, id, p});
}
void UiSystem::backKey() {
    queue_.push_back({QueuedInput::Kind::Back, 0, {}});
}

// A state is added when an id is first seen. Releasing the pointer resets the state but leaves it
// in the list, so pointerPosition still answers afterwards.
UiSystem::PointerState& UiSystem::pointer(int id) {
    for (auto& [pid, state] : pointers_)
        if (pid == id) return state;
    pointers_.emplace_back(id, PointerState{});
    return pointers_.back().second;
}

bool UiSystem::pointerHeld(int id) const {
    for (auto& [pid, state] : pointers_)
        if (pid == id) return state.held;
    return false;
}

bool UiSystem::anyPointerHeld() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](auto& p) { return p.second.held; });
}

Vec2 UiSystem::pointerPosition(int id) const {
    for (auto& [pid, state] : pointers_)
        if (pid == id) return state.position;
    return {};
}

// Building an event uses up the movement since the last one, so it is done once per event sent.
// After a press at (100, 100) and a move to (130, 100), onBeginDrag gets a delta of (30, 0) and
// the onDrag right after it gets zero.
PointerEvent UiSystem::eventFor(int id, PointerState& s, Vec2 point, Ref<Node> hit) const {
    PointerEvent e{id, point, point - s.reported, s.pressPosition, s.pressNode, std::move(hit)};
    s.reported = point;
    return e;
}

void UiSystem::step(StepPhase phase) {
    if (phase != StepPhase::Input) return;
    // These flags last for one step, until the next input phase clears them.
    wentDown_ = wentUp_ = backPressed_ = false;
    // Only the input delivered now and the drags under way read the hits, so without either the walk
    // is left to the screen's own, which gathers them as it paints; the canvases still fit the screen.
    const bool dragging = std::any_of(pointers_.begin(), pointers_.end(),
                                      [](auto& p) { return p.second.held && p.second.dragNode; });
    if (!queue_.empty() || dragging)
        collect(nullptr);
    else
        for (auto& root : world_.allRoots())
            fittedRootCanvas(*root);
    // Handlers may queue new input while this runs. Taking the queue out first leaves that input
    // for the next step and keeps the loop's container unchanged.
    auto queue = std::move(queue_);
    queue_.clear();
    for (auto& input : queue)
        deliver(input);
    holdStep();
}

void UiSystem::deliver(const QueuedInput& input) {
    using Kind = QueuedInput::Kind;
    if (input.kind == Kind::Back) {
        backPressed_ = true;
        return;
    }
    PointerState& s = pointer(input.id);
    switch (input.kind) {
    case Kind::Down: {
        wentDown_ = true;
        auto hit = topmostAt(input.point);
        // Clears whatever an earlier press left behind, even if its release never came.
        s = {};
        s.held = true;
        s.position = s.pressPosition = s.reported = input.point;
        s.clickNode = handlerNode<PointerClickHandler>(hit);
        s.dragNode = handlerNode<DragHandler>(hit);
        s.pressNode = handlerNode<PointerDownHandler>(hit);
        // A node that handles only clicks still becomes the pressed node, for the event and for
        // the comparison in holdStep. No onPointerDown follows, as sendTo finds no such handler on
        // it.
        if (!s.pressNode) s.pressNode = s.clickNode;
        // Up goes to the up handler found at the press, wherever the pointer is released.
        s.upNode = handlerNode<PointerUpHandler>(hit);
        s.eligibleForClick = true;
        auto e = eventFor(input.id, s, input.point, hit);
        sendTo<PointerDownHandler>(s.pressNode, "onPointerDown", [&](auto& h) { h.onPointerDown(e); });
        break;
    }
    // Only the position is kept, so several moves in one step lead to a single onDrag. A press,
    // move and release that all arrive in one step never become a drag.
    case Kind::Move:
        s.position = input.point;
        break;
    case Kind::Up: {
        // A release without a press is ignored and does not set wentUp_.
        if (!s.held) break;
        wentUp_ = true;
        auto hit = topmostAt(input.point);
        auto e = eventFor(input.id, s, input.point, hit);
        s.position = input.point;
        if (s.dragging) sendTo<DragHandler>(s.dragNode, "onEndDrag", [&](auto& h) { h.onEndDrag(e); });
        sendTo<PointerUpHandler>(s.upNode, "onPointerUp", [&](auto& h) { h.onPointerUp(e); });
        auto clickHere = handlerNode<PointerClickHandler>(hit);
        // The release must find the same click handler node as the press did, so sliding off a
        // button before letting go cancels the click.
        if (s.eligibleForClick && clickHere && clickHere == s.clickNode)
            sendTo<PointerClickHandler>(clickHere, "onPointerClick", [&](auto& h) { h.onPointerClick(e); });
        s = {};
        s.position = input.point;
        break;
    }
    case Kind::Back:
        break;
    }
}

void UiSystem::holdStep() {
    for (auto& [id, s] : pointers_) {
        if (!s.held || !s.dragNode) continue;
        if (!s.dragging) {
            // Measured from the press, not from the last step, so slow movement adds up: an offset
            // of (6, 8) is exactly 10 pixels and starts the drag, while (6, 7) does not.
            if (glm::length(s.position - s.pressPosition) < dragThreshold) continue;
            s.dragging = true;
            // When a scroll view takes over from a button that handled the press itself, the
            // button must not click on release. A node that took both press and drag keeps its
            // click.
            if (s.pressNode != s.dragNode) s.eligibleForClick = false;
            auto e = eventFor(id, s, s.position, topmostAt(s.position));
            sendTo<DragHandler>(s.dragNode, "onBeginDrag", [&](auto& h) { h.onBeginDrag(e); });
        }
        // Sent on every held step of a drag, with a zero delta when the pointer rests.
        auto e = eventFor(id, s, s.position, topmostAt(s.position));
        sendTo<DragHandler>(s.dragNode, "onDrag", [&](auto& h) { h.onDrag(e); });
    }
}

} // namespace engine
