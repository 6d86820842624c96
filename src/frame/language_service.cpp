/*
 * Loads the current language's JSON files into two tables, one merged and one per file, and
 * answers text lookups from them. The first Instance() call builds the service inside the running
 * world; its constructor reads the list of languages and then goes through Language(), the same
 * path a later switch takes. That call empties the tables, rebuilds the fallback font chain and
 * runs loadFile for each path found. Lookups leave the tables unchanged, and the formatting
 * helpers keep no state.
 */
#include "frame/language_service.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "frame/gui_debug.h"

#include <algorithm>
#include <memory>

namespace frame::Language {
namespace {

// The service belongs to the running world: a new game (or a new test) starts with a fresh one.
class LanguageServiceHolder : public engine::System {
public:
    explicit LanguageServiceHolder(engine::World&) {}
    std::unique_ptr<LanguageService> service;
};

// The CJK face every language falls back to, and the regional cuts that go before it.
constexpr std::string_view japaneseCut = "fonts/NotoSansCJKBold";
struct RegionalCut {
    std::string_view language, font;
};
constexpr RegionalCut regionalCuts[] = {{"Korean", "fonts/NotoSansCJKBoldKR"},
                                        {"ChineseSimplified", "fonts/NotoSansCJKBoldSC"},
                                        {"ChineseTraditional", "fonts/NotoSansCJKBoldTC"}};

// "Localization/English/lobby" gives "lobby"; a path without a slash comes back whole.
std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

LanguageService& LanguageService::Instance() {
    auto& holder = engine::World::current().system<LanguageServiceHolder>();
    // holder.service stays empty until the constructor has returned, so code run while the first
    // language loads must not call Instance(): it would start building a second service.
    if (!holder.service) holder.service = std::make_unique<LanguageService>();
    return *holder.service;
}

LanguageService::LanguageService() {
    Languages.push_back(LanguageInfo::English);
    LanguageInfo start = LanguageInfo::English;
    if (auto text = engine::resources(engine::World::current()).text("LocalizationConfig")) {
        // Member order matters (it is the order of the list), so the ordered form of the reader.
        auto config = nlohmann::ordered_json::parse(*text, nullptr, false);
        // With exceptions turned off, a text that fails to parse comes back as a discarded value,
        // which is not an object either, so both cases end here with English as the start.
        if (!config.is_object()) {
            engine::Log::warning("LocalizationConfig is not a JSON object");
        } else {
            for (auto& [key, value] : config.items()) {
                if (!value.is_string()) continue;
                LanguageInfo info(value.get<std::string>());
                // Languages already begins with English, so LanguageNames[i] belongs to
                // Languages[i + 1]; a configured English, or a "Default" that repeats another
                // member, is listed again.
                LanguageNames.push_back(info.Name);
                Languages.push_back(info);
                if (key == "Default") start = info;
            }
        }
    }
    Language(start);
}

void LanguageService::Language(const LanguageInfo& language) {
    if (!HasLanguage(language)) GUIDebug::Log("Invalid Language " + language.Name);
    language_ = language;
    // The previous language's texts go first: loadFile keeps a text already in strings_, so
    // leftovers would win over the new language's.
    strings_.clear();
    stringsByFile_.clear();
    files_.clear();
    auto& resources = engine::resources(engine::World::current());
    // The chain passed in may still hold the previous language's cut; fallbackFontsFor removes it,
    // so repeated switches do not pile cuts up.
    resources.setFallbackFonts(fallbackFontsFor(resources.fallbackFonts(), language.Name));
    auto paths = resources.list("Localization/" + language.Name);
    if (paths.empty()) GUIDebug::Log("Localization Files Not Found : " + language.Name);
    for (auto& path : paths)
        loadFile(path);
}

void LanguageService::loadFile(const std::string& path) {
    auto name = lastPart(path);
    files_.push_back(name);
    // The entry is made before the file is read, so an unreadable file still counts as known, with
    // an empty table, and GetFromFile then reports a missing key, not a missing file.
    auto& table = stringsByFile_[name];
    auto text = engine::resources(engine::World::current()).text(path);
    if (!text) return;
    auto parsed = engine::parseJson(*text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::warning("localisation file {} is not a JSON object", path);
        return;
    }
    for (auto& [key, value] : parsed->items()) {
        if (!value.is_string()) continue;
        auto string = value.get<std::string>();
        table[key] = string;
        if (strings_.count(key))
            engine::Log::warning("Duplicate string : {} : {}", name, key);
        else
            strings_.emplace(key, string);
    }
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) const {
    if (auto it = strings_.find(key); it != strings_.end()) return it->second;
    engine::Log::warning("Localization Key Not Found {} : {} ", language_.Name, key);
    return std::string(fallback);
}

std::string LanguageService::GetFromFile(std::string_view groupId, std::string_view key,
                                         std::string_view fallback) const {
    // File names come from resource paths, which are compared without case.
    auto file = stringsByFile_.find(engine::Resources::normalise(groupId));
    if (file == stringsByFile_.end()) {
        engine::Log::warning("Localization File Not Found : {}", groupId);
        return std::string(fallback);
    }
    if (auto it = file->second.find(std::string(key)); it != file->second.end()) return it->second;
    engine::Log::warning("Localization Key Not Found : {}", key);
    return std::string(fallback);
}

void LanguageService::UpdateText(engine::Node& textObj, std::string_view key,
                                 const std::vector<std::string>& value) const {
    auto label = textObj.get<engine::Text>();
    if (!label) return;
    auto text = GetStringByKey(key, label->text());
    for (auto& v : value)
        text = formatOne(text, v);
    label->setText(std::move(text));
}

bool LanguageService::HasLanguage(const LanguageInfo& language) const {
    for (auto& known : Languages)
        if (known.Equals(language)) return true;
    return false;
}

std::vector<std::string> LanguageService::fallbackFontsFor(std::vector<std::string> chain,
                                                           std::string_view language) {
    // Cuts are removed before the Japanese face is looked up, since erasing would invalidate the
    // iterator. From {"A", SC, Japanese}, Korean gives {"A", KR, Japanese} and English gives {"A",
    // Japanese}.
    std::erase_if(chain, [](const std::string& font) {
        return std::ranges::any_of(regionalCuts,
                                   [&font](const RegionalCut& cut) { return cut.font == font; });
    });
    const auto cut = std::ranges::find_if(
        regionalCuts, [language](const RegionalCut& c) { return c.language == language; });
    const auto japanese = std::ranges::find(chain, japaneseCut);
    // Without the Japanese face in the chain there is no place to insert before, and the regional
    // cut is left out.
    if (cut != std::end(regionalCuts) && japanese != chain.end())
        chain.insert(japanese, std::string(cut->font));
    return chain;
}

std::string LanguageService::formatOne(std::string_view text, std::string_view value) {
    return formatAll(text, {std::string(value)});
}

std::string LanguageService::formatAll(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes first and guards the reads at i + 1 and i + 2. With two values,
        // "{1}" is a place but "{2}" is copied as it stands.
        const bool place = i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}' &&
                           text[i + 1] >= '0' && text[i + 1] <= '9' &&
                           std::size_t(text[i + 1] - '0') < values.size();
        if (place) {
            // The value goes straight to the output and is not scanned in this call, so braces
            // inside it survive.
            out.append(values[std::size_t(text[i + 1] - '0')]);
            i += 2;
        } else if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            // One brace is written and the loop's own step passes the second: "{{0}}" comes out as
            // "{0}", because text[i + 2] is '0' there and not a closing brace.
            out.push_back(text[i]);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace frame::Language
