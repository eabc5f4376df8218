#pragma once

#include "meta/rewards/resources/IIdleHoursToAmountConverter.h"
#include "meta/rewards/resources/MetaResourceConfig.h"

namespace game {

/// A resource that belongs to one equipment class.
class MetaResourceConfigWithEquipmentClass : public MetaResourceConfig {
public:
    EquipmentClass Class = EquipmentClass::None;

    EquipmentClass GetEquipmentClass() const override;
};

/// The blueprints of one equipment class. A grant of them is held to what the idle chest yields in
/// MaxAmountInIdleHours hours.
class MetaResourceBlueprintConfig : public MetaResourceConfigWithEquipmentClass, public IIdleHoursToAmountConverter {
public:
    Ref<game::IIdleHoursToAmountConverter> IdleHoursToAmountConverter;  ///< Optional until the idle chest exists.
    float MaxAmountInIdleHours = 200.0f;

    int GetAmountFromHours(float hours) override;
    int ClampAmount(int amount, AfkChestComponent* afkChest, std::string_view source) override;
};

}
