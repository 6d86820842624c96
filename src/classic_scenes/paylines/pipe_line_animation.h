#pragma once

#include "classic/scene/gui_payline_animation.h"
#include "classic_scenes/paylines/round_corner_line.h"
#include "engine/scene/line_renderer.h"
#include "engine/timing/tween.h"
#include "toolkit/paths/line_style.h"
#include "toolkit/pools/object_pool_simple.h"

#include <memory>
#include <vector>

namespace classic {

// One won payline of the pipe display: pooled line fragments with rounded corners. In the per-line
// cycle it frames each symbol the line paid for and breaks the line where it would cross a frame;
// in the all-lines phase it is one whole line. It fades in and out instead of blinking.
class KittyLine {
public:
    struct LineFrag {
        engine::Ref<engine::Node> gameObject;
        engine::Ref<engine::LineRenderer> lineRenderer;
        float fadeDuration = 0.1f;
        // The colours the template gives the renderer, and the same start colour fully transparent.
        toolkit::LineColors lineColor;
        toolkit::LineColors hideColor;
        engine::Tween colorTween;

        explicit LineFrag(engine::Ref<engine::Node> node, float fade);
        void Show();
        void Hide(bool anima);
        void Reset();

    private:
        void fade(toolkit::LineColors from, toolkit::LineColors to, bool disableAtEnd);
        void killTween();
    };

    int xcount = 5;
    int ycount = 3;
    engine::Ref<engine::Node> transformCtx;
    engine::Ref<toolkit::ObjectPoolSimple> objectPool;
    engine::Vec2 halfRectFrameSize{};
    float extendLength = 16;
    float fadeDuration = 0.1f;
    const RoundCornerLine* cornerLine = nullptr;
    std::array<int, reelCount> payline{};
    int rectFrameCount = 0;
    std::vector<std::unique_ptr<LineFrag>> lineFrags;

    KittyLine& Build1(int reels, int rows, engine::Ref<toolkit::ObjectPoolSimple> pool,
                      engine::Ref<engine::Node> ctx, engine::Vec2 halfFrame);
    void SetLineFeature(const std::array<int, reelCount>& rows, int effectiveSymbolCount);
    // The whole line through every cell centre, past both edges of the panel.
    void DrawCompleteLines();
    // The line broken at the frames of the first rectFrameCount symbols.
    void DrawLineFrags();
    // A rounded frame around each of those symbols.
    void DrawRectFrame();
    void Show();
    void Hide(bool anima);
    void Clear();

    static std::vector<engine::Vec3>& ExtendBothSide(std::vector<engine::Vec3>& path, float length);
    static void SetPos(engine::LineRenderer& lineRenderer, std::vector<engine::Vec3> pos,
                       const RoundCornerLine* corner);
    // The path of the line, extended past both edges.
    std::vector<engine::Vec3> extendedPath() const;

private:
    LineFrag& CreateLineFrag();
};

// The won-payline display of the lucky and winnie machine: rounded pipes and symbol frames.
class PipeLineAnimation : public GUIPaylineAnimation {
public:
    static constexpr const char* fragmentTemplatePath = "PaylineAnimation/Prefabs/KittyLine_Ctx";

    engine::Ref<toolkit::ObjectPoolSimple> objectPool;
    float frameInCellPercentage = 0.9f;
    float startRadius = 8;
    float endRadius = 8;
    int cornerPosCount = 10;
    float extendLength = 16;
    float fadeDuration = 0.1f;
    float showAllFadeDuration = 0.08f;
    engine::Vec2 halfRectFrameSize{};
    std::unique_ptr<RoundCornerLine> roundCornerLine;
    std::vector<std::unique_ptr<KittyLine>> kittyLines;
    KittyLine* previous = nullptr;
    KittyLine* next = nullptr;

    void ShowAllPipelines(const WonPaylines& paylines);
    void CreateLines(const WonPaylines& paylines, const std::vector<int>& efftiveCounts, float interval);
    std::unique_ptr<KittyLine> BuildKittyLine(const std::array<int, reelCount>& payline, int efftiveCount);
    void ShowNext();
    void hidePrevious();

    void ShowSinglePaylineAt(int paylineIndex) override;
    void HideAllPaylines() override;
    void Clear() override;
    void presentAllLines(const WonPaylines& paylines, const WonTiles&) override {
        ShowAllPipelines(paylines);
    }
    void prepareEachLine(const WonPaylines& paylines, const WonTiles& tiles) override;

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine showAll(WonPaylines paylines);
    void clearLines();

    engine::RoutineId showAllRoutine_{};
    bool showingAll_ = false;
};

} // namespace classic
