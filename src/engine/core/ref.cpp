/*
 * Builds the error for an empty handle, naming its type.
 */
#include "engine/core/ref.h"

namespace engine {

void throwEmptyRef(const std::type_info& type) {
    throw EngineError("use of an empty handle to " + typeName(type));
}

} // namespace engine
