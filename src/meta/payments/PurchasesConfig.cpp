/*
 * Registers the purchase configuration's fields with the reflection layer under their member
 * names.
 */
#include "meta/payments/PurchasesConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/FirstPurchaseConfig.h"
#include "meta/payments/RuPaymentConfig.h"
#include "meta/payments/XCoinConfig.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(PurchasesConfig::PlayGamesReward) {
    FIELD(StoreId);
    FIELD(Rewards);
}

DESCRIBE(PurchasesConfig, Asset) {
    FIELD(FirstPurchase);
    // Both screen prefabs may be left unset; PurchaseUIHandler tests each before use and opens
    // nothing without it.
    FIELD(PurchaseProcessingUI).Optional();
    FIELD(PurchasingErrorPopup).Optional();
    FIELD(XCoin);
    FIELD(RuPayment);
    FIELD(PlayGamesRewards);
}

}
