#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <string>

namespace game {

/// How the card-payment provider prices tiers, reaches the payment service and follows its payments. Content:
/// configs/Payments/YookassaConfig. The shop's secret is never kept in content: while the asset leaves it empty it
/// is read from the environment variable DUSTWARD_CARD_SHOP_SECRET.
class YookassaConfig final : public Asset {
public:
    /// The shop's credentials for the payment service.
    struct CredentialsData {
        std::string ShopId;
        std::string SdkKey;
        std::string SecreteKey;
    };

    float TimeToShowCancelButton = 0;
    int32_t TierMultiplayer = 0;
    int32_t RequestStatusFailedAttemps = 0;
    int32_t RequestStatusTimeout = 0;
    std::string RedirectUrl;
    std::string RedirectUrlIOS;
    Handle<SceneObject> EmailRegistrationUI;
    Handle<SceneObject> NoInternetUI;
    CredentialsData Development;
    CredentialsData Production;
    /// The payment service's API base; empty: the game server's own address.
    std::string ApiUrl;

    /// The production credentials, the secret filled in from the environment when the asset has none.
    CredentialsData Credentials() const;
    /// ApiUrl, or the game server's address, without a closing "/".
    std::string ApiBase() const;
};

}
