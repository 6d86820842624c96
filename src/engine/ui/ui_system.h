#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// The screen side of a world: screen size, the order in which canvases, particles and lines draw,
// pointer hit testing and event delivery, and filling the frame's draw list.
//
// Input arrives as pointer and key events (from the window, or from a test driver) and is delivered
// in the input phase of the next step, so handlers run at a known point of the step, also at time
// scale 0. Hit testing goes through every graphic with `raycastTarget` from the top down; the first
// one hit takes the event, whether or not it has a handler, so panels block what lies beneath.
class UiSystem : public System {
public:
    explicit UiSystem(World& world);

    void step(StepPhase phase) override;
    int order() const override { return -100; }

    // ---- screen ----
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    // ---- input ----
    void pointerDown(int id, Vec2 screenPoint);
    void pointerMove(int id, Vec2 screenPoint);
    void pointerUp(int id, Vec2 screenPoint);
    void backKey();

    // Polled state, as of the current step.
    bool pointerHeld(int id = 0) const;
    bool anyPointerHeld() const;
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    Vec2 pointerPosition(int id = 0) const;
    bool backPressed() const { return backPressed_; }

    // The topmost node hit at a screen point, or empty, as the screen is now.
    Ref<Node> hitTest(Vec2 screenPoint);
    // Nodes that take clicks or presses, visible and not covered at their centre, in draw order.
    std::vector<Ref<Node>> tappableNodes();

    // ---- drawing ----
    // Fills the list with the whole screen in canvas-to-pixel space (the list's units are pixels,
    // origin at the lower-left corner of the screen).
    void paint(render::DrawList& list);
    // Bloom wanted by the root canvases this frame.
    bool bloomWanted(float& threshold, float& intensity) const;

private:
    struct Layer;
    struct HitEntry {
        Ref<Node> node;
        Mat4 toScreen;
        Rect clip; // in screen pixels
        bool clipped = false;
        const Graphic* graphic;
        std::shared_ptr<bool> alive;
    };
    struct PointerState {
        bool held = false;
        Vec2 position;
        Vec2 pressPosition;
        Vec2 reported; // where the last event sent for this pointer said it was, for deltas
        Ref<Node> pressNode;
        Ref<Node> upNode;
        Ref<Node> clickNode;
        Ref<Node> dragNode;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    struct QueuedInput {
        enum class Kind { Down, Move, Up, Back } kind;
        int id;
        Vec2 point;
    };

    void collect(render::DrawList* list);
    // The root's canvas, fitted to the screen; none when the root is inactive or has no canvas.
    Ref<Canvas> fittedRootCanvas(Node& root) const;
    // Hit test against the entries of the last collection.
    Ref<Node> topmostAt(Vec2 screenPoint) const;
    void deliver(const QueuedInput& input);
    void holdStep();
    PointerEvent eventFor(int id, PointerState& state, Vec2 point, Ref<Node> hit) const;
    PointerState& pointer(int id);

    World& world_;
    Vec2 screenSize_{1280, 720};
    std::vector<HitEntry> hits_;
    std::vector<QueuedInput> queue_;
    std::vector<std::pair<int, PointerState>> pointers_;
    bool wentDown_ = false, wentUp_ = false, backPressed_ = false;
    render::Mesh scratch_;
};

// The screen of the running world.
UiSystem& ui(World& world);

} // namespace engine
