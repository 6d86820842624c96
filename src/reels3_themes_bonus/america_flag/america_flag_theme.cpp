#include "reels3_themes_bonus/america_flag/america_flag_theme.h"

#include "reels3_themes_bonus/america_flag/america_flag_line_manager.h"
#include "reels3_themes_bonus/america_flag/america_flag_payline_display.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_line_preferences.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_line_view.h"
#include "reels3_themes_bonus/america_flag/america_flag_slot_tile_view.h"
#include "reels3_themes_bonus/america_flag/america_flag_symbol_entity_manager.h"
#include "reels3_themes_bonus/america_flag/america_flag_tile_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particles.h"
#include "engine/scene/world.h"
#include "engine/ui/effect_graphics.h"

namespace reels3::america_flag {
namespace {

// The payline draws over the reels and their pulsing symbols.
constexpr int lineSortingOrder = 1;

// The particle line: the renderer on the root, the moving head as child 0 and its sparks below it.
// Sizes are in the reel container's units.
engine::Ref<engine::Node> buildParticleLine(engine::Ref<engine::Node> parent) {
    engine::World::BuildScope scope(parent->world());
    auto root = parent->addChild("3x3ParticleLine");
    auto line = root->add<engine::LineRenderer>();
    line->startWidth = line->endWidth = 30;
    line->cornerVertices = 4;
    line->endCapVertices = 4;
    line->sprite = "paylines/line_soft";
    line->sortingOrder = lineSortingOrder;
    root->add<engine::LineGraphic>();
    auto head = root->addChild("Head");
    auto sparks = head->addChild("Sparks");
    auto particles = sparks->add<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = true;
    particles->duration = 1;
    particles->space = engine::SimulationSpace::World;
    particles->startLifetime = {0.25f, 0.55f};
    particles->startSpeed = {20, 60};
    particles->startSize = {30, 60};
    particles->rateOverTime = 140;
    particles->shape.type = engine::EmitterShape::Circle;
    particles->shape.radius = 8;
    particles->colorOverLifetime =
        engine::Gradient::between(engine::colors::white, engine::Color{1, 1, 1, 0});
    particles->sprite = "fx/glow";
    particles->sortingOrder = lineSortingOrder;
    sparks->add<engine::ParticleRenderer>();
    return root;
}

} // namespace

void addAmericaFlagRoles() {
    SymbolEntityManager::themes().add<AmericaFlagSymbolEntityManager>(sceneName);
    SlotLineManager::themes().add<AmericaFlagLineManager>(sceneName);
    SlotLinePreferences::themes().add<AmericaFlagSlotLinePreferences>(sceneName);
    SlotLineView::themes().add<AmericaFlagSlotLineView>(sceneName);
    SlotTileManager::themes().add<AmericaFlagTileManager>(sceneName);
    SlotTileView::themes().add<AmericaFlagSlotTileView>(sceneName);
    SlotPaylineSymbolFactory::themes().add<AmericaFlagPaylineSymbolManager>(sceneName);
    SlotWinSymbolAnimation::themes().add<AmericaFlagWinSymbolAnimation>(sceneName);
}

void registerAmericaFlagTemplates(engine::World& world) {
    engine::resources(world).registerTemplate(AmericaFlagPaylineSymbolManager::particlePayLineTemplatePath,
                                              buildParticleLine);
}

} // namespace reels3::america_flag
