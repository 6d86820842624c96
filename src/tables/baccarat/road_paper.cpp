/*
 * Passes each hand's code to the road model, then refreshes the count text and adds a bead to the
 * small table preview from the model's new state. The preview grows bead by bead and is not
 * redrawn as a whole here.
 */
#include "tables/baccarat/road_paper.h"

#include "engine/scene/scene_lookup.h"

#include "frame/language_service.h"
#include "tables/baccarat/road_paper_ui.h"

namespace tables {

engine::Ref<RoadPaper> RoadPaper::Instance() {
    static engine::Ref<RoadPaper> cached;
    return engine::findCached(cached, "RoadPaper");
}

void RoadPaper::AddRecord(int code) {
    // The size is taken first because a code outside 200 to 499 adds no bead, and the preview must
    // not draw the previous one again.
    auto before = roads.bead.size();
    roads.addRecord(code);
    writeCounts();
    if (roads.bead.size() > before) UpdatePreview();
}

std::string RoadPaper::countsText() const {
    auto& language = frame::Language::LanguageService::Instance();
    return language.GetStringByKey("Banker", "Banker") + ":" + std::to_string(BankerWinCount()) + " " +
           language.GetStringByKey("Player", "Player") + ":" + std::to_string(PlayerWinCount()) + " " +
           language.GetStringByKey("Tie", "Tie") + ":" + std::to_string(TieCount());
}

void RoadPaper::writeCounts() {
    if (UI && UI->RecordText) UI->RecordText->setText(countsText());
}

void RoadPaper::UpdatePreview() {
    // Needs at least one bead: on an empty road the unsigned index would wrap around.
    auto i = roads.bead.size() - 1;
    if (roads.bead.size() > previewLimit || !RecordPreview || !UI) return;
    // Entry 7 falls in column 1, row 1: x = 18.3 + 7.5 = 25.8, y = -17.8 - 7.5 = -25.3.
    engine::Vec2 at{18.3f * float(i / 6) + 7.5f, -17.8f * float(i % 6) - 7.5f};
    UI->bead(RecordPreview, roads.bead[i], at, {previewScaleX, previewScaleY, 1});
}

} // namespace tables
