#pragma once

#include "reels3/scene_role_factory.h"

#include "engine/core/math.h"

#include <functional>
#include <string_view>
#include <vector>

namespace reels3 {

class SymbolEntityManager;

// The per-machine reel rules: the strip and the weighted stop of each reel, the tile scale, and the
// highlight the reels show as they stop and after a win. One per machine scene, on "Canvas"; a theme
// derives through `SceneRoleFactory<Theme, SlotLineManager>` and adds itself to `themes()`.
//
// Most themes answer `selectdWheelAt` and `randomLocationForIndex` with `stripFrom` and
// `weightedStopFrom` on their symbol table: the strip of the set in force, and a uniform pick from
// the reel's weighted stop list.
class SlotLineManager : public engine::Component {
public:
    static constexpr const char* rootName = canvasRootName;

    engine::Vec3 tileLocalScale{1, 1, 1};
    // Height of a ghost step as a fraction of a tile height (theme reel views read it).
    float ghostDivideTile = 0.5f;
    bool didInit = false;

    static engine::Ref<SlotLineManager> LineManagerForScene(std::string_view sceneName);
    static SceneRoleTable<SlotLineManager>& themes();

    // Sets the tile scale and ghost step once; called every time a reel's scene is set.
    virtual void Init() {}
    // Win highlight of a reel after a winning spin.
    virtual void LineFinishSpinCheck(int /*reel*/) {}
    // The strip of the reel in the set in force.
    virtual std::vector<int> selectdWheelAt(int /*reel*/) { return {}; }
    // A stop index into that strip.
    virtual int randomLocationForIndex(int /*reel*/) { return 0; }
    // Whether the reels stopped so far (0 to reel) show the theme's highlight pattern; also picks the
    // scatter stop sound.
    virtual bool ShouldLineHaloAnimate(int /*reel*/) { return false; }
    virtual void ShowLineHaloAnimation(int /*reel*/) {}

    static std::vector<int> stripFrom(const SymbolEntityManager& table, int reel);
    int weightedStopFrom(const SymbolEntityManager& table, int reel);
};

// Whether every reel from 0 to `reel` of the machine shows a centre symbol that `accepts` takes: the
// pattern of the reels stopped so far that a theme's `ShouldLineHaloAnimate` looks for.
bool centresUpTo(int reel, const std::function<bool(int)>& accepts);

// Whether a centre symbol asks for the special stop sound: a wild or a seven.
bool ShouldPlayScatterStopSound(const SymbolEntityManager& table, int centreSymbol);

} // namespace reels3
