#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace game {

class FirstPurchaseConfig;
class IReward;
class RuPaymentConfig;
class XCoinConfig;

/// The purchase books' configuration: the first-purchase offer, the purchase status screens, the web-shop currency,
/// the payment-provider routing and the rewards of the store's reward products.
class PurchasesConfig final : public Asset {
public:
    /// What a store reward product grants.
    struct PlayGamesReward {
        std::string StoreId;
        std::vector<Ref<IReward>> Rewards;
    };

    Ref<FirstPurchaseConfig> FirstPurchase;
    Handle<SceneObject> PurchaseProcessingUI;
    Handle<SceneObject> PurchasingErrorPopup;
    Ref<XCoinConfig> XCoin;
    Ref<RuPaymentConfig> RuPayment;
    std::vector<PlayGamesReward> PlayGamesRewards;
};

}
