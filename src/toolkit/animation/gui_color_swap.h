#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace toolkit {

// Steps the node's image through `colorToSwap`, one colour every `interval` s after a first wait of
// `delay` s ("SwapColor"). With `loop` the first colour of the image shows for one step after the
// last one and the colours begin again; without it the last colour stays.
class GUIColorSwap : public engine::Component {
public:
    engine::Ref<engine::Image> self;
    bool PlayOnStart = false;
    bool PlayOnEnable = false;
    engine::Color originColor;
    std::vector<engine::Color> colorToSwap;
    float interval = 0;
    float delay = 0;
    bool loop = false;
    int curIdx = 0; // the next colour's index

    // Stops the colour steps (every delayed call of the component).
    void CancelColorSwap() { cancelInvoke(); }
    void SwapColor();

protected:
    void onStart() override;
    void onEnable() override;

private:
    void cacheImage();
    // Each play adds one repeating step.
    void play();
};

} // namespace toolkit
