// The floating wilds, the whole-reel wild and the respin effects of a classic reel.
#include "classic/config/symbol_manager.h"
#include "classic/machine/slot_machine.h"
#include "classic/reels/all_line_wild_object_controller.h"
#include "classic/reels/line.h"
#include "classic/rules/respin_rules.h"
#include "classic/scene/scene_info_manager.h"
#include "classic/state/slot_state.h"
#include "engine/timing/tween_node.h"
#include "frame/sound/sound_manager.h"
#include "toolkit/widgets/display_text.h"

#include <fmt/format.h>

namespace classic {

namespace {

// Drawn at 80 percent opacity, so the cells scrolling underneath stay faintly visible.
constexpr engine::Color floatingWildColor{1, 1, 1, 0.8f};
constexpr float alternateSeconds = 0.3f;
constexpr float frontFrameSeconds = 0.0625f;
constexpr float fadeSeconds = 0.5f;
// Waited both before and after each flash, so 4 seconds pass between two flashes of one mark.
constexpr float wildXFlashPause = 2;
constexpr int frontAnimationFrames = 9;

bool inFreeSpins() {
    auto state = SlotState::existing();
    return state && state->State() == SlotState::Bonus;
}

const SymbolTables* tables() {
    auto manager = SymbolManager::Instance();
    return manager ? &manager->tables : nullptr;
}

} // namespace

// Keeps a floating image for each row that shows a wild. The result is true only when a row got a
// new one: a wild landing on a row already held may change its multiplier but does not count, and
// the scene type 9 respin policy ends its chain on that answer. The row arrays must have been
// sized by clearFloatItems first.
bool Line::GenerateWildFloatTile(bool) {
    const auto* machine = tables();
    if (!machine) return false;
    bool made = false;
    const bool freeSpins = inFreeSpins();
    for (int row = 0; row < windowHeight() && row < static_cast<int>(items.size()); ++row) {
        auto tile = items[std::size_t(row)];
        if (!tile || !tile->img || !machine->hasSymbol(tile->finalSymbolID)) continue;
        const auto& symbol = machine->symbol(tile->finalSymbolID);
        auto& floating = floatItems[std::size_t(row)];
        if (!symbol.isWild()) {
            // A held wild would cover a scatter that lands beneath it in free spins, so the held
            // image takes turns showing both.
            if (symbol.isScatter() && freeSpins && floating) StartAnimatingFloatItem(floating, row);
            continue;
        }
        if (!floating) {
            // A copy on the reel itself stays in place while the cells scroll underneath.
            auto cell = tile->img->node();
            auto copy = owner().addChild("FloatWild" + std::to_string(row));
            copy->setSizeDelta(cell->size());
            copy->setWorldPosition(cell->worldPosition());
            copy->setLocalScale(cell->localScale());
            floating = copy->add<engine::Image>();
            floating->sprite = tile->img->sprite;
            floating->raycastTarget = false;
            floating->setColor(floatingWildColor);
            specialResult[std::size_t(row)] = heldWildAfterLanding(0, freeSpins);
            // The mark copies the floating image's sprite, so it is made before stretchFloatItem
            // can swap in the golden wild, and before AnimateWildX, which does nothing for a row
            // without a mark.
            if (freeSpins && !wildXImage[std::size_t(row)]) addWildXMark(floating, row);
            stretchFloatItem(floating);
            if (freeSpins) AnimateWildX(row, 0);
            made = true;
        } else if (freeSpins) {
            auto& multiplier = specialResult[std::size_t(row)];
            multiplier = heldWildAfterLanding(multiplier, true);
            stretchFloatItem(floating);
            // The last digit of the stored value picks the frame set, counted from 0: a value of 3
            // gives set 2, captioned x3 where the machine has no frames. A last digit of 0 gives
            // -1, which AnimateWildX ignores.
            AnimateWildX(row, multiplier % 10 - 1);
        }
    }
    return made;
}

// Stretches only the height and returns to the scale read at the start: a height scale of 1 goes
// to 1.5 and back to 1 within half a second.
void Line::stretchFloatItem(const engine::Ref<engine::Image>& image) {
    auto node = image->node();
    const auto scale = node->localScale();
    engine::tween::sequence(node)
        .append(engine::tween::scale(node, engine::Vec3{scale.x, scale.y * 1.5f, scale.z}, 0.25f)
                    .ease(engine::Ease::OutBack))
        .append(engine::tween::scale(node, scale, 0.25f));
    // The golden wild comes with the machine's package; without one the cell's own wild stays.
    if (goldenWildSprite) image->sprite = goldenWildSprite;
}

// A disabled copy of the floating wild inside it, where the multiplier's frames play; and, for a
// machine without those frames, the multiplier as a caption.
void Line::addWildXMark(const engine::Ref<engine::Image>& floating, int row) {
    auto holder = floating->node();
    // As a child of the floating image the mark follows its stretch and is destroyed with it.
    auto node = holder->addChild("WildX");
    node->setSizeDelta(holder->sizeDelta());
    node->setAnchoredPosition({0, 0});
    node->setLocalScale(1);
    auto mark = node->add<engine::Image>();
    mark->sprite = floating->sprite;
    mark->raycastTarget = false;
    mark->setEnabled(false);
    const auto size = holder->sizeDelta();
    // In the top right corner, clear of the wild's own lettering.
    auto caption = widgets::displayText(node, "Times", "", {size.x * 0.5f, size.y * 0.36f},
                                        widgets::goldText(size.y * 0.28f));
    caption->node()->setAnchoredPosition({size.x * 0.28f, size.y * 0.3f});
    wildXImage[std::size_t(row)] = mark;
}

void Line::stopWildXFlash(int row) {
    auto& running = wildxStopAnimations[std::size_t(row)];
    if (running) stopRoutine(*running);
    running.reset();
}

// Plays one multiplier set on a row's mark. The old flash loop is stopped first, otherwise it
// would keep writing the same sprite. Rows out of range, negative sets and rows without a mark are
// ignored.
void Line::AnimateWildX(int row, int set) {
    if (row < 0 || row >= static_cast<int>(wildXImage.size()) || set < 0) return;
    stopWildXFlash(row);
    auto mark = wildXImage[std::size_t(row)];
    if (!mark) return;
    // A set beyond the machine's list, or an empty one, counts as having no frames. The caption
    // then shows set + 1, so set 1 reads x2, while set 0 clears the text.
    const bool framed = slot && std::size_t(set) < slot->wildxxAnimationSprites.size() &&
                        !slot->wildxxAnimationSprites[std::size_t(set)].empty();
    // Without the machine's frames the cell keeps its own wild and the caption tells the multiplier.
    if (auto caption = mark->node()->find("Times"))
        if (auto text = caption->get<engine::Text>())
            text->setText(!framed && set > 0 ? fmt::format("x{}", set + 1) : "");
    if (framed) run(playWildX(mark, row, set));
}

engine::Routine Line::playWildX(engine::Ref<engine::Image> mark, int row, int set) {
    if (!slot) co_return;
    // Copied because the routine is suspended between frames, and the slot's own list could change
    // or go away meanwhile.
    const auto frames = slot->wildxxAnimationSprites[std::size_t(set)];
    mark->setEnabled(true);
    for (const auto& frame : frames) {
        if (!mark) co_return;
        if (frame) mark->sprite = frame;
        co_await engine::nextFrame();
    }
    AnimateWildXEndFlash(row, set);
}

// Keeps the routine's handle per row, so that the next AnimateWildX or clearFloatItems can stop
// the endless loop in flashWildX.
void Line::AnimateWildXEndFlash(int row, int set) {
    if (row < 0 || row >= static_cast<int>(wildXImage.size()) || !wildXImage[std::size_t(row)]) return;
    stopWildXFlash(row);
    wildxStopAnimations[std::size_t(row)] = run(flashWildX(wildXImage[std::size_t(row)], set));
}

// Repeats until it is stopped or the mark is gone. A set without flash frames ends at once and
// leaves the last picture of playWildX showing.
engine::Routine Line::flashWildX(engine::Ref<engine::Image> mark, int set) {
    if (!slot || std::size_t(set) >= slot->wildxxAnimationEndFlashSprites.size()) co_return;
    const auto frames = slot->wildxxAnimationEndFlashSprites[std::size_t(set)];
    if (frames.empty()) co_return;
    while (mark) {
        co_await engine::wait(wildXFlashPause);
        for (const auto& frame : frames) {
            if (!mark) co_return;
            if (frame) mark->sprite = frame;
            co_await engine::nextFrame();
        }
        co_await engine::wait(wildXFlashPause);
    }
}

void Line::StartAnimatingFloatItem(engine::Ref<engine::Image> image, int row) {
    // One alternation per row: a later settlement finds it still running.
    if (floatItemStatus[std::size_t(row)] > 0) return;
    run(alternate(std::move(image), row));
}

// Swaps the held image between wild and scatter every 0.3 seconds while the row's status stays
// above 0. The wild's sprite is remembered up front and put back at the end, whichever picture was
// showing.
engine::Routine Line::alternate(engine::Ref<engine::Image> image, int row) {
    floatItemStatus[std::size_t(row)] = 1;
    const auto wild = image->sprite;
    // Looked up until found, then kept for the reel. Without it both phases show the wild.
    if (!scatterSprite) {
        auto info = SceneInfoManager::Instance();
        const auto* machine = tables();
        if (info && machine && !machine->scatterSymbolsList.empty()) {
            const auto id = std::size_t(machine->scatterSymbolsList.front());
            if (id < info->iconSprite.size()) scatterSprite = info->iconSprite[id];
        }
    }
    bool showingWild = true;
    while (image && floatItemStatus[std::size_t(row)] > 0) {
        co_await engine::wait(alternateSeconds);
        if (!image) co_return;
        showingWild = !showingWild;
        image->sprite = showingWild || !scatterSprite ? wild : scatterSprite;
    }
    if (image) image->sprite = wild;
}

// Values above 10 keep only their last digit, so 12 becomes 2. Zeroing the status does not end an
// alternation at once: its routine sees the change after the current wait, up to 0.3 seconds
// later, and then restores the wild.
void Line::stopWild_Scatter_Animation() {
    for (auto& value : specialResult)
        if (value > 10) value %= 10;
    std::fill(floatItemStatus.begin(), floatItemStatus.end(), 0);
}

void Line::ChangeFloatItemsAlpha(float alpha) {
    for (auto& image : floatItems) {
        if (!image) continue;
        auto target = image;
        engine::tween::to(
            target, [target] { return target->color().a; },
            [target](float a) {
                auto c = target->color();
                c.a = a;
                target->setColor(c);
            },
            alpha, 0.2f);
    }
}

// Drops the held wilds and sizes the row arrays to the window height, which GenerateWildFloatTile
// and StartAnimatingFloatItem rely on. The flash loops are stopped before their handles are
// overwritten, since afterwards nothing could reach them.
void Line::clearFloatItems() {
    for (auto& image : floatItems)
        if (image) image->node()->destroy();
    for (int row = 0; row < static_cast<int>(wildxStopAnimations.size()); ++row)
        stopWildXFlash(row);
    const auto height = std::size_t(windowHeight());
    wildxStopAnimations.assign(height, std::nullopt);
    floatItems.assign(height, {});
    specialResult.assign(height, 0);
    floatItemStatus.assign(height, 0);
    wildXImage.assign(height, {});
}

// Turning the wild off goes through alc instead of deactivating the object here. The flag changes
// even when the reel has no object.
void Line::allLineWild(bool value) {
    allLineWild_ = value;
    if (!allLineWildObject) return;
    if (value && !allLineWildObject->activeSelf())
        allLineWildObject->setActive(true);
    else if (!value && allLineWildObject->activeSelf() && alc)
        alc->Disappear();
}

void Line::TileAllWild() {
    for (auto& tile : items)
        if (tile) tile->wildMode = true;
}

void Line::startInfinityRolling() {
    setRolling();
    InfinityRolling = true;
}

// Tries once per reel, whatever the outcome. The frames are named animation01 to animation09, and
// a name without a sprite is skipped, so the list can be shorter than nine or empty.
void Line::loadFrontAnimation() {
    if (frontAnimationLoaded_) return;
    frontAnimationLoaded_ = true;
    auto info = SceneInfoManager::Instance();
    if (!info || !info->slotSceneAsset) return;
    for (int k = 1; k <= frontAnimationFrames; ++k)
        if (auto sprite = info->slotSceneAsset->sprite(fmt::format("animation0{}", k)))
            firstLineAnimationSprites.push_back(sprite);
}

// Without the machine's frames the image shows the scene's own picture for as long as it is on.
void Line::frontEffectOn() {
    if (!AnimationImage || AnimationImage->node()->activeSelf()) return;
    loadFrontAnimation();
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(frame::SoundManager::Dog_Respin_Bind_Reel);
    AnimationImage->node()->setActive(true);
    AnimationImage->node()->setAsLastSibling();
    // The reel is passed as a parameter because parameters are copied into the coroutine frame,
    // while a capture would be lost with the temporary lambda once this statement ends.
    run([](engine::Ref<Line> self) -> engine::Routine {
        for (std::size_t i = 0; self && i < self->firstLineAnimationSprites.size(); ++i) {
            if (self->AnimationImage) self->AnimationImage->sprite = self->firstLineAnimationSprites[i];
            co_await engine::wait(frontFrameSeconds);
        }
    }(engine::Ref<Line>(this)));
}

void Line::frontEffectOff() {
    if (!AnimationImage || !AnimationImage->node()->activeSelf()) return;
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(frame::SoundManager::Dog_Respin_Unbind_Reel);
    run([](engine::Ref<Line> self) -> engine::Routine {
        // Counts from the size down to 1 and reads i - 1, since an unsigned index cannot go below
        // zero. Nine frames run from index 8 to 0; with none the image turns off directly.
        for (std::size_t i = self->firstLineAnimationSprites.size(); self && i > 0; --i) {
            if (self->AnimationImage) self->AnimationImage->sprite = self->firstLineAnimationSprites[i - 1];
            co_await engine::wait(frontFrameSeconds);
        }
        if (self && self->AnimationImage) self->AnimationImage->node()->setActive(false);
    }(engine::Ref<Line>(this)));
}

void Line::backgroundEffectOn() {
    if (!SpecialBG || SpecialBG->node()->activeSelf()) return;
    // Made transparent before it is activated, so it does not flash up at full strength.
    SpecialBG->setColor({1, 1, 1, 0});
    SpecialBG->node()->setActive(true);
    auto image = SpecialBG;
    engine::tween::to(
        image, [image] { return image->color().a; },
        [image](float a) {
            image->setColor({1, 1, 1, a});
        },
        1.f, fadeSeconds);
}

void Line::backgroundEffectOff() {
    if (!SpecialBG || !SpecialBG->node()->activeSelf()) return;
    auto image = SpecialBG;
    engine::tween::to(
        image, [image] { return image->color().a; },
        [image](float a) {
            image->setColor({1, 1, 1, a});
        },
        0.f, fadeSeconds)
        .onComplete([image] {
            // The node goes inactive only after the fade, and that is what lets backgroundEffectOn
            // start again.
            if (image) image->node()->setActive(false);
        });
}

} // namespace classic
