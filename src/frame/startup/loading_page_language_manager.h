#pragma once

#include "engine/scene/component.h"

#include <string>

namespace frame {

// Picks the interface language from the device's language when the loading scene is created.
class LoadingPageLanguageManager : public engine::Component {
public:
    // The game's name for the device's language ("French", "ChineseTraditional"); "English" for a
    // language the game has no translation for.
    static std::string getCurrentLanguage();
    // Makes that language the current one. Its first use also creates the localisation service.
    void setupLanguage();

protected:
    void onAwake() override { setupLanguage(); }
};

} // namespace frame
