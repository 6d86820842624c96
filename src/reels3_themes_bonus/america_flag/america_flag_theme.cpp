#include "reels3_themes_bonus/america_flag/america_flag_theme.h"

#include "reels3_themes_bonus/america_flag/america_flag_appearence.h"
#include "reels3_themes_bonus/america_flag/america_flag_line_manager.h"
#include "reels3_themes_bonus/america_flag/america_flag_payline_display.h"
#include "reels3_themes_bonus/america_flag/america_flag_settle.h"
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
#include "toolkit/widgets/widget.h"

#include <string>
#include <utility>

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

// The payline numbers in the frame's border beside the reels: each payline's number at the row where
// it enters the left reel and at the row where it leaves the right one; a straight payline's badge
// sits on its row, a diagonal's beside it, towards the centre.
engine::Ref<engine::Node> buildPaylineIndicator(engine::Ref<engine::Node> parent) {
    struct Badge {
        int number;
        int leftRow;
        int rightRow;
    };
    constexpr Badge badges[] = {{1, 1, 1}, {2, 0, 0}, {3, 2, 2}, {4, 0, 2}, {5, 2, 0}};
    // In the template's space, which the appearance places 26 units left of and 1 above the reels'
    // middle: the rows of a ghost rest and the centre, and the middles of the frame's side borders.
    constexpr float rowY[] = {123.4f, -3.8f, -131};
    constexpr float diagonalShift = 50;
    constexpr float leftX = -454;
    constexpr float rightX = 506;
    constexpr engine::Vec2 badgeSize{44, 44};
    auto root = widgets::box(parent, "indicator", {980, 423});
    for (const auto& badge : badges) {
        const std::string sprite = "fire_cannon/AmericaFlag/indicator/" + std::to_string(badge.number);
        const bool straight = badge.leftRow == badge.rightRow;
        for (const auto& [x, row] : {std::pair{leftX, badge.leftRow}, std::pair{rightX, badge.rightRow}}) {
            auto image = widgets::image(root, "line" + std::to_string(badge.number), sprite, badgeSize);
            image->raycastTarget = false;
            const float towardsCentre = straight ? 0 : row == 0 ? -diagonalShift : diagonalShift;
            image->node()->setAnchoredPosition({x, rowY[row] + towardsCentre});
        }
    }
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
    SettleFSMManager::themes().add<AmericaFlagSettleFSMManager>(sceneName);
    SceneViewAppearence::themes().add<AmericaFlagAppearence>(sceneName);
}

void registerAmericaFlagTemplates(engine::World& world) {
    auto& resources = engine::resources(world);
    resources.registerTemplate(AmericaFlagPaylineSymbolManager::particlePayLineTemplatePath,
                               buildParticleLine);
    resources.registerTemplate(AmericaFlagAppearence::paylineNumberIndicator, buildPaylineIndicator);
}

} // namespace reels3::america_flag
