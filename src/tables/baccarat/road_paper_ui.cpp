/*
 * Turns the recorded roads into image nodes on five boards. Showing the view redraws everything
 * from the data model, and hiding it destroys what was drawn. The nodes that draw() puts on the
 * boards are kept in `display`, the list clear() works from. Once a board is filled, its content
 * is shifted so that the newest columns are in sight.
 */
#include "tables/baccarat/road_paper_ui.h"

#include "engine/scene/world.h"
#include "tables/baccarat/bjl_game_controller.h"
#include "tables/baccarat/road_paper.h"
#include "toolkit/widgets/display_text.h"

#include <algorithm>
#include <cmath>

namespace tables {

using engine::Ref;
using engine::Vec2;

namespace {

// Cells hang from the top-left corner of their board, as the offsets count from there.
Ref<engine::Node> topLeftCell(Ref<engine::Node> parent, std::string name, Vec2 size, Vec2 at) {
    auto node = parent->addChild(std::move(name));
    node->setAnchors({0, 1}, {0, 1});
    node->setPivot({0, 1});
    node->setSizeDelta(size);
    node->setAnchoredPosition(at);
    return node;
}

} // namespace

Ref<engine::Image> RoadPaperUI::cell(Ref<engine::Node> parent, engine::SpritePtr sprite, Vec2 at, float scale,
                                     float size) {
    auto node = topLeftCell(parent, "Cell", {size, size}, at);
    node->setLocalScale(scale);
    auto image = node->add<engine::Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

// Also used by RoadPaper for the table preview. The node is not entered in `display` here; draw()
// does that for its own beads, so clear() leaves the preview's beads alone.
Ref<engine::Image> RoadPaperUI::bead(Ref<engine::Node> parent, int entry, Vec2 at, engine::Vec3 scale) {
    auto node = topLeftCell(parent, "Bead", {40, 40}, at);
    node->setLocalScale(scale);
    auto image = node->add<engine::Image>();
    // Recorded entries run from 0 to 11 (a banker win with both pairs is 8 + 3); the clamp keeps
    // other values inside the twelve pictures.
    image->sprite = recordImage[std::size_t(std::clamp(entry, 0, 11))];
    image->raycastTarget = false;
    return image;
}

void RoadPaperUI::onEnable() {
    draw();
}

void RoadPaperUI::onDisable() {
    clear();
}

void RoadPaperUI::draw() {
    // Clearing first lets draw() run again without stacking a second set of cells, and leaves the
    // boards empty when there is no data model.
    clear();
    if (!DataModel) return;
    const auto& roads = DataModel->roads;
    if (RecordText) RecordText->setText(DataModel->countsText());

    if (ZhuLu) {
        for (std::size_t i = 0; i < roads.bead.size(); ++i) {
            Vec2 at{beadCell.x * float(i / 6) + 2.9f, -beadCell.y * float(i % 6) - 3.3f};
            display.push_back(bead(ZhuLu, roads.bead[i], at, {1, 1, 1})->node());
        }
        // Adding 5 before dividing counts a started column as a whole one: 13 beads make 3
        // columns, so the right edge is 45.7 * 3 + 2.9 = 140.
        showNewest(ZhuLu, beadCell.x * float((roads.bead.size() + 5) / 6) + 2.9f, beadCell.x);
    }
    if (DaLu) {
        const auto& big = roads.big;
        for (int i = 0; i < int(big.columns.size()); ++i)
            for (int j = 0; j < big.rows; ++j) {
                int v = big.cell(i, j);
                if (v == 0) continue;
                // The last digit is the side and the tens are the ties: 21 is a banker cell with
                // two ties, drawn with daluImages[0] and the number 2.
                int side = v % 10;
                if (side < 1 || side > 2) continue;
                auto image = cell(DaLu, daluImages[std::size_t(side - 1)],
                                  {bigCell.x * float(i) + 4.4f, -bigCell.y * float(j) - 3}, 1, 28);
                display.push_back(image->node());
                if (v >= 10) {
                    // The number is a child of the cell's node, so only the cell itself is entered
                    // in `display`.
                    auto count = widgets::displayText(image->node(), "Ties", std::to_string(v / 10), {28, 28},
                                                      widgets::tintedText({0.2f, 0.8f, 0.3f, 1}, 18));
                    count->raycastTarget = false;
                }
            }
        showNewest(DaLu, bigCell.x * float(big.columns.size()) + 4.4f, bigCell.x);
    }
    // The order must match `roads.derived`, which holds offsets 1, 2 and 3.
    std::array<Ref<engine::Node>, 3> boards{DaYanZai, XiaoLu, XiaoQiangLu};
    for (std::size_t n = 0; n < boards.size(); ++n) {
        if (!boards[n]) continue;
        const auto& road = roads.derived[n];
        for (int i = 0; i < int(road.columns.size()); ++i)
            for (int j = 0; j < road.rows; ++j)
                if (int m = road.cell(i, j); m == 1 || m == 2) {
                    Vec2 at{derivedCell.x * float(i) + 3.5f, -derivedCell.y * float(j) - 3.2f};
                    display.push_back(
                        cell(boards[n], daluImages[std::size_t(m - 1)], at, derivedScale, 28)->node());
                }
        showNewest(boards[n], derivedCell.x * float(road.columns.size()) + 3.5f, derivedCell.x);
    }
}

void RoadPaperUI::showNewest(Ref<engine::Node> content, float contentRight, float pitch) {
    auto board = content->parent();
    if (!board) return;
    // Whole columns slide out on the left, so no cell is cut in half and the cells stay on the
    // board's printed grid.
    const float overflow = contentRight + 4 - board->size().x;
    // With a pitch of 45.7, a right edge of 459.9 on a board 400 wide overflows by 63.9, or 1.4
    // columns, so the content moves left by 2 columns. A road that fits goes back to 0.
    const float columns = overflow > 0 ? std::ceil(overflow / pitch) : 0;
    content->setAnchoredPosition({-columns * pitch, 0});
}

void RoadPaperUI::clear() {
    // Refs that have gone empty are skipped, and the list is emptied afterwards so that the next
    // clear() does not meet these nodes again.
    for (auto& node : display)
        if (node) node->destroy();
    display.clear();
}

void RoadPaperUI::DismissSelf() {
    owner().setActive(false);
    if (auto table = BJLGameController::Instance()) table->allowTouch();
}

} // namespace tables
