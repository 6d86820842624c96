/*
 * Raises the engine's misuse errors and turns type information into readable names, falling back
 * to the raw name when demangling fails.
 */
#include "engine/core/error.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

void throwEngineError(const std::string& message) {
    throw EngineError(message);
}

void checkIndex(std::size_t index, std::size_t size, const char* what) {
    if (index >= size)
        throw EngineError(fmt::format("{} index {} out of range (size {})", what, index, size));
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace engine
