/*
 * Interprets the routing configuration: which weights count, how a bucket becomes a provider,
 * which migrations are well formed and which VAT code holds at a given time. These functions only
 * read, so the same bucket and weights give the same provider; RuPaymentPurchaser supplies the
 * bucket and records the result.
 */
#include "meta/payments/RuPaymentConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RuPaymentConfig::ProviderWeight) {
    FIELD(Provider);
    FIELD(Weight);
}

DESCRIBE(RuPaymentConfig::Migration) {
    FIELD(Id);
    FIELD(From);
    FIELD(To);
    FIELD(Percent);
    FIELD(PayersOnly);
    FIELD(Enabled);
}

DESCRIBE(RuPaymentConfig::Vat) {
    FIELD(Code);
    FIELD(CodeAfterSwitch);
    FIELD(SwitchTimestamp);
}

DESCRIBE(RuPaymentConfig, Asset) {
    FIELD(NewPlayers);
    FIELD(ExistingPlayers);
    FIELD(Migrations);
    FIELD(Fallback);
    FIELD(YookassaVat);
}

bool RuPaymentConfig::Migration::IsValid() const {
    // The id may not be empty because the router draws the player's bucket from it and records the
    // migration as applied under it.
    return !Id.empty() && From != RuPaymentProvider::None && To != RuPaymentProvider::None && From != To;
}

int32_t RuPaymentConfig::Vat::Resolve(int32_t timestamp) const {
    // The switch moment itself takes the new code: with SwitchTimestamp 1000, 999 gives Code and
    // 1000 gives CodeAfterSwitch.
    if (SwitchTimestamp > 0 && timestamp >= SwitchTimestamp) {
        return CodeAfterSwitch;
    }
    return Code;
}

bool RuPaymentConfig::IsPickable(const ProviderWeight& entry) {
    return entry.Provider != RuPaymentProvider::None && entry.Weight > 0;
}

RuPaymentProvider RuPaymentConfig::Existing() const {
    // The value 1 is Yookassa itself, so only larger values need passing on; None and negative
    // numbers end as Yookassa.
    return static_cast<int32_t>(ExistingPlayers) > 1 ? ExistingPlayers : RuPaymentProvider::Yookassa;
}

RuPaymentProvider RuPaymentConfig::PickForNewPlayer(uint32_t bucket) const {
    float sum = 0;
    for (const ProviderWeight& entry : NewPlayers) {
        if (IsPickable(entry)) {
            sum += entry.Weight;
        }
    }
    if (sum <= 0) {
        return Existing();
    }
    // Maps the bucket onto the line of weights. With weights 1 and 3, bucket 12500 gives 0.25 * 4
    // = 1; taking off the first weight leaves 0, which is not below zero, so the second entry is
    // picked.
    float position = static_cast<float>(bucket % 10000) / 10000.0f * sum;
    for (const ProviderWeight& entry : NewPlayers) {
        if (!IsPickable(entry)) {
            continue;
        }
        position -= entry.Weight;
        if (position < 0) {
            return entry.Provider;
        }
    }
    // Reached only if float rounding leaves the position at zero or above after the last weight.
    return Existing();
}

}
