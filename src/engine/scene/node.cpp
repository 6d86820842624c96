/*
 * Keeps a tree in which a node owns its children and components and a scene owns the roots. Rects,
 * positions and matrices are not stored but worked out up the parent chain on each call, so a
 * change to a parent shows at once. Activity is cached instead: setActive and setParent refresh it
 * through updateActivity, which runs the component hooks and then goes down to the children. Hooks
 * may change the tree, so the code after them checks the state again.
 */
#include "engine/scene/node.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// The product is Y * X * Z, so a point is turned about z first, then x, then y.
Mat4 rotationZXY(Vec3 degrees) {
    Mat4 m(1.f);
    m = glm::rotate(m, glm::radians(degrees.y), Vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(degrees.x), Vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(degrees.z), Vec3(0, 0, 1));
    return m;
}

} // namespace

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() {
    // Children and components go first, while their parent is still whole.
    children_.clear();
    components_.clear();
}

// Reads the scene from the root, since setParent clears scene_ on a node that gets a parent.
Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n->scene_;
}

std::string Node::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

Ref<Node> Node::addChild(std::string name) {
    if (destroying_)
        throwEngineError("cannot add \"" + name + "\" under " + path() + ", which is being destroyed");
    auto made = std::make_unique<Node>(*world_, std::move(name));
    Node* raw = made.get();
    raw->parent_ = this;
    children_.push_back(std::move(made));
    // Set directly, without updateActivity: the new node has no components or children to notify
    // yet.
    raw->activeInHierarchy_ = activeInHierarchy_;
    return Ref<Node>(raw);
}

Ref<Node> Node::child(std::size_t index) const {
    checkIndex(index, children_.size(), "child");
    return Ref<Node>(children_[index].get());
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.emplace_back(c.get());
    return out;
}

// The checks come before any change, so a refused move leaves the tree as it was. The node becomes
// the last sibling, even under the same parent. Without keepWorld the anchored values stay and now
// count from the new parent's rect.
void Node::setParent(Ref<Node> newParent, bool keepWorld) {
    if (destroying_) throwEngineError("cannot move " + path() + ", which is being destroyed");
    Node* target = newParent.get();
    if (target && target->destroying_)
        throwEngineError("cannot move " + path() + " under a node being destroyed");
    if (target == this || (target && target->isChildOf(*this)))
        throwEngineError("cannot make " + path() + " a child of itself");
    Vec3 worldPos{}, worldScale{}, worldEuler{};
    if (keepWorld) {
        worldPos = worldPosition();
        worldScale = lossyScale();
        worldEuler = worldEulerAngles();
    }
    // Taken before the node is unlinked; a node moved to no parent becomes a root of the scene it
    // was in.
    Scene* home = scene();
    auto& from = parent_ ? parent_->children_ : home->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Holds the node while it is in neither list; erasing the entry without this would destroy it.
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    if (target) {
        parent_ = target;
        scene_ = nullptr;
        target->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        scene_ = home;
        home->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        setWorldPosition(worldPos);
        Vec3 parentScale = target ? target->lossyScale() : Vec3(1);
        // World scale 6 under a parent scale of 2 gives 3; a parent scale of 0 gives 0 instead of
        // a division by zero.
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
        setWorldEulerAngles(worldEuler);
    }
    // Comes last, so hooks that run see the new parent and the final placement.
    updateActivity(target ? target->activeInHierarchy_ : true);
}

int Node::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

// The index is the place after the move: in A B C D, moving A to 2 gives B C A D. Values out of
// range go to the nearest end, which setAsLastSibling relies on.
void Node::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene()->roots_;
    int from = siblingIndex();
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void Node::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}
void Node::setAsFirstSibling() {
    setSiblingIndex(0);
}

bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

// An empty path gives the node itself, and empty parts are skipped, so "a//b" equals "a/b". The
// first child with a matching name is taken without going back: if that one lacks the next part, a
// later sibling of the same name is not tried.
Ref<Node> Node::find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& c : n->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return {};
        n = next;
    }
    return Ref<Node>(const_cast<Node*>(n));
}

// Depth first: the whole subtree of one child is searched before the next child, and the node
// itself is not tested.
Ref<Node> Node::findDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return Ref<Node>(c.get());
        if (auto r = c->findDeep(name)) return r;
    }
    return {};
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    updateActivity(parentActive);
}

void Node::updateActivity(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroying_;
    // When the result is unchanged the children are not visited, as their inherited state has not
    // changed either.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // A hook can add or destroy components, so the loop runs over a copy of the list and checks
    // each lifetime flag before touching the pointer.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_)
        comps.push_back(c.get());
    std::vector<std::shared_ptr<bool>> alive;
    alive.reserve(comps.size());
    for (auto* c : comps)
        alive.push_back(c->lifetime());
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (!*alive[i]) continue;
        Component& c = *comps[i];
        if (now) {
            world_->awaken(c);
        } else {
            // Outside the check below, so the routines of a disabled component end too.
            world_->routines().stopAll(c);
            if (c.callbacksEnabled_) {
                c.callbacksEnabled_ = false;
                c.guarded("onDisable", [&c] { c.onDisable(); });
            }
        }
    }
    // Callbacks may have changed the node; children follow its state as it is now.
    if (activeInHierarchy_ != now) return;
    // Handles, not raw pointers: a hook in one child may destroy a sibling or move it elsewhere,
    // and both are then skipped.
    auto kids = children();
    for (auto& k : kids)
        if (auto* n = k.get(); n && n->parent_ == this) n->updateActivity(activeInHierarchy_);
}

