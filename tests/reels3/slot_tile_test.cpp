/*
 * Checks that one slot tile copying another rebuilds its sprite for the requested blur instead of
 * taking over the source's sprite. A small manager turns symbol ids into sprite names, so the
 * outcome can be read back from the tiles as a plain string.
 */
#include "frame/game_test.h"
#include "reels3/slot_tile.h"

#include <gtest/gtest.h>

namespace reels3 {
namespace {

// Shows symbols by name, as the named-sprite themes do.
class NamedTiles : public SceneRoleFactory<NamedTiles, SlotTileManager> {
public:
    void SetImageForTile(int symbolID, bool blur, SlotTile& tile) override {
        tile.currentSymbolID = symbolID;
        tile.isBlur = blur;
        tile.setSpriteForBaseImage("symbol" + std::to_string(symbolID), blur);
    }
};

class SlotTileTest : public testsupport::GameTest {};

TEST_F(SlotTileTest, ABlurredSymbolCopiedSharpLosesItsBlurredSprite) {
    world.createRoot("Canvas");
    auto tiles = world.createRoot("tiles");
    auto top = tiles->addChild("top")->add<SlotTile>();
    auto bottom = tiles->addChild("bottom")->add<SlotTile>();
    for (const auto& tile : {top, bottom})
        tile->sceneTileManager = NamedTiles::Instance();

    top->SetImageForSymbolID(4, true);
    EXPECT_EQ(top->baseImageString, "symbol4_blur");
    // Symbol 4 carries over from the blurred tile, but false asks for a sharp copy, so
    // symbol4_blur has to become symbol4.
    bottom->CopyForm(*top, false);
    EXPECT_EQ(bottom->currentSymbolID, 4);
    EXPECT_FALSE(bottom->isBlur);
    EXPECT_EQ(bottom->baseImageString, "symbol4");
}

} // namespace
} // namespace reels3
