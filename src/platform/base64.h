#pragma once

#include <string>
#include <string_view>

namespace platform {

// Standard Base64 (RFC 4648, with '+', '/' and '=' padding) of any bytes.
std::string base64Encode(std::string_view bytes);

} // namespace platform
