#pragma once

#include "reels3/slot_win_symbol_animation.h"

#include "engine/core/random.h"
#include "toolkit/paths/color_array.h"
#include "toolkit/paths/particle_line_draw.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace reels3::america_flag {

// One particle line through the three cells of a payline: a glowing particle runs from the left
// reel to the right one and draws the line behind it.
struct DrawSingle3X3Line : toolkit::ParticleLineDraw {
    // The component the line's delayed steps run on.
    engine::Ref<engine::Component> monoCtx;

    void Setup(engine::Ref<engine::Component> ctx, engine::Ref<engine::Node> lineNode,
               engine::Ref<engine::Node> mover, std::vector<engine::Vec3> pathPos);
};

// AmericaFlag's won-payline display: each payline shown gets a particle line in a colour drawn at
// random from the palette, through the centres of its three cells. Stacks that fill a reel's window
// count as one tile in every row, so they pulse only where the payline crosses them.
class AmericaFlagPaylineSymbolManager
    : public SceneRoleFactory<AmericaFlagPaylineSymbolManager, SlotPaylineSymbolFactory> {
public:
    static constexpr const char* particlePayLineTemplatePath =
        "fire_cannon/Prefabs/AmericaFlag/3x3ParticleLine";
    static constexpr const char* paylineParentPath = "Canvas/slotMachineObject/LineContainer";
    static constexpr const char* reelsPath = "Canvas/slotMachineObject";
    static constexpr float tileAnchorDelay = 0.1f;
    static constexpr float drawSeconds = 0.5f;

    // The line point of each cell, [reel][row], in the space of `paylineParent`.
    std::array<std::array<engine::Vec3, 3>, 3> tilePosition{};
    float flashStayDuration = 0.4f;
    engine::Ref<engine::Node> paylineParent;
    toolkit::ColorArray colorArray;
    std::vector<engine::Color> endColors;
    // Made on the first payline shown and reused for the rest of the scene.
    std::unique_ptr<DrawSingle3X3Line> displayedLine;

    static toolkit::ColorArray CreateColorArray();
    // Measures the cells' centres from the reels as they are laid out.
    void InitTileAnchorPosition();
    std::unique_ptr<DrawSingle3X3Line> CreatePayline(std::vector<engine::Vec3> pathPos, bool flash,
                                                     engine::Color color, engine::Color endColor);

    void ReelResultTiles(const SlotLine& line, const std::vector<int>& column, int ghost,
                         std::array<engine::Ref<SlotTile>, 3>& rows) override;
    void HandlePaylineDisplay(int lineIdx) override;
    void ResetPayline() override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // The particle line sorts above the machine's canvas, the celebration board and popups too, so
    // no line shows while one of them covers the reels.
    bool reelsCovered();

    // The line colours are drawn apart from the game's generator, so showing a payline never moves
    // the draws of the spins that follow.
    engine::Random colourRandom_{colourSeed};
    static constexpr std::uint64_t colourSeed = 0x5eed'f1a6;
};

// AmericaFlag's win symbol animation: the paying cells of each won payline pulse, one payline a
// second, and a reel whose window is one stack pulses only the copy on the payline's row.
class AmericaFlagWinSymbolAnimation
    : public SceneRoleFactory<AmericaFlagWinSymbolAnimation, SlotWinSymbolAnimation> {
public:
    // Per reel: its window is filled by one stack.
    std::array<bool, 3> allLineSeven{};

    void StartAnimationForResult(const GUISlotResult& result) override;
    void SetAllLineSeven();

protected:
    void animateTileOnPayline(SlotTile& tile, std::size_t reel, int row) override;
};

} // namespace reels3::america_flag
