// A store receipt as the store hands it over, and the verification query made of what it accepts.
#include "fuzz_input.h"

#include "commerce/store/purchase_receipt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto receipt = commerce::readPurchaseReceipt(fuzz::text(data, size));
    if (!receipt) return 0;
    FUZZ_CHECK(!receipt->productId.empty());
    const auto query = commerce::verificationQuery("https://verify.invalid/check", *receipt);
    // Base64 leaves nothing that could end the query's value or start another parameter.
    const auto tail = query.substr(query.find('?') + 1);
    for (char c : tail)
        FUZZ_CHECK(c != '?' && c != '#' && c != ' ' && c != '\n');
    return 0;
}
