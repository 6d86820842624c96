#pragma once

#include "engine/scene/component.h"

namespace engine {

// Bloom of one root canvas: light above the threshold spreads into a soft glow.
struct BloomSettings {
    bool enabled = false;
    float threshold = 0.8f;
    float intensity = 1.f;
};

// The root of a piece of screen: a canvas sizes its node to the screen in its own reference units.
// With a reference size of 1280x720 the canvas is 1280 units wide on a 16:9 screen of any pixel size;
// on other shapes `matchWidthOrHeight` (0 keeps the width, 1 the height) decides which side keeps
// its reference length. A nested canvas with `overrideSorting` draws in its own sorting order among
// all canvases, particles and lines; otherwise it draws in tree order with its parent.
class Canvas : public Component {
public:
    Vec2 referenceSize{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    BloomSettings bloom;

    bool isRoot() const;
    // Canvas units to screen pixels.
    float scaleFactor() const { return scaleFactor_; }
    // Sizes a root canvas for a screen of this many pixels.
    void fitScreen(Vec2 screenPixels);

    bool cloneInto(Node& target) const override;

protected:
    void onAwake() override;

private:
    float scaleFactor_ = 1;
};

// Fades and switches off input for a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool cloneInto(Node& target) const override;
};

// Clips everything below its node to the node's rectangle (its screen-aligned bounds).
class RectMask : public Component {
public:
    bool cloneInto(Node& target) const override;
};

// Group alpha, interactability and raycast blocking that a node inherits from its groups.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState groupStateOf(const Node& node);

} // namespace engine
