// The offers' strategy file, downloaded or built in.
#include "fuzz_input.h"

#include "commerce/offers/realisation_strategie.h"
#include "engine/assets/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::parseJson(fuzz::text(data, size));
    if (!parsed) return 0;
    (void)commerce::readRealisationStrategies(*parsed);
    return 0;
}
