#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace commerce {

// What the game reads from a store receipt: the store's purchase data and its signature, both as
// the store wrote them, and the product the purchase data names.
struct PurchaseReceipt {
    std::string json;
    std::string signature;
    std::string productId;
};

// Reads a receipt: JSON whose "Payload" is a JSON text holding "json" (itself JSON naming the
// "productId") and "signature". Nothing when any of it is missing or does not parse.
std::optional<PurchaseReceipt> readPurchaseReceipt(std::string_view receipt);

// The verification server's query for a receipt: the address followed by
// "?inapp_purchase_data=" and "&inapp_data_signature=" with the Base64 of each text. The server
// reads the Base64 as it is, so it is not escaped.
std::string verificationQuery(std::string_view address, const PurchaseReceipt& receipt);

} // namespace commerce
