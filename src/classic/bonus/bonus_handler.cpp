/*
 * Builds the bonus handler of each classic machine and picks one by scene type. An Instance call
 * puts its handler on the root and fills three behaviours, one per level, only while the list is
 * empty, so later calls return it with its level and behaviours intact. Selecting a level then
 * makes one of those shared behaviours current.
 */
#include "classic/bonus/bonus_handler.h"

#include "classic/bonus/show_ui_behaviour.h"
#include "classic/bonus/spin_behaviour.h"
#include "frame/mono_singletion.h"

#include <algorithm>
#include <array>

namespace classic {

namespace {

constexpr const char* pirateBonusScreen = "prefab/game/BonusPirateUI";

// The first read adds the handler to the root and fills its three levels.
template <class T>
engine::Ref<BonusHandler> handlerWith(std::array<int, 3> rounds, bool wildMode = false) {
    auto handler = frame::addRootService<T>();
    if (handler && handler->BehaviourList.empty())
        for (int count : rounds)
            handler->BehaviourList.push_back(std::make_shared<SpinBehaviour>(count, wildMode));
    return handler;
}

} // namespace

// ActionBehaviour stays null until a level is first selected, even though bonusLV starts at 0.
// Level 5 becomes 2; if the list is too short for the level, the previous behaviour remains
// current.
void BonusHandler::BonusLV(int level) {
    bonusLV = std::clamp(level, 0, 2);
    if (std::size_t(bonusLV) < BehaviourList.size()) ActionBehaviour = BehaviourList[std::size_t(bonusLV)];
}

void BonusHandler::DelayAction(float seconds, std::function<void()> callback) {
    run(delayed(seconds, std::move(callback)));
}

// The callback is taken by value because the coroutine outlives the call that started it. An empty
// one is skipped, since calling an empty std::function throws.
engine::Routine BonusHandler::delayed(float seconds, std::function<void()> callback) {
    co_await engine::wait(seconds);
    if (callback) callback();
}

engine::Ref<BonusHandler> BonusOcean::Instance() {
    return handlerWith<BonusOcean>({10, 15, 20});
}
// All three levels give 15 rounds, and each behaviour is built with wild mode on.
engine::Ref<BonusHandler> BonusMagic::Instance() {
    return handlerWith<BonusMagic>({15, 15, 15}, true);
}
// Does not use handlerWith, because its levels open a screen instead of counting rounds. The type
// flag is cleared along with the first fill.
engine::Ref<BonusHandler> BonusPirateX::Instance() {
    auto handler = frame::addRootService<BonusPirateX>();
    if (handler && handler->BehaviourList.empty()) {
        for (int level = 0; level < 3; ++level)
            handler->BehaviourList.push_back(std::make_shared<ShowUIBehaviour>(pirateBonusScreen));
        handler->isBonusTypeSpin = false;
    }
    return handler;
}
engine::Ref<BonusHandler> BonusGems::Instance() {
    return handlerWith<BonusGems>({10, 15, 20});
}
engine::Ref<BonusHandler> BonusDragon::Instance() {
    return handlerWith<BonusDragon>({12, 12, 12});
}
engine::Ref<BonusHandler> BonusLuxurious::Instance() {
    return handlerWith<BonusLuxurious>({12, 12, 12});
}
engine::Ref<BonusHandler> BonusFruit::Instance() {
    return handlerWith<BonusFruit>({12, 12, 12});
}
engine::Ref<BonusHandler> BonusGreenMan::Instance() {
    return handlerWith<BonusGreenMan>({6, 6, 6});
}
engine::Ref<BonusHandler> BonusSlotNine::Instance() {
    return handlerWith<BonusSlotNine>({8, 9, 10});
}

engine::Ref<BonusHandler> BonusHandler::forSceneType(int sceneType) {
    using Maker = engine::Ref<BonusHandler> (*)();
    // The order is the scene type less one: type 3 reads index 2, the pirate handler. The table
    // holds functions, not handlers, so only the requested handler is built.
    static constexpr std::array<Maker, 9> makers{
        &BonusOcean::Instance, &BonusMagic::Instance,    &BonusPirateX::Instance,
        &BonusGems::Instance,  &BonusDragon::Instance,   &BonusLuxurious::Instance,
        &BonusFruit::Instance, &BonusGreenMan::Instance, &BonusSlotNine::Instance};
    if (sceneType < 1 || sceneType > int(makers.size())) return {};
    return makers[std::size_t(sceneType - 1)]();
}

} // namespace classic
