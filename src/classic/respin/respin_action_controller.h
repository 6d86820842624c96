#pragma once

#include "engine/scene/component.h"
#include "engine/timing/routine.h"

namespace classic {

class slotMachine;

// The respin policy of the classic machine being played: what happens after the respin decision,
// at the all-reels-stopped step and at the start and end of free spins. One policy per kind lives on
// the root node for the whole run; each machine start attaches the one of its scene type
// (`forSceneType`), then calls `InitPreferences` and `enterSlotEvent`. The base does nothing.
class RespinActionController : public engine::Component {
public:
    engine::Ref<slotMachine> attachedSlot;

    virtual void enterSlotEvent() {}
    // The decision said no: end the chain and let the round end continue.
    virtual void handleNoRespin() {}
    // The decision said yes: set up and start the respin.
    virtual void handleRespinHappened() {}
    // Writes the controller's three respin flags.
    virtual void InitPreferences() {}
    virtual void handleEnterFreeSpin() {}
    virtual void handleExitFreeSpin() {}
    // True when this stop is not settled because another respin follows.
    virtual bool breakRespinCalculate() { return false; }
    virtual void handleBeforeCalculateEvent() {}
    // True when a window drawn now that holds a new wild is not settled but respun, as
    // `breakRespinCalculate` will tell at its stop.
    virtual bool respinsOnNewHeldWild() const { return false; }
    // True when landed wilds are kept as held tiles and recorded in the wild/scatter table.
    virtual bool NeedCheckWildScatterTable() { return false; }

    // The policy of a scene type: 9 holds wilds while reels 2 to 5 respin, 8 grows wild reels,
    // every other type never respins.
    static engine::Ref<RespinActionController> forSceneType(int sceneType);

protected:
    // Whether respins may come in free spins and in respins, and free spins count in respins.
    void setRespinFlags(bool allowed);
};

// Scene type 9: once reels 2 to 5 all show a wild, every wild is held while reels 2 to 5 spin again
// and the first reel rolls on, as long as each spin adds a wild; the window is then settled once.
class NormalSpinReSpinActionController : public RespinActionController {
public:
    static engine::Ref<NormalSpinReSpinActionController> Instance();

    void enterSlotEvent() override;
    void handleNoRespin() override;
    void handleRespinHappened() override;
    void InitPreferences() override;
    void handleEnterFreeSpin() override;
    void handleExitFreeSpin() override;
    bool breakRespinCalculate() override;
    void handleBeforeCalculateEvent() override;
    bool respinsOnNewHeldWild() const override;
    bool NeedCheckWildScatterTable() override { return true; }

private:
    engine::Routine releaseFirstReel();
};

// Scene type 8: a fifth reel of wilds grows a stack of wild reels leftwards while the respins win;
// in free spins every reel whose wild took part in a win turns wild and the others spin again.
class FreeSpinNormalSpinReSpinActionController : public RespinActionController {
public:
    static engine::Ref<FreeSpinNormalSpinReSpinActionController> Instance();

    void handleNoRespin() override;
    void handleRespinHappened() override;
    void InitPreferences() override;
};

// Every other scene type.
class NoReSpinActionController : public RespinActionController {
public:
    static engine::Ref<NoReSpinActionController> Instance();

    void handleNoRespin() override;
    void handleRespinHappened() override;
    void InitPreferences() override;
};

} // namespace classic
