/*
 * Turns the wheels' XML text into a table of sectors and answers weight and key lookups from it.
 * Both lookups load the table anew and replace `mNeedleDic`, so a reference into it does not
 * survive the next call.
 */
#include "progression/wheels/bonus_xml.h"

#include "engine/assets/resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>

namespace progression {

WheelTable readWheelTable(std::string_view xml) {
    WheelTable table;
    pugi::xml_document doc;
    // Text that does not parse gives an empty table, not an error.
    if (!doc.load_buffer(xml.data(), xml.size())) return table;
    std::function<void(const pugi::xml_node&)> visit = [&](const pugi::xml_node& node) {
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            // Drops a namespace prefix, so "x:RECORD" counts as "RECORD".
            if (auto colon = name.rfind(':'); colon != std::string_view::npos) name = name.substr(colon + 1);
            if (name == "RECORD") {
                // Missing attributes read as 0, so of several records without a Top only the first
                // is kept.
                AwardsData record{.top = child.attribute("Top").as_int(),
                                  .name = child.attribute("Name").as_int(),
                                  .max = child.attribute("Max").as_float(),
                                  .min = child.attribute("Min").as_float(),
                                  .probability = child.attribute("Probability").as_float()};
                const bool taken = std::any_of(table.begin(), table.end(),
                                               [&](const AwardsData& a) { return a.top == record.top; });
                if (!taken) table.push_back(record);
            }
            visit(child);
        }
    };
    visit(doc);
    return table;
}

WheelTable BonusXML::LoadXML(std::string_view xmlFile) {
    auto text = engine::resources(world()).text("json/" + std::string(xmlFile));
    return text ? readWheelTable(*text) : WheelTable{};
}

std::vector<float> BonusXML::GetProbabilityAll(std::string_view xml) {
    // The weights keep the table's order: weight i belongs to record i, whose key is i + 1 when
    // keys run from 1.
    mNeedleDic = LoadXML(xml);
    std::vector<float> weights;
    for (const auto& record : mNeedleDic)
        weights.push_back(record.probability);
    return weights;
}

AwardsData BonusXML::GetTopInfo(int top, std::string_view xml) {
    mNeedleDic = LoadXML(xml);
    for (const auto& record : mNeedleDic)
        if (record.top == top) return record;
    return {};
}

} // namespace progression
