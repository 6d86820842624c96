#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <string>

namespace classic {

class Line;

// One symbol cell of a classic reel. The reel swaps its sprite on every scroll step; the cell itself
// never moves within the reel's moving strip.
class Tile : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    // The symbol the cell shows.
    int finalSymbolID = 0;
    // The cell's row: 0 is the top of the window, the last one the spare cell below it.
    int idx = 0;
    std::string TileName;
    engine::Ref<Line> lineScript;
    float originY = 0;
    // Symbol widths on the leprechaun machine, whose wilds and scatters are drawn larger.
    float normalSize = 280;
    float wildSize = 388;
    float scatterSize = 388;
    // Set for the wild-mode spin, which no round plays.
    bool wildMode = false;

    // Shows a symbol by id with the scene's sprite of that id.
    void SetTileView(int symbolId);

    // A copy of the cell template takes its own image, which the copy made before this component.
    bool cloneInto(engine::Node& target) const override;

protected:
    void onDestroy() override { lineScript = {}; }
};

} // namespace classic
