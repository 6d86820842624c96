#pragma once

#include "classic/scene/gui_payline_animation.h"
#include "engine/ui/graphic.h"
#include "toolkit/flow/run_plan.h"
#include "toolkit/pools/object_pool_simple.h"

#include <memory>
#include <vector>

namespace classic {

class OvalLineAnimation;
class Tile;

// One won payline drawn as oval segments, one between each pair of neighbouring reels, centred
// between the two cell centres, turned along the line and larger the more rows it climbs. It blinks
// twice when flashed and then stays hidden.
class OvalLine {
public:
    struct LineFrag {
        engine::Ref<engine::Node> gameObject;
        engine::Ref<engine::Image> image;

        void Show();
        void Hide();
        // Back to the centre, level, scale 1 and hidden.
        void Reset();
    };

    engine::Ref<OvalLineAnimation> host;
    engine::Ref<engine::Node> transformCtx;
    engine::Ref<toolkit::ObjectPoolSimple> objectPool;
    float interval = 0.5f;
    std::vector<LineFrag> lineFrags;
    toolkit::RunPlan runPlan;

    OvalLine& Builder(engine::Ref<OvalLineAnimation> display, engine::Ref<engine::Node> ctx,
                      engine::Ref<toolkit::ObjectPoolSimple> pool, float blinkInterval,
                      const std::array<int, reelCount>& payline, int xcount, int ycount);
    void UpdateInterval(float blinkInterval) { interval = blinkInterval; }
    void StartFlash();
    void StopFlash() { runPlan.Stop(); }
    void Show();
    void Hide();
    void Clear();

private:
    LineFrag CreateLineFrag();
};

// The blinking of one won payline's symbols with its line: all but wilds and scatters vanish and
// come back twice, ending shown.
class ShowHideGridSymbol {
public:
    std::vector<engine::Ref<Tile>> tiles;
    float interval = 0.5f;
    toolkit::RunPlan runPlan;

    ShowHideGridSymbol& Build(engine::Ref<OvalLineAnimation> display, std::vector<engine::Ref<Tile>> wonTiles,
                              float blinkInterval);
    void UpdateInterval(float blinkInterval) { interval = blinkInterval; }
    void StartFlash();
    void StopFlash() { runPlan.Stop(); }
    void Show();
    void Hide();
    void Clear();
};

// The won-payline display of the pirate, dragon and leprechaun machines: blinking oval segments.
class OvalLineAnimation : public GUIPaylineAnimation {
public:
    static constexpr const char* segmentTemplatePath = "PaylineAnimation/Prefabs/singleOvalLine";
    static constexpr float blinkInterval = 0.5f;
    static constexpr float showAllStepSeconds = 2;

    engine::Ref<toolkit::ObjectPoolSimple> objectPool;
    std::vector<std::unique_ptr<OvalLine>> ovalLines;
    std::vector<std::unique_ptr<ShowHideGridSymbol>> gridSymbol;
    OvalLine* previous = nullptr;
    ShowHideGridSymbol* previousSymbol = nullptr;
    int index = 0;

    void CreateLines(const WonPaylines& paylines, float interval);
    void CeateSymbolsList(const WonTiles& tiles, float interval);
    void AutoShowEach();
    void InitLines(const WonPaylines& paylines) { CreateLines(paylines, blinkInterval); }

    void ShowAllPaylines() override;
    void ShowSinglePaylineAt(int paylineIndex) override;
    void HideAllPaylines() override;
    void Clear() override;
    void presentAllLines(const WonPaylines& paylines, const WonTiles& tiles) override;
    void prepareEachLine(const WonPaylines& paylines, const WonTiles& tiles) override;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine showAll();

    engine::RoutineId showAllRoutine_{};
    bool showingAll_ = false;
};

} // namespace classic
