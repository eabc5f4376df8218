/*
 * Describes the resources tied to an equipment class and caps blueprint grants by idle time.
 * ClampAmount turns MaxAmountInIdleHours into an amount through GetAmountFromHours, which prefers
 * the configured converter over the built-in blueprint one, and reports any grant it cuts.
 */
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"

namespace game {

DESCRIBE(MetaResourceConfigWithEquipmentClass, MetaResourceConfig) {
    FIELD(Class);
}

DESCRIBE(MetaResourceBlueprintConfig, MetaResourceConfigWithEquipmentClass, IIdleHoursToAmountConverter) {
    FIELD(IdleHoursToAmountConverter).Optional();
    FIELD(MaxAmountInIdleHours);
}

EquipmentClass MetaResourceConfigWithEquipmentClass::GetEquipmentClass() const {
    return Class;
}

int MetaResourceBlueprintConfig::GetAmountFromHours(float hours) {
    if (IdleHoursToAmountConverter) {
        return IdleHoursToAmountConverter->GetAmountFromHours(hours);
    }
    return BlueprintIdleHoursToAmountConverter::AmountFromHours(hours);
}

int MetaResourceBlueprintConfig::ClampAmount(int amount, AfkChestComponent* afkChest, std::string_view source) {
    // Amounts below 1 pass unchanged, so spending isn't capped. A limit of 0 hours or less turns
    // the cap off, as does a chest that is missing or not yet initialised.
    if (amount < 1 || !afkChest || MaxAmountInIdleHours <= 0.0f || !afkChest->IsInited()) {
        return amount;
    }
    const int maximum = GetAmountFromHours(MaxAmountInIdleHours);
    // With a maximum of 40, a grant of 40 passes quietly, while 55 is logged, sent to analytics
    // and returned as 40.
    if (maximum <= 0 || maximum >= amount) {
        return amount;
    }
    RewardsLog::Error(engine::Format("Validation failed {0} {1} {2}", AssetName(), amount, source));
    Analytics::SendEvent(
        "ResourceMaxAmountValidationFailed",
        Json::MakeObject(
            {{"Id", GetAnalyticsId()}, {"Amount", amount}, {"MaxAmount", maximum}, {"Origin", std::string(source)}}));
    return maximum;
}

}
