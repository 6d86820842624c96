#include "engine/core/error.h"

#include <fmt/format.h>

namespace engine {

void throwEngineError(const std::string& message) { throw EngineError(message); }

void checkIndex(std::size_t index, std::size_t size, const char* what) {
    if (index >= size) throw EngineError(fmt::format("{} index {} out of range (size {})", what, index, size));
}

} // namespace engine
