#pragma once

#include "engine/scene/component.h"

namespace toolkit {

// Scalers that fit a screen laid out for one design size onto screens of other shapes. Each computes
// a factor once, when its node starts, from the screen's size in pixels (W x H, aspect a = W / H), a
// design size (aspect d) and sometimes its own rect, and writes it into the node's local scale. A
// later change of the screen's size is not followed. Single precision throughout.

// Where the scalers read the screen's size: the world's screen, in pixels.
engine::Vec2 screenPixels(engine::World& world);

// What the scalers that compare the screen with a design size share: the design's width and height,
// and a factor applied on top of the computed one.
class DesignScaler : public engine::Component {
public:
    engine::Vec2 design{1280, 720};
    float scaleFactor = 1;
};

// With a canvas on "Canvas" that does not match height fully: scale by d / a.
class ScaleW2H : public DesignScaler {
protected:
    void onStart() override;
};

// On a screen narrower than the design (d > a): scale by a / d and move the node as much closer to
// its anchor.
class ScaleForA_W : public DesignScaler {
protected:
    void onStart() override;
};

// On a screen wider than the design (d < a): scale by d / a.
class ScaleForA : public DesignScaler {
protected:
    void onStart() override;
};

// Always: scale by a / d. A canvas switch enables it on wide screens.
class ScaleChangeForWidth : public DesignScaler {
protected:
    void onStart() override;
};

// When its own rect is wider than the screen's aspect (r = width / height > a): scale x and y by r / a.
class ScaleForHeight : public engine::Component {
protected:
    void onStart() override;
};

// Scales x and y by its rect's width over `designedWidth`, which it keeps in `scaleFactor`.
class GUIViewScaler : public engine::Component {
public:
    float designedWidth = 1;
    float scaleFactor = 1;
    engine::Ref<engine::Node> rt;

protected:
    void onStart() override;
};

// Scales by `scale` * d / a on all axes.
class GUIHightScaler : public engine::Component {
public:
    float scale = 1;
    engine::Vec2 design{1920, 1080};

protected:
    void onStart() override;
};

// On screens taller than `aspectRatio.x` (height over width), multiplies the x scale by a factor
// blended from `scaleRatio.x` at that ratio to `scaleRatio.y` at `aspectRatio.y` and beyond.
class GUIWidthScaler : public engine::Component {
public:
    engine::Vec2 aspectRatio{1, 1};
    engine::Vec2 scaleRatio{1, 1};

protected:
    void onStart() override;
};

// Scales x and y by `scaleFactor` * H / W.
class SlotViewScale : public engine::Component {
public:
    engine::Ref<engine::Node> rt;
    float scaleFactor = 1;

protected:
    void onStart() override;
};

} // namespace toolkit
