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

namespace classic {

namespace {

constexpr engine::Color floatingWildColor{1, 1, 1, 0.8f};
constexpr float alternateSeconds = 0.3f;
constexpr float frontFrameSeconds = 0.0625f;
constexpr float fadeSeconds = 0.5f;

bool inFreeSpins() {
    auto state = SlotState::existing();
    return state && state->State() == SlotState::Bonus;
}

const SymbolTables* tables() {
    auto manager = SymbolManager::Instance();
    return manager ? &manager->tables : nullptr;
}

} // namespace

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
            if (symbol.isScatter() && freeSpins && floating) run(alternate(floating, row));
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
            stretchFloatItem(floating);
            made = true;
        } else if (freeSpins) {
            auto& multiplier = specialResult[std::size_t(row)];
            multiplier = heldWildAfterLanding(multiplier, true);
            stretchFloatItem(floating);
        }
    }
    return made;
}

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

engine::Routine Line::alternate(engine::Ref<engine::Image> image, int row) {
    floatItemStatus[std::size_t(row)] = 1;
    const auto wild = image->sprite;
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

void Line::clearFloatItems() {
    for (auto& image : floatItems)
        if (image) image->node()->destroy();
    const auto height = std::size_t(windowHeight());
    floatItems.assign(height, {});
    specialResult.assign(height, 0);
    floatItemStatus.assign(height, 0);
    wildXImage.assign(height, {});
}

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

void Line::frontEffectOn() {
    if (!AnimationImage || AnimationImage->node()->activeSelf() || firstLineAnimationSprites.empty()) return;
    if (auto sounds = frame::SoundManager::Instance())
        sounds->PlayMarivosSound(frame::SoundManager::Dog_Respin_Bind_Reel);
    AnimationImage->node()->setActive(true);
    AnimationImage->node()->setAsLastSibling();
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
        for (std::size_t i = self->firstLineAnimationSprites.size(); self && i > 0; --i) {
            if (self->AnimationImage) self->AnimationImage->sprite = self->firstLineAnimationSprites[i - 1];
            co_await engine::wait(frontFrameSeconds);
        }
        if (self && self->AnimationImage) self->AnimationImage->node()->setActive(false);
    }(engine::Ref<Line>(this)));
}

void Line::backgroundEffectOn() {
    if (!SpecialBG || SpecialBG->node()->activeSelf()) return;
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
            if (image) image->node()->setActive(false);
        });
}

} // namespace classic
