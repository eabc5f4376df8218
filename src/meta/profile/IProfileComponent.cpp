/*
 * Gives the default answer to an offered purchase: not this component's.
 */
#include "meta/profile/IProfileComponent.h"

namespace game {

bool IProfileComponent::CompletePurchase(IPurchaseProduct&, const Purchaser::Purchase&) {
    return false;
}

}
