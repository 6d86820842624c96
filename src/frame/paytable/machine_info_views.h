#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The rule and feature texts of every machine, from the built-in JSON "json/paytable_gamerule_feature":
// three arrays of texts ("gamerule", "gamefeature", "gamefeatureTitle"), each indexed by scene type
// minus 1. The texts are written in English; the language file "machine_info" of every language
// gives each rule and feature text in that language, keyed by the English text itself. The titles
// are the machines' names, which read as on their logos in every language.
struct MachineInfoTexts {
    static constexpr const char* resourcePath = "json/paytable_gamerule_feature";
    static constexpr const char* translationFile = "machine_info";

    std::vector<std::string> gamerule;
    std::vector<std::string> gamefeature;
    std::vector<std::string> gamefeatureTitle;

    // Parses the JSON text; none when it is not an object of three arrays of texts.
    static std::optional<MachineInfoTexts> parse(std::string_view json);
    // Reads and parses the built-in resource; none (logged) when it cannot.
    static std::optional<MachineInfoTexts> load(engine::World& world);

    // The entry of a scene type (from 1) in one of the arrays; empty outside it.
    static std::string entry(const std::vector<std::string>& texts, int sceneType);
    // A rule or feature text in the player's language, or the English text itself (with a warning)
    // when the language lacks it.
    static std::string translated(const std::string& english);
};

// A set of pictures a feature text may show inline: the text names them as <sprite name=NAME>, and
// NAME is a sprite of the set's folder.
struct InlineSpriteSet {
    std::string folder;

    // The text with every inline sprite's name made a full resource path of this set.
    std::string resolve(std::string_view text) const;
};

// The machine's feature description: a title and a rich text with inline pictures of the scene
// type's sprite set, set when the view starts.
class SlotFeatureViewController : public engine::Component {
public:
    // One set per scene type, in order.
    std::vector<InlineSpriteSet> allAsset;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> title;

    void setTextContent();

protected:
    void onStart() override { setTextContent(); }
};

// The machine's rules as one text, set when the view starts.
class SlotRuleViewController : public engine::Component {
public:
    engine::Ref<engine::Text> RuleText;

    void setTextContent();

protected:
    void onStart() override { setTextContent(); }
};

} // namespace frame
