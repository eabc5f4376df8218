#pragma once

#include "meta/payments/Purchaser.h"

#include <string>

namespace game {

/// Anything the player can buy for real money. The books find a product again by its Id after a restart.
class IPurchaseProduct : public virtual Object {
public:
    /// Unique among all products.
    virtual std::string Id() const = 0;
    virtual std::string ProductDescription() const = 0;
    virtual std::string GetAnalyticsId(const std::string& payload) const;
    /// Empty when there are none.
    virtual std::string GetAnalyticsIdDetails(const std::string& payload) const;
    /// Grants a purchase that the screen that started it could not grant: the game was closed meanwhile, or the
    /// purchase ended in a later run. A kind that does not override it grants nothing.
    virtual void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase);
};

}
