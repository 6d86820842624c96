#include "frame/startup/loading_page_language_manager.h"

#include "frame/gui_debug.h"
#include "frame/language_service.h"
#include "platform/services_bundle.h"

namespace frame {

std::string LoadingPageLanguageManager::getCurrentLanguage() {
    // The platform has already mapped the device's locale onto the eleven languages, English for
    // any other.
    const auto language =
        platform::hasServices() ? platform::services().language : platform::Language::English;
    std::string name(platform::languageName(language));
    GUIDebug::Log(name);
    return name;
}

void LoadingPageLanguageManager::setupLanguage() {
    Language::LanguageService::Instance().Language(Language::LanguageInfo(getCurrentLanguage()));
}

} // namespace frame
