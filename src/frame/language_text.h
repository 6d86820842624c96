#pragma once

#include "engine/scene/component.h"
#include "frame/language_service.h"

#include <string>

namespace frame::Language {

// Localises the text label on its node when it starts: the key's text in the named file of the
// current language, keeping the label's authored text when the key is missing.
class LanguageText : public engine::Component {
public:
    std::string File;
    std::string Key;
    LanguageService* Localization = nullptr;

protected:
    void onStart() override;
};

} // namespace frame::Language
