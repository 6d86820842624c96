#pragma once

#include "engine/scene/component.h"
#include "tables/baccarat/score_roads.h"

namespace tables {

class RoadPaperUI;

// The score of the current visit to the baccarat table, on the scene node "RoadPaper": the five
// roads (`roads`), the counts of the visit, and the small bead-road preview on the table. Nothing
// of it is stored; every visit starts with empty roads.
class RoadPaper : public engine::Component {
public:
    ScoreRoads roads;
    engine::Ref<engine::Node> RecordPreview;
    engine::Ref<RoadPaperUI> UI;

    // The component of the scene's "RoadPaper".
    static engine::Ref<RoadPaper> Instance();

    void AddRecord(int code);
    int PlayerWinCount() const { return roads.playerWins; }
    int BankerWinCount() const { return roads.bankerWins; }
    int TieCount() const { return roads.ties; }
    // One step of a single derived road (offsets 1, 2, 3) for the run that started in column x and
    // stands at row y. A record steps all three itself; nothing of the table calls these.
    void AddToDaYanZai(int x, int y) { roads.stepDerived(1, x, y); }
    void AddToXiaoLu(int x, int y) { roads.stepDerived(2, x, y); }
    void AddToXiaoqiangLu(int x, int y) { roads.stepDerived(3, x, y); }
    // "Banker:2 Player:2 Tie:1" in the player's language.
    std::string countsText() const;

    // The preview shows fourteen columns of six beads and then stops growing.
    static constexpr std::size_t previewLimit = 84;
    static constexpr float previewScaleX = 0.42822388f, previewScaleY = 0.4180523f;

private:
    void UpdatePreview();
    void writeCounts();
};

} // namespace tables
