#pragma once

#include "classic/scene/gui_payline_animation.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material.h"
#include "toolkit/flow/flow_step_ops.h"
#include "toolkit/paths/color_array.h"
#include "toolkit/paths/line_style.h"
#include "toolkit/paths/particle_line_draw.h"
#include "toolkit/pools/object_pool_simple.h"

#include <memory>
#include <vector>

namespace classic {

class ParticleLineAnimation;
class Tile;

// One won payline of the particle display: a coloured line renderer along the payline's path and
// a glowing particle that runs the path and draws the line behind it.
struct DrawSingleLine : toolkit::ParticleLineDraw {
    engine::Ref<ParticleLineAnimation> host;

    void Setup(engine::Ref<ParticleLineAnimation> display, engine::Ref<engine::Node> ctx,
               engine::Ref<engine::Node> firstChild, int xcount, int ycount,
               const std::array<int, reelCount>& payline);
};

// The lit copies of one won payline's symbols, shown above the dimmed reels.
struct FlashGridSymbol {
    static constexpr const char* oceanworldWildAnimationPath = "prefab/NewSlot/OceanWorld/WildAnimation";

    engine::Ref<engine::Node> flashGridSymbolTranform;
    std::vector<engine::Ref<engine::Node>> FlashTilesObject;
    std::vector<engine::Ref<engine::Image>> hideWildImage;

    FlashGridSymbol& BuildList(const std::vector<engine::Ref<Tile>>& tiles, engine::Ref<engine::Node> panel,
                               const engine::MaterialPtr& mat, bool showAll);
    void StartFlash();
    void StopFlash();
    void Clear();
};

// The won-payline display of most machines: every won line drawn at once with all won symbols lit,
// then one line after another, each drawn by its running particle in 1.5 s while only its symbols
// glow. The other symbols are dimmed meanwhile.
class ParticleLineAnimation : public GUIPaylineAnimation {
public:
    static constexpr const char* lineTemplatePath = "PaylineAnimation/Prefabs/GoldenParticleLine";
    static constexpr const char* materialPath = "PaylineAnimation/Materials/AdtiveSymbol_AlphaCtrl";
    static constexpr float glowStepSeconds = 0.0625f;

    float min = 0;
    float max = 0.6f;
    float flashInterval = 0.4f;
    float ignoreSymbolAlpha = 0.6f;
    float duration = 1.5f;
    float flashStayDuration = 0.4f;
    engine::MaterialPtr material;
    std::vector<engine::Ref<engine::Image>> tileImages;
    engine::Ref<toolkit::ObjectPoolSimple> simpleObjectPool;
    toolkit::ColorArray colorArray;
    std::vector<engine::Color> endColors;
    engine::Ref<engine::Node> flashSymbolTransform;
    std::vector<std::unique_ptr<DrawSingleLine>> drawLines;
    std::vector<FlashGridSymbol> flashSymbolLines;
    DrawSingleLine* previous = nullptr;
    FlashGridSymbol* previousSymbolLine = nullptr;

    // The 78 line colours, 0xRRGGBB; won line k takes entry k modulo 78.
    static const std::array<int, 78>& lineColors();

    void CreateLines(const WonPaylines& paylines);
    std::unique_ptr<DrawSingleLine> CreatePayline(const std::array<int, reelCount>& payline, bool flash,
                                                  engine::Color color, engine::Color endColor);
    void CeateSymbolsList(const WonTiles& tiles, bool showAll);
    void ShowAllParticleLines(const WonPaylines& paylines, const WonTiles& tiles);
    void StartFalsh();
    void SetAllTileImageToDark();
    void SetAllTileImageToNormal();
    bool ShowingAPayline() const;

    void ShowSinglePaylineAt(int paylineIndex) override;
    void HideAllPaylines() override;
    void Clear() override;
    void presentAllLines(const WonPaylines& paylines, const WonTiles& tiles) override {
        ShowAllParticleLines(paylines, tiles);
    }
    void prepareEachLine(const WonPaylines& paylines, const WonTiles& tiles) override;
    void beforeEachLine() override { SetAllTileImageToDark(); }

    // The reel tiles a won line's cells show.
    static std::vector<engine::Ref<Tile>> tilesOf(const std::vector<Cell>& cells);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine glow();
    void removeAll();

    engine::RoutineId glowRoutine_{};
    bool glowing_ = false;
};

} // namespace classic
