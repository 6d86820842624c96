// The country lookup's answer, read apart from the downloader so that it builds on its own.
#include "frame/downloads/file_download_controller.h"

#include "engine/assets/json_reader.h"

namespace frame {
namespace {

// Country answers are a few hundred bytes; anything far larger is not one.
constexpr engine::JsonLimits countryLimits{.maxDepth = 8, .maxBytes = 64 * 1024};

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string FileDownloadController::countryCodeFrom(std::string_view body) {
    auto parsed = engine::parseJson(body, countryLimits);
    if (!parsed || !parsed.value().is_object()) return {};
    const auto& json = parsed.value();
    const auto found = json.find("countryCode");
    if (found == json.end() || !found->is_string()) return {};
    const auto& code = found->get_ref<const std::string&>();
    if (code.size() != 2 || !isAsciiLetter(code[0]) || !isAsciiLetter(code[1])) return {};
    return code;
}

} // namespace frame
