#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace tables {

// The strip of past results along the roulette table, on the node "OldNumberPanel": newest on the
// right, red numbers red, the zeros green, the black numbers yellow. When it is full, each new
// result pushes the oldest out on the left. It starts empty with every table.
class OldNumberController : public engine::Component {
public:
    float PanelWidth = 0;
    std::string NumberTextTemplate;
    std::vector<int> resultList;
    std::vector<engine::Ref<engine::Node>> OnVisibleTexts;

    static constexpr float entryPitch = 40;

    static engine::Ref<OldNumberController> Instance();

    void AddResultNumber(int rs);
    // How many entries fit on a strip of this width.
    static bool fits(float panelWidth, std::size_t count) {
        return (panelWidth - 21) / entryPitch > float(count);
    }
    static engine::Color colourOf(int index);

protected:
    void onStart() override;
};

} // namespace tables
