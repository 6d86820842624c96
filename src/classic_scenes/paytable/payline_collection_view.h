#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <functional>

namespace classic {

// One payline on the paytable's payline page: its number and its picture.
class singlePaylineDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> paylineIndexText;
    engine::Ref<engine::Image> paylineImage;

    // Number `index` + 1 and the picture, or no picture when there is none for it.
    void updateView(int index, engine::SpritePtr payline);
};

// The payline page: a row per payline of the machine, payline i showing picture i of
// "游戏界面/paytable/paylines".
class paylineCollectionView : public engine::Component {
public:
    static constexpr const char* picturesFolder = "游戏界面/paytable/paylines";

    engine::Ref<engine::Node> targetTransform;
    std::function<engine::Ref<singlePaylineDisplay>(engine::Ref<engine::Node> parent)> paylineRowTemplate;

protected:
    void onStart() override;
};

} // namespace classic
