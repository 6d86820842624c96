#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class World;
class Scene;

// A scene node: a name, a tag, an active flag, children, components and a layout rectangle.
//
// Layout follows anchors and pivots, y up: the anchors (0..1 of the parent's rectangle) give a
// reference area, the size delta is added to its size and the anchored position places the pivot
// relative to the anchors' reference point. Later siblings draw on top.
//
// Nodes belong to their scene (or to their parent); everyone else holds a Ref<Node>.
class Node final : public Object {
public:
    Node(World& world, std::string name);
    ~Node() override;

    World& world() const { return *world_; }
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The path from the scene root, "Canvas/Panel/Button".
    std::string path() const;

    // ---- hierarchy ----
    Ref<Node> parent() const { return parent_ ? Ref<Node>(parent_) : Ref<Node>(); }
    Ref<Node> addChild(std::string name);
    std::size_t childCount() const { return children_.size(); }
    Ref<Node> child(std::size_t index) const; // throws when out of range
    std::vector<Ref<Node>> children() const;
    // Calls `f(Node&)` for each child in order without gathering them (the screen walks every node
    // each frame); children added meanwhile are visited too.
    template <class F>
    void forEachChild(F&& f) const {
        for (std::size_t i = 0; i < children_.size(); ++i)
            f(*children_[i]);
    }
    // Moves the node under a new parent, last among its siblings. With keepWorld the node keeps its
    // place on screen; otherwise its local placement. An empty parent makes it a scene root.
    void setParent(Ref<Node> parent, bool keepWorld = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isChildOf(const Node& ancestor) const;
    // Finds a descendant by relative path ("Panel/Button"); inactive nodes are found too.
    Ref<Node> find(std::string_view path) const;
    // Finds the first descendant with this name, depth first.
    Ref<Node> findDeep(std::string_view name) const;

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // ---- components ----
    template <class T, class... A>
    Ref<T> add(A&&... args);
    template <class T>
    Ref<T> get() const;
    template <class T>
    std::vector<Ref<T>> getAll() const;
    // Calls `f(T&)` for each live component of type T in order, gathering nothing (the screen walks
    // every node each frame); components added meanwhile are visited too.
    template <class T, class F>
    void forEach(F&& f) const;
    template <class T>
    Ref<T> getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> getInParent() const;
    std::size_t componentCount() const { return components_.size(); }

    // ---- layout ----
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
    // Stretches the node over its parent with the given insets (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The resolved rectangle in the node's own space (its pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets the size along the anchors' axes, as a rect's size setter does.
    void setSize(Vec2 size);

    // Position of the pivot in the parent's space (the parent's pivot at the origin); z for depth.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }
    void setLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }
    // Euler angles in degrees, applied z, then x, then y. Angles are never wrapped.
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    // World space is the space of the scene roots: for UI, canvas units.
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 position);
    Vec3 lossyScale() const;
    Vec3 worldEulerAngles() const;
    void setWorldEulerAngles(Vec3 degrees);
    // The four corners of the rectangle in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;

    // ---- lifetime ----
    // Marks the node for destruction at the end of the step (or after a delay of scaled time).
    void destroy(float delay = 0);
    bool destroying() const { return destroying_; }
    // A copy of this node and its subtree under a new parent, named "<name>(Clone)" at the top.
    Ref<Node> clone(Ref<Node> parent) const;

private:
    friend class World;
    friend class Component;
    friend class Scene;

    void attachComponent(std::unique_ptr<Component> component);
    void updateActivity(bool parentActive);
    void collectSubtree(std::vector<Node*>& out);
    Rect parentRect() const;
    Ref<Node> cloneUnder(Node* parent) const;

    World* world_;
    Scene* scene_ = nullptr; // only for roots
    Node* parent_ = nullptr;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0}, sizeDelta_{0, 0};
    float localZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_{0, 0, 0};
};

} // namespace engine
