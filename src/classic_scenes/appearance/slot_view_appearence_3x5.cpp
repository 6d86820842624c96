/*
 * Dresses the shared machine scene for one of nine machines and runs the extra effects of two of
 * them. The scene name selects a component on the canvas, whose numbers come from a table row
 * found by the same name; dressClassicScene then has it attach overlays, place the reel frames and
 * size the reel area. Ocean world and leprechaun also listen to the game event hub: a spin result
 * adds animation copies over tiles, and the next spin removes them. What they add is kept in
 * member lists, so that it can be undone.
 */
#include "classic_scenes/appearance/slot_view_appearence_3x5.h"

#include "classic/config/symbol_manager.h"
#include "classic/machine/game_handler.h"
#include "classic/machine/slot_machine.h"
#include "classic/reels/tile.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

#include <set>

namespace classic {

namespace {

using engine::Ref;
using engine::Vec2;

// Rows stand in the order of sceneNames, because geometryFor uses an index found there to read
// here: "pirate" is the third name and takes the third row. A change to one list needs the same
// change in the other. The table is static, so pointers to its rows stay valid.
const std::array<AppearenceGeometry, 9>& geometries() {
    static const std::array<AppearenceGeometry, 9> table{{
        {"OceanWorld", {1557.56f, 737}, {-620, -310, 0, 310, 620}, {300, 737}, true},
        {"MagicParadise", {1560, 752}, {-620, -310, 0, 310, 620}, {300, 752}, false},
        {"Pirate", {1542, 740}, {-614, -307, 0, 307, 614}, {300, 740}, false},
        {"GemsWorld", {1588, 720}, {-616, -308, 0, 308, 616}, {308, 720}, false},
        {"DragonLegend", {1440, 748}, {-576, -288, 0, 288, 576}, {288, 748}, false},
        {"LuxuriousLife", {1451, 737}, {-576, -288, 0, 288, 576}, {299, 718}, true},
        {"PartyOfFruits", {1535, 742}, {-614, -307, 0, 307, 614}, {307, 742}, true},
        {"Leprechaun", {1400, 720}, {-560, -280, 0, 280, 560}, {280, 720}, true},
        {"Luckyandwinnie", {1480, 701}, {-592, -296, 0, 296, 592}, {296, 701}, false},
    }};
    return table;
}

// Compared exactly, including case: the scene is "PartyofFruits" although its folder is
// "PartyOfFruits". ViewAppearenceForScene repeats these names and must agree with them.
constexpr std::array<std::string_view, 9> sceneNames{"ocean world",   "magic paradise", "pirate",
                                                     "gems world",    "dragon legend",  "luxurious life",
                                                     "PartyofFruits", "leprechaun",     "luckyandwinnie"};

// Reuses the component if the canvas already has it, so asking twice does not add a second one
// that would subscribe to the same events. No canvas gives an empty result.
template <class T>
Ref<SlotViewAppearence3x5> appearanceOn(Ref<engine::Node> canvas) {
    if (!canvas) return {};
    if (auto found = canvas->get<T>()) return found;
    return canvas->add<T>();
}

// Places a template's copy under a parent at its centre, scale 1.
void attach(Ref<engine::Node> child, Ref<engine::Node> parent, Vec2 at = {0, 0}) {
    if (!child) return;
    child->setParent(parent);
    child->setAnchoredPosition(at);
    child->setLocalScale(1);
}

// The id is an index into the symbol table. A negative id, one equal to the table's size or a
// missing manager gives null, which callers test before reading the type.
const Symbol* symbolOf(int id) {
    auto symbols = SymbolManager::Instance();
    if (!symbols || id < 0 || id >= static_cast<int>(symbols->tables.Symbols.size())) return nullptr;
    return &symbols->tables.Symbols[std::size_t(id)];
}

// The tiles of the window, [reel][row].
std::vector<std::vector<Ref<Tile>>> tileGrid() {
    std::vector<std::vector<Ref<Tile>>> grid;
    auto handler = GameHandler::Instance();
    auto machine = handler ? handler->SlotMachine() : Ref<slotMachine>();
    // An empty grid makes the callers' loops and range checks skip every tile.
    if (!machine) return grid;
    for (const auto& line : machine->Lines) {
        grid.emplace_back();
        // A missing reel still leaves an empty column behind, so that an index into the grid
        // remains the reel number.
        if (!line) continue;
        // Takes the items from index 0 up to windowHeight, or fewer if the reel holds fewer; with
        // a height of 3 these are rows 0, 1 and 2.
        for (int row = 0; row < machine->windowHeight && row < static_cast<int>(line->items.size()); ++row)
            grid.back().push_back(line->items[std::size_t(row)]);
    }
    return grid;
}

// A copy of an animation template at a tile's picture, under the symbol panel.
Ref<engine::Node> animationAt(const std::string& path, const Ref<Tile>& tile, Ref<engine::Node> parent) {
    auto& res = engine::resources(parent->world());
    // An empty result means nothing was created, and callers then leave the tile as it is.
    if (!tile || !tile->img || !res.hasTemplate(path)) return {};
    auto copy = res.instantiate(path, parent);
    if (!copy) return {};
    copy->setLocalScale(1);
    // The copy hangs under the symbol panel and the tile under its reel, so only world coordinates
    // put one over the other.
    copy->setWorldPosition(tile->img->node()->worldPosition());
    copy->setActive(true);
    return copy;
}

} // namespace

// Returns null for an unknown name. The pointer refers to the static table and needs no release.
const AppearenceGeometry* SlotViewAppearence3x5::geometryFor(std::string_view sceneName) {
    for (std::size_t i = 0; i < sceneNames.size(); ++i)
        if (sceneNames[i] == sceneName) return &geometries()[i];
    return nullptr;
}

Ref<SlotViewAppearence3x5> SlotViewAppearence3x5::ViewAppearenceForScene(std::string_view sceneName) {
    auto canvas = engine::World::current().find("Canvas");
    if (sceneName == "ocean world") return appearanceOn<OceanWorldAppearence>(canvas);
    if (sceneName == "magic paradise") return appearanceOn<MagicpParadiseAppearence>(canvas);
    if (sceneName == "pirate") return appearanceOn<PirateAppearence>(canvas);
    if (sceneName == "gems world") return appearanceOn<GemsWorldAppearence>(canvas);
    if (sceneName == "dragon legend") return appearanceOn<DragonLegendAppearence>(canvas);
    if (sceneName == "luxurious life") return appearanceOn<LuxuriousLifeAppearence>(canvas);
    if (sceneName == "PartyofFruits") return appearanceOn<PartyOfFruitsAppearence>(canvas);
    if (sceneName == "leprechaun") return appearanceOn<LeprechaunAppearence>(canvas);
    if (sceneName == "luckyandwinnie") return appearanceOn<LuckyandwinnieAppearence>(canvas);
    return {};
}

// ---- the table ----

TableAppearence::TableAppearence(std::string_view sceneName) : geometry_(geometryFor(sceneName)) {
    // The constructor is protected and each subclass passes a name from the table, so geometry_ is
    // not null here. The two paths must match those that registerAppearanceTemplates builds.
    const std::string folder = std::string(prefabRoot) + geometry_->folder;
    LineDecorationSpacePath = folder + "/lineSpace";
    LineIndicatorPath = folder + "/indicator";
}

// Returns the new copy, or empty if the front panel or the template is absent. Each successful
// call adds another copy.
Ref<engine::Node> TableAppearence::attachToFront(const std::string& templatePath) {
    auto front = world().find("Canvas/SloViewObject/addup_front");
    auto& res = engine::resources(world());
    if (!front || !res.hasTemplate(templatePath)) return {};
    auto copy = res.instantiate(templatePath, front);
    attach(copy, front);
    return copy;
}

// Meant to run once per scene, since a second run would stack a second pair of overlays on the
// front panel.
void TableAppearence::SetupViewAppearence() {
    if (geometry().indicatorFirst) {
        attachToFront(LineIndicatorPath);
        attachToFront(LineDecorationSpacePath);
    } else {
        attachToFront(LineDecorationSpacePath);
        attachToFront(LineIndicatorPath);
    }
    SetupDecoration();
}

void TableAppearence::SetupLineFrame(const std::vector<Ref<engine::Node>>& lines) {
    const auto& g = geometry();
    // Stops at the shorter of the two lists and skips empty entries without shifting the rest.
    // Pirate's second frame lands at -307 * 2/3, about -204.7.
    for (std::size_t i = 0; i < lines.size() && i < g.reelX.size(); ++i) {
        if (!lines[i]) continue;
        lines[i]->setAnchoredPosition({g.reelX[i] * layoutScale, 0});
        lines[i]->setSizeDelta(g.reelFrameSize * layoutScale);
    }
}

void TableAppearence::SetupLinesParent(Ref<engine::Node> linesParent) {
    if (!linesParent) return;
    const Vec2 size = geometry().linesParentSize * layoutScale;
    // The old size and height are read before the setters below overwrite them, because the area
    // and frame are adjusted by the difference.
    const Vec2 oldSize = linesParent->sizeDelta();
    const float oldY = linesParent->anchoredPosition().y;
    const float y = linesParentY * layoutScale;
    linesParent->setAnchoredPosition({0, y});
    linesParent->setSizeDelta(size);
    // The reels keep their centre on screen; the area around them and its frame grow with them.
    if (auto area = linesParent->parent()) {
        // Growing by the difference keeps the border around the reels as wide as it was. If the
        // parent was 1000 wide, pirate's 1542 * 2/3 = 1028 widens the area by 28. A repeated call
        // finds no difference and changes nothing.
        area->setSizeDelta(area->sizeDelta() + size - oldSize);
        // Cancels the parent's own shift: if it stood at 0 and goes to about -26.7, the area rises
        // by about 26.7.
        area->setAnchoredPosition(area->anchoredPosition() + Vec2{0, oldY - y});
        if (auto frame = area->find("Frame")) {
            frame->setSizeDelta(frame->sizeDelta() + size - oldSize);
            frame->setAnchoredPosition({0, y});
        }
    }
    // Nothing else sizes the payline panel: it lies exactly over the reels.
    if (auto views = world().find("Canvas/SloViewObject")) {
        // Comes last because it copies the reel parent's world position, which the moves above
        // have just changed.
        views->setSizeDelta(size);
        views->setWorldPosition(linesParent->worldPosition());
    }
}

// ---- ocean world ----

OceanWorldAppearence::OceanWorldAppearence() : TableAppearence("ocean world") {}

// Replaces the table's version: the indicator goes to the front panel and the coloured glow to the
// background panel, with no line space. The images found here are kept for applyLook.
void OceanWorldAppearence::SetupViewAppearence() {
    if (auto indicator = attachToFront(LineIndicatorPath))
        IndicatorImages = indicator->getAllInChildren<engine::Image>(true);
    auto back = world().find("Canvas/SloViewObject/addup_background");
    auto& res = engine::resources(world());
    if (back && res.hasTemplate(LineDecorationBackgroundPath)) {
        auto blue = res.instantiate(LineDecorationBackgroundPath, back);
        // The background panel already lies over the reel parent, which stands at (0, -40) itself.
        attach(blue, back);
        if (blue) backgroundColorImage = blue->get<engine::Image>();
        // The machine opens in its usual colours; free spins switch them.
        if (backgroundColorImage) backgroundColorImage->setColor(NormalColor);
    }
    SetupDecoration();
}

void OceanWorldAppearence::SetupLineFrame(const std::vector<Ref<engine::Node>>& lines) {
    TableAppearence::SetupLineFrame(lines);
    // Rebuilt on each call, so images of earlier frames are not recoloured. Empty lines are left
    // out, so an index here need not be a reel number; applyLook treats all entries alike and does
    // not depend on it.
    reelBGImages.clear();
    for (const auto& line : lines)
        if (line) reelBGImages.push_back(line->get<engine::Image>());
}

void OceanWorldAppearence::onStart() {
    auto& res = engine::resources(world());
    const std::string root = "NewSlotResources/SlotSceneTexture/OceanWorld/New/";
    NormalSprite = res.sprite("游戏界面/reelbg");
    BonusSprite = res.sprite(root + "reelbg_2");
    // Right before left, the order in which buildIndicator creates the marks, since applyLook
    // matches sprites to images by index.
    normalIndicatorSprites = {res.sprite(root + "normal/right"), res.sprite(root + "normal/left")};
    bonusIndicatorSprites = {res.sprite(root + "bonus/right"), res.sprite(root + "bonus/left")};
    bonusAnimationParent = world().find("Canvas/SloViewObject/paylinesSymbolPanel");
    // Each subscription here has its counterpart in onDestroy; a handler added in one place must
    // be added in the other.
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onEnterState.add(this, &OceanWorldAppearence::onEnterState);
        hub->onExitState.add(this, &OceanWorldAppearence::onExitState);
        hub->onGameWillSpin.add(this, &OceanWorldAppearence::onGameWillSpin);
        hub->onSpinResultCreated.add(this, &OceanWorldAppearence::onSpinResultCreated);
    }
}

