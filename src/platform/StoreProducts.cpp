/*
 * Builds the store product ids as application id, point and suffix. A product is known by its
 * place in the array, so a new one must not shift the others: place 0 ends in ".12gdiamond".
 */
#include "platform/StoreProducts.h"

namespace {

std::string Product(const char* suffix)
{
    return std::string(kStoreAppId) + "." + suffix;
}

} // namespace

const std::array<std::string, kStoreProductCount> PRODUCT_ITEM_NAMES = {
    Product("12gdiamond"),           Product("80gdiamond"),          Product("260gdiamond"),
    Product("1flashsale"),           Product("3flashsale"),          Product("6flashsale"),
    Product("flashsale.21money"),    Product("flashsale.42money"),   Product("flashsale.126money"),
    Product("flashsale.72diamond"),  Product("flashsale.144diamond"), Product("flashsale.432diamond"),
    Product("flashsale.16fragments"), Product("flashsale.32fragments"), Product("flashsale.96fragments"),
    Product("flashsale.time.144diamond"),
};
