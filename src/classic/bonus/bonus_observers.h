#pragma once

#include "classic/rules/slot_result.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

namespace classic {

// The older bonus observers of the first seven machines: each tells from a result whether it won
// the bonus (three scatters or more, which also set the bonus level). Nothing in the game makes one;
// `CreateObserver` maps a play type (`One` 0 to `Seven` 6) to its observer.
class BonusObserver {
public:
    explicit BonusObserver(std::string slot) : slotID(std::move(slot)) {}
    virtual ~BonusObserver() = default;

    std::string slotID;

    virtual bool CheckResultBonus(const SlotResult& sr, bool checkToAddBonus);
    virtual void ProcessBonus() {}
    virtual void StartBonus() {}
    virtual void SaveData() {}
    virtual void RestoreData() {}
};

class L1BonusObserver : public BonusObserver {
public:
    L1BonusObserver() : BonusObserver("OceanWorld") {}
};

class L2BonusIndicator;

// Counts its bonuses in the preferences and shows the count on an indicator of its own.
class L2BonusObserver : public BonusObserver {
public:
    static constexpr int BonusTriggerTime = 15;
    static constexpr const char* frequencyKey = "BonusProcessFrequency";
    static constexpr const char* indicatorTemplate = "prefab/game/L2_Bonus_Indicator";

    L2BonusObserver() : BonusObserver("slot02") {}

    int frequency = 0;

    void ProcessBonus() override { ++frequency; }
    void SaveData() override;
    void RestoreData() override;
    // Made on first use under "Canvas", at scale 0.
    engine::Ref<L2BonusIndicator> processIndicator();

private:
    engine::Ref<L2BonusIndicator> indicator_;
};

class L3BonusObserver : public BonusObserver {
public:
    L3BonusObserver() : BonusObserver("slot03") {}
};
class L4BonusObserver : public BonusObserver {
public:
    L4BonusObserver() : BonusObserver("GemsWorld") {}
};
class L5BonusObserver : public BonusObserver {
public:
    L5BonusObserver() : BonusObserver("DragonLegend") {}
};
class L6BonusObserver : public BonusObserver {
public:
    L6BonusObserver() : BonusObserver("slot06") {}
};
class L7BonusObserver : public BonusObserver {
public:
    L7BonusObserver() : BonusObserver("slot07") {}
};

struct SlotObserverFactory {
    // None for a play type outside `One` to `Seven`.
    static std::unique_ptr<BonusObserver> CreateObserver(int playType);
};

// A bonus count that pops up: its text, an image fading in and out, the node scaling up and back.
class L2BonusIndicator : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void progress(int value);

private:
    engine::Ref<engine::Image> image_;
    bool prepared_ = false;
};

// The indicator's template, registered with the classic scene's templates.
void registerBonusIndicatorTemplate(engine::World& world);

} // namespace classic
