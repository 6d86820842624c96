#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <array>

namespace frame {

// The tabs along the top of a machine's information page: the paged paytable, the rules and the
// feature description, one shown at a time. The paytable's arrows and page numbers belong to its
// pictures, so they show only on the first tab. The page opens on the pictures every time.
class MachineInfoTabs : public engine::Component {
public:
    enum Tab { Pays = 0, Rules = 1, Feature = 2 };
    static constexpr int tabCount = 3;

    struct TabButton {
        engine::Ref<engine::Button> button;
        engine::SpritePtr normal;
        engine::SpritePtr chosen;
    };
    std::array<TabButton, tabCount> buttons;
    // What each tab shows.
    std::array<engine::Ref<engine::Node>, tabCount> panes;
    // The paged view's node and its frame: every other child of that node (the arrows, the page
    // numbers) shows with the pictures only.
    engine::Ref<engine::Node> pagingRoot;
    engine::Ref<engine::Node> frame;

    int current = Pays;

    void show(int tab);

protected:
    void onEnable() override { show(Pays); }
};

} // namespace frame
