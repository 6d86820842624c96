#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace toolkit {

class ObjectPoolSimple;

// A number drawn as a row of glyph images, one pooled child per character of its grouped text
// ("1,234,567"), each at its sprite's own size. The row is centred on the node (alignment 0), ends at
// it (5) or starts at it (anything else). Every child of the node is taken for a glyph, so the pool
// must live on another node. Nothing is drawn before the component starts.
class ImageNmber : public engine::Component {
public:
    // Scales each glyph's native size when both components are above 0.
    engine::Vec2 imgSize{-1, -1};
    std::vector<engine::SpritePtr> numberSprites = std::vector<engine::SpritePtr>(10);
    // The thousands separator.
    engine::SpritePtr point;
    engine::Ref<ObjectPoolSimple> poolSimple;
    // Length of the timed count-up, seconds.
    float duration = 2;
    std::int64_t number = 0;
    std::int32_t alignment = 0;
    std::string numberStr;
    engine::Ref<engine::Node> transformCache;
    // Sum of the glyph widths and sum of their heights, as last laid out.
    engine::Vec2 cache_totalSize{0, 0};
    std::function<void()> onAnimationComplete;
    std::function<void(std::int64_t, const std::string&)> onNumberUpdate;

    // Ends a running count-up and draws the number.
    void SetNumber(std::int64_t value);
    // Ends a running count-up; counts from 0 to the number by the wall clock with `anima`, else draws it.
    void SetNumber(std::int64_t value, bool anima);
    // Stores and draws without ending anything (the count-up's own writer).
    void UpdateNumber(std::int64_t value);
    void UpdateUI();
    float ComputeItemX(float totalWidth, std::int32_t i) const;
    engine::SpritePtr Number2Sprite(char c) const;

protected:
    void onStart() override;

private:
    engine::Routine AnimationNumber();
    std::vector<float> widths_;
};

} // namespace toolkit
