#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <string>
#include <vector>

namespace tables {

class RoadPaper;

// The road view of the baccarat table: the bead road, the big road and the three derived roads,
// drawn when the view is shown and cleared when it is hidden. Each board clips its cells; when the
// road outgrows its board, the board shows its newest columns.
class RoadPaperUI : public engine::Component {
public:
    engine::Ref<RoadPaper> DataModel;
    // The boards' contents, each under a clipping board.
    engine::Ref<engine::Node> ZhuLu, DaLu, DaYanZai, XiaoLu, XiaoQiangLu;
    std::array<engine::SpritePtr, 12> recordImage;
    // [0] banker and mark 1, [1] player and mark 2.
    std::array<engine::SpritePtr, 2> daluImages;
    engine::Ref<engine::Text> RecordText;
    std::vector<engine::Ref<engine::Node>> display;

    // One bead cell, under `parent` at a position and scale, showing a bead picture.
    engine::Ref<engine::Image> bead(engine::Ref<engine::Node> parent, int entry, engine::Vec2 at,
                                    engine::Vec3 scale);

    void DismissSelf();
    void draw();
    void clear();

    static constexpr engine::Vec2 beadCell{45.7f, 45.3f};
    static constexpr engine::Vec2 bigCell{31.f, 32.9f};
    static constexpr engine::Vec2 derivedCell{30.2f, 30.6f};
    static constexpr float derivedScale = 0.68f;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Ref<engine::Image> cell(engine::Ref<engine::Node> parent, engine::SpritePtr sprite,
                                    engine::Vec2 at, float scale, float size);
    // Moves a board's contents left so that its newest column shows.
    static void showNewest(engine::Ref<engine::Node> content, float contentRight, float pitch);
};

} // namespace tables