void OceanWorldAppearence::onDestroy() {
    // Without the removal the hub would still hold handlers of a destroyed component. The hub
    // itself may already be gone at this point.
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onEnterState.remove(this, &OceanWorldAppearence::onEnterState);
        hub->onExitState.remove(this, &OceanWorldAppearence::onExitState);
        hub->onGameWillSpin.remove(this, &OceanWorldAppearence::onGameWillSpin);
        hub->onSpinResultCreated.remove(this, &OceanWorldAppearence::onSpinResultCreated);
    }
}

// Switches glow, reel backgrounds and indicator marks together, so the three do not end up in
// different looks. Parts that were not found during setup are skipped.
void OceanWorldAppearence::applyLook(bool bonus) {
    if (backgroundColorImage) backgroundColorImage->setColor(bonus ? BonusColor : NormalColor);
    for (auto& image : reelBGImages)
        if (image) image->sprite = bonus ? BonusSprite : NormalSprite;
    const auto& sprites = bonus ? bonusIndicatorSprites : normalIndicatorSprites;
    for (std::size_t i = 0; i < IndicatorImages.size() && i < sprites.size(); ++i) {
        // A mark whose sprite is missing keeps the one it shows.
        if (!IndicatorImages[i] || !sprites[i]) continue;
        IndicatorImages[i]->sprite = sprites[i];
        // The image keeps its old size when its sprite changes, so it is fitted to the new sprite.
        IndicatorImages[i]->setNativeSize();
    }
}

