/*
 * Plays the two-stage Santa animation over tile 1 of a reel, opens the bonus game and dresses the
 * scene. PlaySantaAnimationAt hides the symbol, runs template 0 and then template 1 in the reel's
 * rect, and brings the symbol back at the end; a new spin cuts this short through
 * stopWildAnimation. raiseOverlay and lowerOverlay move the tile's additionImage into that rect
 * and back, with its old placement kept in raised_. Init has to come before the animations, as it
 * fills animationRect and animationPoss.
 */
#include "reels3_themes_bonus/merry_chirsmas/merry_chirsmas_animation.h"

#include "reels3_themes_bonus/chained_action.h"
#include "reels3_themes_bonus/merry_chirsmas/present_collect_view.h"

#include "reels3/game_event_handler.h"
#include "reels3/gui_slot_machine.h"
#include "reels3/slot_line.h"
#include "reels3_themes_bonus/bonus_tables.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "frame/player_data.h"
#include "frame/popups/gui_view.h"
#include "toolkit/widgets/widget.h"

namespace reels3::merry_chirsmas {

void MerryChirsmasAnimationController::onStart() {
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.add(this, &MerryChirsmasAnimationController::stopWildAnimation);
}

void MerryChirsmasAnimationController::onDestroy() {
    // Undoes the subscription from onStart, so the hub does not call into a destroyed controller
    // at the next spin.
    if (auto hub = GameEventHandler::Instance())
        hub->onGameWillSpin.remove(this, &MerryChirsmasAnimationController::stopWildAnimation);
    GUIAnimationController<MerryChirsmasAnimationController>::onDestroy();
}

void MerryChirsmasAnimationController::Init() {
    InitAnimationRect();
    InitAnimationsTemplates();
}

void MerryChirsmasAnimationController::InitAnimationRect() {
    auto& world = engine::World::current();
    animationRect.clear();
    SantaSayMerryChrismasVoices.clear();
    const bool withVoices = soundIsOn();
    for (int i = 0; i < 3; ++i) {
        auto rect = world.find(std::string(rectPath) + std::to_string(i + 1));
        // A rect that is not found is pushed too, so index i still means reel i. The voice list
        // skips such gaps, so its indexes need not match the reels.
        animationRect.push_back(rect);
        if (!rect || !withVoices) continue;
        auto voice = rect->add<engine::AudioSource>();
        voice->playOnAwake = false;
        voice->loop = false;
        voice->volume = 0.5f;
        voice->clip = engine::resources(world).clip(std::string(voicePath) + std::to_string(i + 1));
        SantaSayMerryChrismasVoices.push_back(voice);
    }
}

void MerryChirsmasAnimationController::InitAnimationsTemplates() {
    animationPoss.clear();
    auto& resources = engine::resources(world());
    for (const char* path : templatePaths) {
        // The template's own placement, read from a probe that is thrown away at once.
        engine::Vec2 position{0, 0};
        if (auto probe = resources.instantiate(path, owner())) {
            position = probe->anchoredPosition();
            probe->destroy();
        }
        // Pushed as 0, 0 even when the template gave no probe, so animationPoss stays parallel to
        // templatePaths.
        animationPoss.push_back(position);
    }
}

void MerryChirsmasAnimationController::addFinishAction(std::function<void()> action) {
    chainAction(AnimationFinishAction, std::move(action));
}

void MerryChirsmasAnimationController::DoBonusGameFinishAction() {
    // The action is moved out before it runs, so a second call does nothing, and a finish action
    // added from inside it is not wiped.
    if (auto action = std::exchange(AnimationFinishAction, nullptr)) action();
}

// When the view opens, the finish comes later, from the continuation that ChrismasBonusGame hands
// to its victory board.
void MerryChirsmasAnimationController::BonusGame() {
    auto view =
        frame::GUIView::Display("Canvas", bonusGamePath, 0.3f, false, engine::Ease::Linear, false, true);
    // Without the game nothing would ever finish the settle: go on at once.
    if (!view) DoBonusGameFinishAction();
}

void MerryChirsmasAnimationController::PlaySantaGreeting() {
    if (!soundIsOn() || SantaSayMerryChrismasVoices.empty()) return;
    const int k = world().random().range(0, int(SantaSayMerryChrismasVoices.size()));
    if (auto voice = SantaSayMerryChrismasVoices[std::size_t(k)]) voice->play();
}

// Gives an empty Ref for an index out of range or a missing machine or line, so callers test one
// result instead of checking bounds.
engine::Ref<SlotTile> MerryChirsmasAnimationController::tileAt(int lineIdx, int idxOfTile) {
    auto machine = GUISlotMachine::Instance();
    if (!machine || lineIdx < 0 || lineIdx >= int(machine->AllLines.size())) return {};
    const auto& line = machine->AllLines[std::size_t(lineIdx)];
    if (!line || idxOfTile < 0 || idxOfTile >= int(line->tiles.size())) return {};
    return line->tiles[std::size_t(idxOfTile)];
}

void MerryChirsmasAnimationController::HideTileSymbol(int lineIdx, int idxOfTile) {
    auto tile = tileAt(lineIdx, idxOfTile);
    if (!tile) return;
    if (!tile->otherImages.empty() && tile->otherImages.front())
        if (auto collector = presentCollectView::Instance())
            collector->TransformGift(tile->otherImages.front()->node());
    if (tile->additionImage) tile->additionImage->material = nullptr;
    // Just the base image is switched off; an enabled additionImage stays visible and is lifted
    // into the animation's rect.
    if (tile->baseImage) tile->baseImage->setEnabled(false);
    raiseOverlay(lineIdx);
}

void MerryChirsmasAnimationController::raiseOverlay(int lineIdx) {
    auto tile = tileAt(lineIdx, 1);
    if (!tile || !tile->additionImage || !tile->additionImage->enabled()) return;
    if (lineIdx < 0 || lineIdx >= int(animationRect.size()) || !animationRect[std::size_t(lineIdx)]) return;
    auto overlay = tile->additionImage->node();
    const auto& rect = animationRect[std::size_t(lineIdx)];
    // The placement is saved only when the overlay comes from outside the rect. Saving again while
    // it is raised would overwrite the old placement, and lowerOverlay could not bring it back.
    if (overlay->parent() != rect) {
        raised_[tile.get()] = {overlay->anchorMin(),        overlay->anchorMax(), overlay->pivot(),
                               overlay->anchoredPosition(), overlay->sizeDelta(), overlay->localScale(),
                               overlay->localPosition().z};
        // Same size and place on screen, now centred on its own anchors in the rect.
        const auto corners = overlay->worldCorners();
        // Read before the anchors change. An overlay stretched to 200 wide can have a sizeDelta of
        // 0, but once both anchors meet in one point sizeDelta is the full size and must be 200.
        const engine::Vec2 size = overlay->size();
        overlay->setParent(rect, true);
        overlay->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        overlay->setPivot({0.5f, 0.5f});
        overlay->setSizeDelta(size);
        // Opposite corners average to the centre, where the new pivot lies: (100, 50) and (300,
        // 250) give (200, 150).
        overlay->setWorldPosition((corners[0] + corners[2]) * 0.5f);
    }
    // Later siblings draw on top, so this is repeated whenever a new animation node has joined the
    // rect.
    overlay->setAsLastSibling();
}

void MerryChirsmasAnimationController::lowerOverlay(SlotTile& tile) {
    if (!tile.additionImage) return;
    auto overlay = tile.additionImage->node();
    const engine::Ref<engine::Node> home(&tile.owner());
    // An overlay already on its tile is left alone, so tiles that were never raised can be passed
    // in too.
    if (overlay->parent() == home) return;
    overlay->setParent(home);
    if (auto place = raised_.find(&tile); place != raised_.end()) {
        const auto& was = place->second;
        // Anchors, pivot and size go back before the anchored position, which is measured from
        // them. The old z comes last, joined to the x and y that result.
        overlay->setAnchors(was.anchorMin, was.anchorMax);
        overlay->setPivot(was.pivot);
        overlay->setSizeDelta(was.sizeDelta);
        overlay->setLocalScale(was.localScale);
        overlay->setAnchoredPosition(was.anchoredPosition);
        const auto position = overlay->localPosition();
        overlay->setLocalPosition({position.x, position.y, was.z});
        raised_.erase(place);
    }
}

void MerryChirsmasAnimationController::ShowTileSymbol(int lineIdx, int idxOfTile) {
    if (auto tile = tileAt(lineIdx, idxOfTile)) resetTile(*tile);
}

void MerryChirsmasAnimationController::resetTile(SlotTile& tile) {
    lowerOverlay(tile);
    if (tile.baseImage) tile.baseImage->setEnabled(true);
}

// Returns an empty Ref when the rect, the template or its frame animation is missing. The
// completion then never runs, so the caller has to restore the tile itself. The value of animation
// must be a valid index into templatePaths.
engine::Ref<toolkit::ImageSpriteFrameAnimation>
MerryChirsmasAnimationController::PlayAnimationAt(int animation, int rectIdx,
                                                  std::function<void()> completion) {
    if (rectIdx < 0 || rectIdx >= int(animationRect.size()) || !animationRect[std::size_t(rectIdx)])
        return {};
    auto node = engine::resources(world()).instantiate(templatePaths[std::size_t(animation)],
                                                       animationRect[std::size_t(rectIdx)]);
    if (!node) return {};
    auto frames = node->getInChildren<toolkit::ImageSpriteFrameAnimation>(true);
    if (!frames) {
        node->destroy();
        return {};
    }
    // Kept inactive while the completion and the placement are set, so the frames do not start
    // half prepared.
    node->setActive(false);
    frames->fadeOut = false;
    if (completion) frames->completion.add(std::move(completion));
    node->setLocalScale(1);
    node->setLocalPosition({0, 0, -1});
    // Comes after setLocalPosition, so the template's own placement wins over the zeros given
    // there for x and y.
    if (std::size_t(animation) < animationPoss.size())
        node->setAnchoredPosition(animationPoss[std::size_t(animation)]);
    node->setActive(true);
    return frames;
}

void MerryChirsmasAnimationController::PlaySantaAnimationAt(int rectIdx) {
    HideTileSymbol(rectIdx, 1);
    engine::Ref<MerryChirsmasAnimationController> self(this);
    auto shake = PlayAnimationAt(0, rectIdx, [self, rectIdx] {
        if (!self) return;
        // The second stage starts from the completion of the first, and the symbol returns when
        // the second one ends.
        auto breathe = self->PlayAnimationAt(1, rectIdx, [self, rectIdx] {
            if (self) self->ShowTileSymbol(rectIdx, 1);
        });
        if (breathe) self->frameAnimations.push_back(breathe);
        self->raiseOverlay(rectIdx);
    });
    // The first animation is listed too, so a spin that starts while it plays removes it.
    if (shake) {
        frameAnimations.push_back(shake);
        // HideTileSymbol raised the overlay before this node existed, so it has to be raised again
        // to lie above it.
        raiseOverlay(rectIdx);
    } else {
        // Without a first stage there is no completion to wait for, so the hidden symbol is
        // brought back here.
        ShowTileSymbol(rectIdx, 1);
    }
}

void MerryChirsmasAnimationController::stopWildAnimation() {
    // An empty list means no animation has been started since the last clearing, so there is no
    // tile to restore.
    if (frameAnimations.empty()) return;
    for (auto& animation : frameAnimations)
        if (animation) animation->owner().destroy();
    frameAnimations.clear();
    // The list does not tell which reel an animation belonged to, so tile 1 of all three reels is
    // reset.
    for (int reel = 0; reel < 3; ++reel)
        if (auto tile = tileAt(reel, 1)) {
            resetTile(*tile);
            if (!tile->owner().activeSelf()) tile->owner().setActive(true);
        }
}

void MerryChrismasAppearence::SetupViewAppearence() {
    auto& world = engine::World::current();
    auto& resources = engine::resources(world);
    if (auto top = world.find("Canvas/slotFrame/addon-top"))
        if (auto lights = resources.instantiate(lightPath, top)) {
            lights->setAnchoredPosition({0, 0});
            lights->setLocalScale(1);
        }
    // A missing anchor or template skips just its own part, and SetupDecoration still runs.
    if (auto middle = world.find("Canvas/slotMachineObject/addon-middle")) {
        if (auto collector = resources.instantiate(giftBoxPath, middle)) {
            collector->setAnchoredPosition({0, 0});
            collector->setLocalScale(engine::Vec3{0.95f, 0.95f, 1});
        }
        // The collector and the flying gifts draw over the reels.
        middle->setAsLastSibling();
    }
    SetupDecoration();
}

const ReelGeometry& MerryChrismasAppearence::geometry() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The three-entry lists run from left to right, as the halo x values -285, 0 and 285
    // show.
    static const ReelGeometry g{
        .frameOffsets = {{61, -3}, {0, -3}, {-61, -3}},
        .frameSize = {292.57f, 429.74f},
        .haloPositions = {{-285, 0}, {0, 0}, {285, 0}},
        .haloSize = {343.2f, 480.5f},
        .bigHaloPosition = {-5, -5},
        .bigHaloSize = {905, 467.4f},
        .movePayline = true,
        .paylinePosition = {0, -3},
    };
    return g;
}

std::vector<engine::ClipRef> ChirstmasSceneSoundManager::newClipForReelSpin() {
    std::vector<engine::ClipRef> clips;
    auto& resources = engine::resources(world());
    // The clip names count from 1, so the four paths end in 1 to 4.
    for (int k = 1; k <= 4; ++k)
        clips.push_back(resources.clip(std::string(reelSpinPath) + std::to_string(k)));
    return clips;
}

} // namespace reels3::merry_chirsmas
