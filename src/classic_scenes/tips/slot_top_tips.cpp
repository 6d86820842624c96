/*
 * Shows one tip panel per spin from a set loaded for the current machine. On awake the machine's
 * template is instantiated under this node and its children become the hidden tips. On start the
 * bar subscribes to the game hub, whose spin events then drive ShowNext and Hide until destruction
 * removes both handlers. Without scene info or a registered template the tips stay empty and spins
 * change nothing.
 */
#include "classic_scenes/tips/slot_top_tips.h"

#include "classic/scene/scene_info_manager.h"
#include "classic/state/slot3x5f_game_event_handler.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace classic {

std::string SlotTopTips::templatePath(std::string_view sceneName) {
    return "prefab/NewSlot/SlotTopTipsPrefab/" + std::string(sceneName);
}

void SlotTopTips::onAwake() {
    Setup(FindGameTemplate());
}

engine::Ref<engine::Node> SlotTopTips::FindGameTemplate() {
    auto info = SceneInfoManager::Instance();
    if (!info) return {};
    const auto path = templatePath(info->slotID);
    auto& res = engine::resources(world());
    if (!res.hasTemplate(path)) return {};
    auto made = res.instantiate(path, node());
    if (!made) return {};
    made->setLocalScale(1.f);
    made->setAnchoredPosition({0, 0});
    return made;
}

void SlotTopTips::Setup(engine::Ref<engine::Node> tipsRoot) {
    root = tipsRoot;
    tips.clear();
    if (!root) return;
    // The order of the children is the order of the cycle.
    for (auto& child : root->children()) {
        tips.push_back(child);
        child->setActive(false);
    }
}

void SlotTopTips::onStart() {
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onGameWillSpin.add(this, &SlotTopTips::ShowNext);
        hub->onGameFinishSpin.add(this, &SlotTopTips::Hide);
    }
}

void SlotTopTips::onDestroy() {
    if (auto hub = Slot3x5FGameEventHandler::Instance()) {
        hub->onGameWillSpin.remove(this, &SlotTopTips::ShowNext);
        hub->onGameFinishSpin.remove(this, &SlotTopTips::Hide);
    }
}

void SlotTopTips::Hide() {
    if (!root) return;
    for (auto& child : root->children())
        if (child->activeSelf()) child->setActive(false);
}

void SlotTopTips::Show() {
    Show(now);
}

void SlotTopTips::Show(int i) {
    if (i < 0 || i >= static_cast<int>(tips.size())) return;
    for (auto& tip : tips)
        if (tip) tip->setActive(false);
    if (auto& tip = tips[static_cast<std::size_t>(i)]; tip && !tip->activeSelf()) tip->setActive(true);
}

// Advances before showing: with three tips and now at 0, successive spins show tips 1, 2, 0.
void SlotTopTips::ShowNext() {
    // A machine without tips has nothing to cycle through.
    if (tips.empty()) return;
    now = (now + 1) % static_cast<int>(tips.size());
    Show(now);
}

// Shows the current tip first and advances afterwards, so from 0 it shows tip 0 and leaves now at
// 1.
void SlotTopTips::ShowThenNext() {
    if (tips.empty()) return;
    Show(now);
    now = (now + 1) % static_cast<int>(tips.size());
}

} // namespace classic