void OceanWorldAppearence::onEnterState(const std::string& state) {
    // Other states pass without effect, so the free-spin look lasts from entering "Bonus" until
    // leaving it.
    if (state == "Bonus") applyLook(true);
}

void OceanWorldAppearence::onExitState(const std::string& state) {
    if (state == "Bonus") applyLook(false);
}

// Undoes onSpinResultCreated: removes the animation copies and shows the tile pictures it had
// hidden. Both lists are then emptied, so the next result starts afresh and nothing is restored
// twice.
void OceanWorldAppearence::onGameWillSpin() {
    for (auto& animation : bonusAnimationObject)
        engine::destroy(animation);
    for (auto& image : hideBonusImage)
        if (image) image->setEnabled(true);
    bonusAnimationObject.clear();
    hideBonusImage.clear();
}

void OceanWorldAppearence::onSpinResultCreated(const SlotResult& result) {
    // Only a result that awards free spins goes on; any other leaves the scatters still.
    if (result.freeSpinNumbersOfTime <= 0 || !bonusAnimationParent) return;
    for (const auto& reel : tileGrid())
        for (const auto& tile : reel) {
            const Symbol* symbol = tile ? symbolOf(tile->finalSymbolID) : nullptr;
            if (!symbol || symbol->type != "scatter") continue;
            auto animation = animationAt(bonusAnimationPath, tile, bonusAnimationParent);
            // Tested before the picture is hidden, so a tile without an animation copy stays
            // visible.
            if (!animation) continue;
            tile->img->setEnabled(false);
            bonusAnimationObject.push_back(animation);
            // Remembered so that onGameWillSpin can enable the picture again; a hidden picture
            // left out of this list would stay hidden.
            hideBonusImage.push_back(tile->img);
        }
}

