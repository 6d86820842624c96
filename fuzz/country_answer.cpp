// The country lookup's answer, from whatever server answered.
#include "fuzz_input.h"

#include "frame/downloads/file_download_controller.h"

#include <cctype>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto code = frame::FileDownloadController::countryCodeFrom(fuzz::text(data, size));
    FUZZ_CHECK(code.empty() || code.size() == 2);
    // An empty code skips this loop. The cast keeps bytes above 127 from reaching isalpha as
    // negative values, which it does not define.
    for (char c : code)
        FUZZ_CHECK(std::isalpha(static_cast<unsigned char>(c)));
    return 0;
}
