#pragma once

#include "classic/bonus/bonus_action_behaviour.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace classic {

// What bonus a classic machine pays for three or more scatters, one handler per scene type: free
// spins (`isBonusTypeSpin`) or a bonus screen (the pirate machine's pick bonus). It holds one
// behaviour per bonus level 0 to 2; selecting the level (`BonusLV`) makes that behaviour current.
// Each handler lives on the root node for the whole run; the scene switcher chooses the one of the
// machine being entered and the game handler takes it up.
class BonusHandler : public engine::Component {
public:
    bool isBonusTypeSpin = true;
    std::vector<std::shared_ptr<BonusActionBehaviour>> BehaviourList;
    std::shared_ptr<BonusActionBehaviour> ActionBehaviour;

    int BonusLV() const { return bonusLV; }
    // Clamped into the three levels the list holds.
    void BonusLV(int level);

    void DelayAction(float seconds, std::function<void()> callback);

    // The handler of a classic scene type (1 to 9), made on first use; none for other types.
    static engine::Ref<BonusHandler> forSceneType(int sceneType);

private:
    engine::Routine delayed(float seconds, std::function<void()> callback);

    int bonusLV = 0;
};

// The nine handlers. Each is a singleton built the first time its `Instance` is read.
class BonusOcean : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusMagic : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusPirateX : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusGems : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusDragon : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusLuxurious : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusFruit : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusGreenMan : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};
class BonusSlotNine : public BonusHandler {
public:
    static engine::Ref<BonusHandler> Instance();
};

} // namespace classic
