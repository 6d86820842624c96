#pragma once

#include "classic/config/symbol_tables.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <functional>
#include <vector>

namespace classic {

// One pay row of the paytable: the count and its pay.
class paytableText : public engine::Component {
public:
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Text> rewardText;

    void fillText(int number, int reward);
};

// Makes one pay row (a node with its `paytableText`) under a parent.
using PayLineTemplate = std::function<engine::Ref<engine::Node>(engine::Ref<engine::Node> parent)>;

// One symbol of the in-machine paytable: its picture (and for a wild the two multiplying wilds), a
// line of free-spin text for the scatter, and a pay row per paying count made from the row template
// inside the pay area. It fills itself with the machine's symbol `index` when it starts.
class SymbolPayoutView : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Image> symbolImage;
    engine::Ref<engine::Image> wildImage2;
    engine::Ref<engine::Image> wildImage3;
    engine::Ref<engine::Text> addtionalText;
    // The pay area; the rows go at its place and scale to its width.
    engine::Ref<engine::Node> symbolInfoDetail;
    PayLineTemplate payLineTemplate;
    // The size of a row the template makes.
    engine::Vec2 payLineSize{110, 30};
    float posX = -82;
    float originPosY = 140;

    void updateViewForSymbol(const Symbol& symbol);

protected:
    void onStart() override;

private:
    std::vector<engine::Ref<engine::Node>> rows_;
};

} // namespace classic
