#include "engine/core/log.h"

int main() {
    engine::Log::info("Merovanta Slots");
    return 0;
}
