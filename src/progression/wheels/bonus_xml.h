#pragma once

#include "frame/mono_singletion.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace progression {

// One sector of the prize wheels: its key `top` (1..n in table order), the prize in coins (`name`),
// the stop angles in degrees that lie inside the sector, and its relative weight.
struct AwardsData {
    int top = 0;
    int name = 0;
    float max = 0;
    float min = 0;
    float probability = 0;
};

// The wheels' prize table, in table order; a later record with a key already present is dropped.
using WheelTable = std::vector<AwardsData>;

// Reads every "RECORD" element, at any depth, of the table's XML text.
WheelTable readWheelTable(std::string_view xml);

// The prize table service: reads "json/" + name from the resources on every call, as the wheels ask
// for it, and keeps the last table read.
class BonusXML : public frame::MonoSingletion<BonusXML> {
public:
    static engine::Ref<BonusXML> getInstance() { return Instance(); }
    static constexpr const char* turntable = "turntable";

    WheelTable mNeedleDic;

    WheelTable LoadXML(std::string_view xmlFile);
    // The weights in key order.
    std::vector<float> GetProbabilityAll(std::string_view xml);
    // The record with this key; an empty record (0 coins) when none has it.
    AwardsData GetTopInfo(int top, std::string_view xml);
};

} // namespace progression
