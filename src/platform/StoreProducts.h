#pragma once

#include <array>
#include <string>

// The store's products: the application identifier, a point and a suffix.
// The pay bag and the shop attach them to their offers; the facade looks a
// product's place up in this order.
inline constexpr const char* kStoreAppId = "com.hearthbrew.game";
inline constexpr int kStoreProductCount = 16;

// The shop's three diamond packs (0 to 2), the pay bag's three fixed packs
// (3 to 5), its nine flash-sale offers (6 to 14: coins, diamonds, fragments)
// and the timed diamond offer (15).
extern const std::array<std::string, kStoreProductCount> PRODUCT_ITEM_NAMES;

// Diamonds of the shop's diamond packs, in the order of their products.
inline constexpr std::array<int, 3> kDiamondPackAmounts = {12, 80, 260};
