/*
 * Reads ad settings from the installed platform services, and checks for them first so callers can
 * run without any.
 */
#include "commerce/ads/ad_settings.h"

#include "platform/services_bundle.h"

namespace commerce::ad_settings {

std::string read(std::string_view name, std::string_view fallback) {
    if (!platform::hasServices()) return std::string(fallback);
    return platform::services().settings.text(name, fallback);
}

} // namespace commerce::ad_settings
