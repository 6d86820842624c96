/*
 * Looks up a pack's coins by exact id; an unknown id gives no value, which callers can tell apart
 * from zero coins.
 */
#include "commerce/store/store_products.h"

#include <algorithm>

namespace commerce {

std::optional<std::int64_t> coinsOfProduct(std::string_view productId) {
    auto found = std::find_if(coinProducts.begin(), coinProducts.end(),
                              [&](const CoinProduct& p) { return p.id == productId; });
    if (found == coinProducts.end()) return std::nullopt;
    return found->coins;
}

} // namespace commerce
