/*
 * Maps the card-payment settings to asset fields and derives from them the credentials and base
 * address that requests use.
 */
#include "meta/payments/YookassaConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/server_client/ServerRegistry.h"

#include <cstdlib>

namespace game {

DESCRIBE(YookassaConfig::CredentialsData) {
    FIELD(ShopId).Optional();
    FIELD(SdkKey).Optional();
    FIELD(SecreteKey).Optional();
}

DESCRIBE(YookassaConfig, Asset) {
    FIELD(TimeToShowCancelButton);
    FIELD(TierMultiplayer);
    FIELD(RequestStatusFailedAttemps);
    FIELD(RequestStatusTimeout);
    FIELD(RedirectUrl);
    FIELD(RedirectUrlIOS).Optional();
    FIELD(EmailRegistrationUI).Optional();
    FIELD(NoInternetUI).Optional();
    FIELD(Development).Optional();
    FIELD(Production);
    FIELD(ApiUrl).Optional();
}

YookassaConfig::CredentialsData YookassaConfig::Credentials() const {
    CredentialsData credentials = Production;
    // Only the returned copy is filled in; the asset's own fields stay as loaded.
    if (credentials.SecreteKey.empty()) {
        const char* secret = std::getenv("DUSTWARD_CARD_SHOP_SECRET");
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        credentials.SecreteKey = secret ? secret : "";
    }
    return credentials;
}

std::string YookassaConfig::ApiBase() const {
    std::string base = ApiUrl.empty() ? ServerRegistry::MainUrl() : ApiUrl;
    // Strips repeated slashes too, so a path such as "/v3/payments" joins with exactly one.
    while (base.ends_with('/')) {
        base.pop_back();
    }
    return base;
}

}
