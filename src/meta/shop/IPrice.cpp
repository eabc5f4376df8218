/*
 * Looks up a price's texts by its runtime class name, so renaming a price class also changes its
 * localisation keys.
 */
#include "meta/shop/IPrice.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(IPrice) {}
DESCRIBE(IShopItemPrice) {}

std::string IPrice::Caption() const {
    return Localized(TypeInfo::Of(*this).ShortName());
}

std::string IPrice::Description() const {
    return Localized(std::string(TypeInfo::Of(*this).ShortName()) + "Description");
}

}
