/*
 * Fills the feature and rule pages from one JSON file of texts, choosing the entry by the
 * switcher's current scene type. Parsing is all or nothing, so a page either works from a complete
 * table or keeps the text it has. The table is loaded anew at each `setTextContent`, and a rule or
 * feature text is translated before it reaches its label. The feature page also points its inline
 * sprite names at the machine's own folder.
 */
#include "frame/paytable/machine_info_views.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "frame/language_service.h"
#include "frame/ui_switch_manager.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace frame {

namespace {

bool readTexts(const nlohmann::json& table, const char* key, std::vector<std::string>& out) {
    auto found = table.find(key);
    if (found == table.end() || !found->is_array()) return false;
    for (const auto& item : *found) {
        if (!item.is_string()) return false;
        // Entries read before a bad item stay in `out`; `parse` then drops the whole table, so
        // none of them are shown.
        out.push_back(item.get<std::string>());
    }
    return true;
}

int currentSceneType() {
    auto switcher = UISwitchManager::Instance();
    return switcher ? switcher->sceneType : 0;
}

} // namespace

std::optional<MachineInfoTexts> MachineInfoTexts::parse(std::string_view json) {
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so ends as `nullopt`.
    auto table = nlohmann::json::parse(json, nullptr, false);
    if (!table.is_object()) return std::nullopt;
    MachineInfoTexts texts;
    if (!readTexts(table, "gamerule", texts.gamerule) ||
        !readTexts(table, "gamefeature", texts.gamefeature) ||
        !readTexts(table, "gamefeatureTitle", texts.gamefeatureTitle))
        return std::nullopt;
    return texts;
}

std::optional<MachineInfoTexts> MachineInfoTexts::load(engine::World& world) {
    auto text = engine::resources(world).text(resourcePath);
    auto texts = text ? parse(*text) : std::nullopt;
    if (!texts) engine::Log::warning("the machine texts in {} cannot be read", resourcePath);
    return texts;
}

// Scene types count from 1: with three texts, 1 picks the first and 3 the last, while 0 or 4 gives
// the empty string.
std::string MachineInfoTexts::entry(const std::vector<std::string>& texts, int sceneType) {
    return sceneType >= 1 && sceneType <= int(texts.size()) ? texts[std::size_t(sceneType - 1)]
                                                            : std::string();
}

std::string MachineInfoTexts::translated(const std::string& english) {
    if (english.empty()) return english;
    return Language::LanguageService::Instance().GetFromFile(translationFile, english, english);
}

std::string InlineSpriteSet::resolve(std::string_view text) const {
    // With the folder "Icons", the name coin becomes Icons/coin, its quotes kept as found. A name
    // that already holds a slash does not match, so resolving twice adds no second folder.
    static const std::regex spriteName(R"(<sprite name=("?)([^">/]+)("?)>)");
    return std::regex_replace(std::string(text), spriteName, "<sprite name=$1" + folder + "/$2$3>");
}

void SlotFeatureViewController::setTextContent() {
    const int sceneType = currentSceneType();
    const InlineSpriteSet set = sceneType >= 1 && sceneType <= int(allAsset.size())
                                    ? allAsset[std::size_t(sceneType - 1)]
                                    : InlineSpriteSet{};
    auto texts = MachineInfoTexts::load(world());
    if (!texts) return;
    if (content) {
        // Translated before the sprite names are resolved, since the lookup is made with the
        // untouched English text.
        const std::string feature =
            MachineInfoTexts::translated(MachineInfoTexts::entry(texts->gamefeature, sceneType));
        content->setText(set.folder.empty() ? feature : set.resolve(feature));
    }
    if (title) title->setText(MachineInfoTexts::entry(texts->gamefeatureTitle, sceneType));
}

void SlotRuleViewController::setTextContent() {
    auto texts = MachineInfoTexts::load(world());
    if (texts && RuleText)
        RuleText->setText(
            MachineInfoTexts::translated(MachineInfoTexts::entry(texts->gamerule, currentSceneType())));
}

} // namespace frame
