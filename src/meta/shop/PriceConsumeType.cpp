/*
 * Gives each payment kind a fixed text through a switch and registers the same names for
 * reflection, so a new kind must be added to both lists.
 */
#include "meta/shop/PriceConsumeType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(PriceConsumeType, None, ByAds, Free, Daily, Gold, Gems, Resource, InApp);

const char* PriceConsumeTypeName(PriceConsumeType type) {
    switch (type) {
    case PriceConsumeType::None:
        return "None";
    case PriceConsumeType::ByAds:
        return "ByAds";
    case PriceConsumeType::Free:
        return "Free";
    case PriceConsumeType::Daily:
        return "Daily";
    case PriceConsumeType::Gold:
        return "Gold";
    case PriceConsumeType::Gems:
        return "Gems";
    case PriceConsumeType::Resource:
        return "Resource";
    case PriceConsumeType::InApp:
        return "InApp";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "None";
}

}