// The component is linked and registered before it awakens, so its hooks can use node() and find
// it on the node. On an inactive node it waits until updateActivity awakens it.
void Node::attachComponent(std::unique_ptr<Component> component) {
    if (destroying_) throwEngineError("cannot add a component to " + path() + ", which is being destroyed");
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    world_->registerComponent(*raw);
    if (activeInHierarchy_) world_->awaken(*raw);
}

void Node::collectSubtree(std::vector<Node*>& out) {
    out.push_back(this);
    for (auto& c : children_)
        c->collectSubtree(out);
}

// ---- layout ----

Rect Node::parentRect() const {
    return parent_ ? parent_->rect() : Rect{};
}

// The rect is in the node's own space, with the pivot at 0,0. In a parent 800 wide, anchors 0 and
// 1 with a sizeDelta of -20 give a width of 780, and a pivot of 0.5 puts x at -390. With equal
// anchors the size is sizeDelta alone.
Rect Node::rect() const {
    Rect pr = parentRect();
    Vec2 size = Vec2(pr.width, pr.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Solves rect() for sizeDelta: a width of 500 with anchors 0.25 and 0.75 in a parent 800 wide
// stores 100.
void Node::setSize(Vec2 size) {
    Rect pr = parentRect();
    sizeDelta_ = size - Vec2(pr.width, pr.height) * (anchorMax_ - anchorMin_);
}

void Node::stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Shifts the pivot so that the margins hold: left 10, right 30 and pivot 0.5 give a sizeDelta
    // of -40 and a position of 10 - 20 = -10.
    anchoredPosition_ = {left + sizeDelta_.x * pivot_.x, bottom + sizeDelta_.y * pivot_.y};
}

// Measured from the parent's pivot. The reference point lies at the pivot's share between the
// anchors: in a centred parent 800 wide, both anchors at 1 put it at 400, and an anchoredPosition
// of -50 gives 350.
Vec3 Node::localPosition() const {
    Rect pr = parentRect();
    Vec2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
    Vec2 amin = pmin + psize * anchorMin_, amax = pmin + psize * anchorMax_;
    Vec2 ref = amin + (amax - amin) * pivot_;
    Vec2 p = ref + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

// Moves by the difference, which leaves the anchors and the size alone.
void Node::setLocalPosition(Vec3 position) {
    Vec3 now = localPosition();
    anchoredPosition_ += Vec2(position.x - now.x, position.y - now.y);
    localZ_ = position.z;
}

Mat4 Node::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.f), localPosition());
    m = m * rotationZXY(localEuler_);
    return glm::scale(m, localScale_);
}

Mat4 Node::localToWorld() const {
    return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
}

Mat4 Node::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Node::worldPosition() const {
    return Vec3(localToWorld() * Vec4(0, 0, 0, 1));
}

void Node::setWorldPosition(Vec3 position) {
    Vec3 local = parent_ ? Vec3(parent_->worldToLocal() * Vec4(position, 1)) : position;
    setLocalPosition(local);
}

Vec3 Node::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// Angles are added axis by axis, not composed as rotations: z 30 under a parent at z 15 gives 45.
// setWorldEulerAngles subtracts in the same way, so the two match.
Vec3 Node::worldEulerAngles() const {
    return parent_ ? parent_->worldEulerAngles() + localEuler_ : localEuler_;
}

void Node::setWorldEulerAngles(Vec3 degrees) {
    localEuler_ = parent_ ? degrees - parent_->worldEulerAngles() : degrees;
}

std::array<Vec3, 4> Node::worldCorners() const {
    Rect r = rect();
    Mat4 m = localToWorld();
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

// ---- lifetime ----

void Node::destroy(float delay) {
    world_->queueDestroy(*this, this, nullptr, delay);
}

Ref<Node> Node::clone(Ref<Node> parent) const {
    // Holds back the hooks of the copied components until the scope closes, when the whole subtree
    // is in place.
    World::BuildScope scope(*world_);
    Ref<Node> copy = cloneUnder(parent.get());
    copy->setName(name_ + "(Clone)");
    return copy;
}

Ref<Node> Node::cloneUnder(Node* parent) const {
    Ref<Node> copy = parent ? parent->addChild(name_) : world_->createRoot(name_);
    Node& n = *copy;
    n.tag_ = tag_;
    n.anchorMin_ = anchorMin_, n.anchorMax_ = anchorMax_, n.pivot_ = pivot_;
    n.anchoredPosition_ = anchoredPosition_, n.sizeDelta_ = sizeDelta_;
    n.localZ_ = localZ_, n.localScale_ = localScale_, n.localEuler_ = localEuler_;
    // Set before the components are copied, so those of an inactive node are not awakened as they
    // are attached.
    n.setActive(activeSelf_);
    for (auto& c : components_)
        if (!c->cloneInto(n)) throwEngineError("component on " + path() + " cannot be cloned");
    for (auto& child : children_)
        child->cloneUnder(&n);
    return copy;
}

} // namespace engine
