/*
 * Unpacks a store receipt, which is JSON text nested inside JSON text, and turns the result into a
 * server query. Each layer is parsed, one text field is taken from it, and that text is parsed as
 * the next layer; the first failure ends the read with nothing, so a partly filled receipt is
 * never returned.
 */
#include "commerce/store/purchase_receipt.h"

#include "engine/assets/json_reader.h"
#include "platform/base64.h"

namespace commerce {

namespace {

// The type is checked before `get`, which throws on a mismatch, so a number or null under the key
// counts as a missing field.
std::optional<std::string> textField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace

std::optional<PurchaseReceipt> readPurchaseReceipt(std::string_view receipt) {
    auto outer = engine::parseJson(receipt);
    if (!outer) return std::nullopt;
    auto payloadText = textField(outer.value(), "Payload");
    if (!payloadText) return std::nullopt;
    auto payload = engine::parseJson(*payloadText);
    if (!payload) return std::nullopt;
    auto json = textField(payload.value(), "json");
    auto signature = textField(payload.value(), "signature");
    if (!json || !signature) return std::nullopt;
    auto data = engine::parseJson(*json);
    if (!data) return std::nullopt;
    auto product = textField(data.value(), "productId");
    if (!product) return std::nullopt;
    // The purchase data goes out as the text that was read, not written anew from `data`: new
    // spacing or key order would no longer match the signature.
    return PurchaseReceipt{*json, *signature, *product};
}

// The address must not carry a query of its own, because the first parameter is joined with "?".
std::string verificationQuery(std::string_view address, const PurchaseReceipt& receipt) {
    std::string query(address);
    query += "?inapp_purchase_data=";
    query += platform::base64Encode(receipt.json);
    query += "&inapp_data_signature=";
    query += platform::base64Encode(receipt.signature);
    return query;
}

} // namespace commerce
