#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

#include <vector>

namespace classic {

// The top tips bar: while the reels turn it shows one of the machine's tip panels, the next one on
// every spin, and hides them all when the reels stop. The panels are the children of the machine's
// tips template, "prefab/NewSlot/SlotTopTipsPrefab/<scene name>", which it places under its node.
class SlotTopTips : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> tips;
    int now = 0;
    engine::Ref<engine::Node> root;

    // The template's resource path for a machine.
    static std::string templatePath(std::string_view sceneName);

    // Keeps the template's root and takes its children as the tips, all hidden.
    void Setup(engine::Ref<engine::Node> tipsRoot);
    void Hide();
    void Show();
    // Shows tip i alone; an index outside the tips does nothing.
    void Show(int i);
    void ShowNext();
    void ShowThenNext();

protected:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Node> FindGameTemplate();
};

} // namespace classic