// ---- leprechaun ----

void LeprechaunAppearence::onStart() {
    animationParent = world().find("Canvas/SloViewObject/paylinesSymbolPanel");
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onGameWillSpin.add(this, &LeprechaunAppearence::onGameWillSpin);
        hub->onSpinResultCreated.add(this, &LeprechaunAppearence::onSpinResultCreated);
    }
}

void LeprechaunAppearence::onDestroy() {
    // Mirrors onStart, so the hub keeps no handler of this component after it is gone.
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &LeprechaunAppearence::onGameWillSpin);
        hub->onSpinResultCreated.remove(this, &LeprechaunAppearence::onSpinResultCreated);
    }
}

void LeprechaunAppearence::onGameWillSpin() {
    for (auto& animation : animationObject)
        engine::destroy(animation);
    animationObject.clear();
    // Forgetting the tiles lets the same ones be animated again on the next result.
    wildTile.clear();
}

// Handles two independent cases: scatters anywhere in the window when free spins are awarded, and
// wilds on winning lines in any result. Unlike ocean world it leaves the tile pictures enabled
// under the animations, so there is nothing to show again later.
void LeprechaunAppearence::onSpinResultCreated(const SlotResult& result) {
    if (!animationParent) return;
    const auto grid = tileGrid();
    if (result.freeSpinNumbersOfTime > 0)
        for (const auto& reel : grid)
            for (const auto& tile : reel) {
                const Symbol* symbol = tile ? symbolOf(tile->finalSymbolID) : nullptr;
                if (symbol && symbol->type == "scatter")
                    if (auto a = animationAt(scatterAnimationPath, tile, animationParent))
                        animationObject.push_back(a);
            }
    for (const auto& [line, cells] : result.winTilesDictionart) {
        (void)line;
        for (const auto& cell : cells) {
            // Cells outside the grid are skipped, which also covers an empty grid and a reel with
            // fewer rows.
            if (cell.reel < 0 || cell.reel >= static_cast<int>(grid.size())) continue;
            const auto& column = grid[std::size_t(cell.reel)];
            if (cell.row < 0 || cell.row >= static_cast<int>(column.size())) continue;
            const auto& tile = column[std::size_t(cell.row)];
            const Symbol* symbol = tile ? symbolOf(tile->finalSymbolID) : nullptr;
            if (!symbol || symbol->type != "wild") continue;
            auto node = tile->node();
            // One wild can belong to several winning lines. If reel 2, row 1 counts on two lines,
            // the second visit stops here and the tile gets one animation instead of two stacked
            // ones.
            if (std::find(wildTile.begin(), wildTile.end(), node) != wildTile.end()) continue;
            // Recorded before the animation is tried, so a tile whose template is missing is not
            // tried again for its other lines.
            wildTile.push_back(node);
            if (auto a = animationAt(wildAnimationPath, tile, animationParent)) animationObject.push_back(a);
        }
    }
}

// ---- dressing ----

void dressClassicScene(Ref<engine::Node>, std::string_view sceneName,
                       const std::vector<Ref<engine::Node>>& lineFrames, Ref<engine::Node> linesParent) {
    // An unknown scene name or a missing canvas gives no appearance, and the scene keeps its own
    // layout.
    auto appearance = SlotViewAppearence3x5::ViewAppearenceForScene(sceneName);
    if (!appearance) return;
    // The overlays go on first; SetupLinesParent comes last and fits the panel that holds them to
    // the reels' final size and place.
    appearance->SetupViewAppearence();
    appearance->SetupLineFrame(lineFrames);
    appearance->SetupLinesParent(linesParent);
}

} // namespace classic
