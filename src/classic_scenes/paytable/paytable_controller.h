#pragma once

#include "classic_scenes/paytable/symbol_payout_view.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace classic {

// Opens and closes the in-machine paytable, only while the machine is idle (`Normal`): a shown panel
// comes in front of the scene, a hidden one goes behind it.
class PaytableController : public engine::Component {
public:
    engine::Ref<engine::Image> image;

    void openPaytable(engine::Ref<engine::Node> pt);
};

// The paytable's pages: the previous and next buttons step through them, greyed at either end.
class PaytableViewCotroller : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> panels;
    // [0] previous, [1] next.
    std::vector<engine::Ref<engine::Button>> buttons;
    int currentPage = 0;
    engine::Ref<engine::Node> targetTransform;
    // Makes one symbol's row, for `loadView`.
    std::function<engine::Ref<SymbolPayoutView>(engine::Ref<engine::Node> parent)> symbolRowTemplate;

    // Forward (true) or back (false) one page, as far as there are pages.
    void showPage(bool next);
    // The two-page switch: shows panel `index` and the button that leads to the other one.
    void showPage(int index);
    // One row per symbol of the machine under `targetTransform`; the rows placed with the scene fill
    // themselves instead, so nothing in the game calls this.
    void loadView();

protected:
    void onStart() override;

private:
    void updateButtons();
};

// A two-page panel whose pictures are the scene's symbol sprites, by position.
class ptController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Node>> panels;
    std::vector<engine::Ref<engine::Image>> shownIcons;

    void showPage(int index);

protected:
    void onStart() override;
};

} // namespace classic
