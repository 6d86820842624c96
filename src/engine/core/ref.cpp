#include "engine/core/ref.h"

namespace engine {

void throwEmptyRef(const std::type_info& type) {
    throw EngineError(std::string("use of an empty handle to ") + type.name());
}

} // namespace engine
