#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// Thrown when game code misuses the engine: an empty handle, an index out of range, a missing
// component. The engine catches it at the edge of every callback, logs it with the node's path and
// drops that one callback, so one faulty script never takes the game down.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwEngineError(const std::string& message);

// Checks an index against a size and throws an EngineError naming both when it is out of range.
void checkIndex(std::size_t index, std::size_t size, const char* what);

// A readable C++ type name for log lines.
std::string typeName(const std::type_info& type);

} // namespace engine
