/*
 * Looks up a text by key with an English fallback and can then fill its numbered places.
 */
#include "classic_scenes/classic_text.h"

#include "frame/language_service.h"

namespace classic {

std::string classicText(std::string_view key, std::string_view english) {
    return frame::Language::LanguageService::Instance().GetStringByKey(key, english);
}

std::string classicText(std::string_view key, std::string_view english,
                        const std::vector<std::string>& values) {
    return fillPlaces(classicText(key, english), values);
}

std::string fillPlaces(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted value, so a value that itself contains "{0}"
        // cannot be matched again and loop forever.
        for (auto at = text.find(place); at != std::string::npos;
             at = text.find(place, at + values[i].size()))
            text.replace(at, place.size(), values[i]);
    }
    return text;
}

} // namespace classic
