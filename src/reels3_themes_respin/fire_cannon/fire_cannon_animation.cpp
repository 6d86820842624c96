/*
 * Plays the cannon feature as a chain of callbacks: a shot hides the cannon, its end draws the
 * shells, each explosion calls for the next shell, and the last shell of the last shot slides the
 * tips away and runs the caller's completion. Since every step is started by the one before it, a
 * callback that is dropped stops the feature. One shell of each shot is lucky, and its explosion
 * carries the upgrade, which changes the reel's outcome as well as the picture. Init must come
 * first, as it finds the panels, positions, tips and sounds the rest use.
 */
#include "reels3_themes_respin/fire_cannon/fire_cannon_animation.h"

#include "reels3_themes_respin/fire_cannon/fire_cannon_reels.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_rules.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_settle.h"
#include "reels3_themes_respin/fire_cannon/fire_cannon_symbol_entity_manager.h"

#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "reels3/slot_tile.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/timing/tween_node.h"
#include "frame/player_data.h"
#include "toolkit/animation/gui_move_animation.h"
#include "toolkit/animation/image_sprite_frame_animation.h"
#include "toolkit/widgets/pictures.h"

namespace reels3::fire_cannon {

using engine::Ref;
using engine::Vec2;

namespace {

// Gives an empty reference for a missing machine, reel or tile, so the callers below need no index
// checks of their own.
Ref<SlotTile> tileAt(int lineIdx, int idxOfTile) {
    auto machine = GUISlotMachine::Instance();
    if (!machine || lineIdx < 0 || lineIdx >= int(machine->AllLines.size())) return {};
    const auto& line = machine->AllLines[std::size_t(lineIdx)];
    if (!line || idxOfTile < 0 || idxOfTile >= int(line->tiles.size())) return {};
    return line->tiles[std::size_t(idxOfTile)];
}

} // namespace

std::string FireCannonAnimation::templatePath(int animationIdx) {
    return std::string(animationsPath) + animationNames[std::size_t(animationIdx)];
}

Ref<engine::AudioSource> FireCannonAnimation::sound(const char* name, const char* clip) {
    auto source = node()->addChild(name)->add<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::resources(world()).clip(clip);
    return source;
}

void FireCannonAnimation::play(const Ref<engine::AudioSource>& source) {
    auto profile = frame::PlayerData::Instance();
    if (source && profile && profile->SoundOn()) source->play();
}

void FireCannonAnimation::Init() {
    auto& world = engine::World::current();
    auto& resources = engine::resources(world);
    // Entries stay in reel order, with an empty one where a panel is not found, so an index is
    // always a reel number and users must test the entry. Clearing first keeps a second Init from
    // adding the reels twice.
    animationRect.clear();
    for (int i = 0; i < reelCount; ++i)
        animationRect.push_back(
            world.find(std::string(animationPanelRootName) + "/line" + std::to_string(i + 1)));
    // Each template carries the place its instances take; read it once from a sample.
    for (int k = 0; k < animationCount; ++k)
        if (auto sample = resources.instantiate(templatePath(k), node())) {
            animationPoss[std::size_t(k)] = sample->anchoredPosition();
            sample->destroy();
        }
    if (auto canvas = world.find(canvasRootName))
        if ((tipsRect = resources.instantiate(tipsPath, canvas))) {
            tipsRect->setLocalScale(1);
            tipsRect->setLocalPosition({0, 0, -1});
            tipsRect->setAnchoredPosition(tipsRestPosition);
        }
    fireSound_ = sound("fireSound", "sounds/sfx/cannon_fire");
    whistleSound_ = sound("whistleSound", "sounds/sfx/shell_whistle");
    explosionSound_ = sound("explosionSound", "sounds/sfx/shell_explode");
    upgradeSound_ = sound("upgradeSound", "sounds/sfx/symbol_upgrade");
}

// The first reel's node serves as the measure for all reels. It is kept once found; until then
// each call looks again.
Ref<engine::Node> FireCannonAnimation::LineRect() {
    if (!lineRect_)
        if (auto machine = GUISlotMachine::Instance();
            machine && !machine->AllLines.empty() && machine->AllLines[0])
            lineRect_ = machine->AllLines[0]->node();
    return lineRect_;
}

// The callback runs when the slide ends, or at once when there are no tips, so finish reaches the
// completion either way.
void FireCannonAnimation::slideTips(float y, std::function<void()> done) {
    if (!tipsRect) {
        if (done) done();
        return;
    }
    auto slide = engine::tween::anchorPosY(tipsRect, y, tipsSlideSeconds);
    if (done) slide.onComplete(std::move(done));
}

void FireCannonAnimation::ShowTips() {
    slideTips(tipsShownY);
}

void FireCannonAnimation::HideTips() {
    slideTips(tipsRestPosition.y);
}

void FireCannonAnimation::StartFeature(int fires, std::function<void()> completion) {
    // A completion still waiting is not lost: the two are joined, the earlier one first, and
    // finish runs them as one call.
    if (animationCompletion) {
        animationCompletion = [first = std::move(animationCompletion), second = std::move(completion)] {
            first();
            second();
        };
    } else {
        animationCompletion = std::move(completion);
    }
    ShowTips();
    PlayFireCannonAt(cannonReel, fires);
}

void FireCannonAnimation::testFireCannon() {
    PlayFireCannonAt(cannonReel, world().random().range(minShells, maxShells + 1));
}

void FireCannonAnimation::finish() {
    // The tips go first, so the last upgraded picture is in place before the window is scored.
    Ref<FireCannonAnimation> self(this);
    slideTips(tipsRestPosition.y, [self] {
        if (!self) return;
        // The slot is emptied before the call, so a completion that starts the feature anew finds
        // it free and is not joined to itself.
        if (auto done = std::exchange(self->animationCompletion, nullptr)) done();
    });
}

// The count includes this shot: with 2, the shot plays, ArtilleryShellsFall comes back here with 1
// once the shells are down, and that shot ends in finish.
void FireCannonAnimation::PlayFireCannonAt(int rectIdx, int numsOfFire) {
    // The fired picture is set before the tile is hidden, so it is what shows when the tile comes
    // back after the animation.
    switchTileCannonSymbol(rectIdx, upgradedRow);
    HideTileSymbol(rectIdx, upgradedRow);
    play(fireSound_);
    Ref<FireCannonAnimation> self(this);
    PlayAnimationAt(FireCannon, rectIdx, std::nullopt, animationPoss[FireCannon],
                    [self, rectIdx, numsOfFire] {
                        if (!self) return;
                        self->ShowTileSymbol(rectIdx, upgradedRow);
                        auto& random = self->world().random();
                        const int shells = drawShellCount(random);
                        // The box has one slot a shell and a single 1. With 3 shells and a draw of
                        // 1 it is {0, 1, 0}; the shells count down from 3 and read slots 2, 1 and
                        // 0, so the second to fall is the lucky one.
                        self->LuckyDrawBox.assign(std::size_t(shells), 0);
                        self->LuckyDrawBox[std::size_t(drawLuckyShell(shells, random))] = 1;
                        self->ArtilleryShellsFall(rectIdx, shells, numsOfFire);
                    });
}

// Drops one shell and leaves the others to the callback that runs when its explosion ends. The
// shell count includes the one about to fall, so at 0 the shot is over.
void FireCannonAnimation::ArtilleryShellsFall(int rectIdx, int numsOfShellsToFall, int numsOfFire) {
    if (numsOfShellsToFall < 1) {
        if (numsOfFire > 1)
            PlayFireCannonAt(rectIdx, numsOfFire - 1);
        else
            finish();
        return;
    }
    auto& random = world().random();
    const int target = drawTargetReel(random);
    Ref<FireCannonAnimation> self(this);
    auto next = [self, rectIdx, numsOfShellsToFall, numsOfFire] {
        if (self) self->ArtilleryShellsFall(rectIdx, numsOfShellsToFall - 1, numsOfFire);
    };
    const bool lucky = std::size_t(numsOfShellsToFall - 1) < LuckyDrawBox.size() &&
                       LuckyDrawBox[std::size_t(numsOfShellsToFall - 1)] == 1;
    Vec2 point{0, 0};
    std::optional<toolkit::AnimationAction> upgrade;
    if (lucky) {
        // This runs during the explosion, at upgradeAt, and not when the shell lands. The reel's
        // outcome is changed first and holdUpgradeLanded follows, even if the symbol had no
        // upgrade.
        upgrade = toolkit::AnimationAction(upgradeAt, [self, target] {
            if (!self) return;
            self->UpgradeSymbol(target, upgradedRow);
            FireCannonSettelFSMManager::holdUpgradeLanded();
        });
    } else if (auto rect = LineRect()) {
        // The other shells land across the full width and in the lower part of the height: on a
        // reel of 300 by 400, x runs from -150 to 150 and y from -200 to -80. A lucky shell keeps
        // {0, 0}.
        const Vec2 size = rect->size();
        point = {random.rangeFloat(-size.x / 2, size.x / 2), random.rangeFloat(-size.y / 2, -0.2f * size.y)};
    }
    toolkit::AnimationAction explode(explodeAt, [self, target, upgrade, point, next] {
        if (!self) return;
        play(self->explosionSound_);
        self->PlayAnimationAt(Explosion, target, upgrade, point, next);
    });
    play(whistleSound_);
    // The shell's own completion is empty because the explosion already carries the call for the
    // next shell; passing it here too would drop two shells after one.
    ArtilleryShellsFallAt(target, point, std::move(explode), [] {});
}

void FireCannonAnimation::ArtilleryShellsFallAt(int rectIdx, Vec2 anchorPosition,
                                                toolkit::AnimationAction action,
                                                std::function<void()> completion) {
    if (rectIdx < 0 || rectIdx >= int(animationRect.size()) || !animationRect[std::size_t(rectIdx)]) return;
    auto shell =
        engine::resources(world()).instantiate(templatePath(Shell), animationRect[std::size_t(rectIdx)]);
    auto move = shell ? shell->get<toolkit::GUIMoveAnimation>() : Ref<toolkit::GUIMoveAnimation>();
    if (!move) {
        // Without its template the shell lands at once.
        if (shell) shell->destroy();
        action.DoAction();
        if (completion) completion();
        return;
    }
    move->action = std::move(action);
    move->completion = std::move(completion);
    shell->setLocalScale(1);
    shell->setLocalPosition({0, 0, -1});
    shell->setAnchoredPosition(anchorPosition);
    shell->setActive(true);
}

void FireCannonAnimation::PlayAnimationAt(int animationIdx, int rectIdx,
                                          std::optional<toolkit::AnimationAction> action, Vec2 anchorPosition,
                                          std::function<void()> completion) {
    // Without a panel, or without a frame animation further down, nothing can time the callbacks,
    // so they run at once and in the usual order, and the feature goes on.
    if (rectIdx < 0 || rectIdx >= int(animationRect.size()) || !animationRect[std::size_t(rectIdx)]) {
        if (action) action->DoAction();
        if (completion) completion();
        return;
    }
    auto effect = engine::resources(world()).instantiate(templatePath(animationIdx),
                                                         animationRect[std::size_t(rectIdx)]);
    auto frames = effect ? effect->get<toolkit::ImageSpriteFrameAnimation>()
                         : Ref<toolkit::ImageSpriteFrameAnimation>();
    if (!frames) {
        if (effect) effect->destroy();
        if (action) action->DoAction();
        if (completion) completion();
        return;
    }
    if (action) frames->addAction(std::move(*action));
    if (completion) frames->completion.add(std::move(completion));
    effect->setLocalScale(1);
    effect->setLocalPosition({0, 0, -1});
    effect->setAnchoredPosition(anchorPosition);
    // Activation comes last, so that the action, the completion and the place are set before the
    // animation starts.
    effect->setActive(true);
}

void FireCannonAnimation::UpgradeSymbol(int lineIdx, int idxOfTile) {
    auto machine = GUISlotMachine::Instance();
    auto table = FireCannonSymbolEntityManager::Instance();
    auto tile = tileAt(lineIdx, idxOfTile);
    if (!machine || !table || !tile) return;
    const int id = tile->currentSymbolID;
    const int upgraded = upgradedSymbol(table->symbols, id);
    if (upgraded == id) return;
    // The outcome takes the new symbol at once, while the picture follows at upgradeAt in the
    // change animation. The bound check covers an outcome shorter than the list of tiles.
    auto& outcome = machine->AllLines[std::size_t(lineIdx)]->OutCome;
    if (std::size_t(idxOfTile) < outcome.size()) outcome[std::size_t(idxOfTile)] = upgraded;
    const bool cannon = symbolIsCannon(table->symbols[std::size_t(id)]);
    play(upgradeSound_);
    PlayAnimationAt(cannon ? CannonChange : WildChange, lineIdx,
                    toolkit::AnimationAction(upgradeAt,
                                             [tile, upgraded] {
                                                 if (tile) tile->SetImageForSymbolID(upgraded, false);
                                             }),
                    animationPoss[std::size_t(cannon ? CannonChange : WildChange)], {});
}

void FireCannonAnimation::switchTileCannonSymbol(int lineIdx, int idxOfTile) {
    if (auto tile = tileAt(lineIdx, idxOfTile))
        tile->setSpriteForBaseImage(FireCannonTileManager::firedCannon, false);
}

void FireCannonAnimation::HideTileSymbol(int lineIdx, int idxOfTile) {
    if (auto tile = tileAt(lineIdx, idxOfTile)) tile->node()->setActive(false);
}

void FireCannonAnimation::ShowTileSymbol(int lineIdx, int idxOfTile) {
    if (auto tile = tileAt(lineIdx, idxOfTile)) tile->node()->setActive(true);
}

void FireCannonAppearence::SetupViewAppearence() {
    addMachineLogo(logoPath, {470, 91});
    SetupDecoration();
}

// The static table is built on the first call and lives on, so the reference stays valid. The
// outer frames are shifted by 47.34 towards the middle reel, each mirroring the other.
const ReelGeometry& FireCannonAppearence::geometry() const {
    static const ReelGeometry g{
        .frameOffsets = {{47.34f, -22.95f}, {0, -22.95f}, {-47.34f, -22.95f}},
        .frameSize = {296.86f, 409.8f},
        .haloPositions = {{-295, -27}, {0, -27}, {295, -27}},
        .haloSize = {332.11f, 425.58f},
        .placesBigHalo = false,
        .movePayline = true,
        .paylinePosition = {0, -22.95f},
    };
    return g;
}

} // namespace reels3::fire_cannon
