/*
 * Holds the shared behaviour of wallet resources: texts looked up by asset name, an analytics id,
 * and default hooks for resource changes. Derived resources override the hooks to limit an amount
 * or to react after it is booked; the defaults here accept any amount and do nothing.
 */
#include "meta/rewards/resources/MetaResourceConfig.h"

#include "battle/units/effects/Drop.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/IIconUIDataTooltip.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(MetaResourceConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(IconBackground).Optional();
    FIELD(Rarity);
    FIELD(ShowInInventory);
    FIELD(RewardSortingOrder);
    FIELD(FlyInUIEffect);
    FIELD(Drop).Optional();
    FIELD(DropScale);
    FIELD(ItemIconFx).Optional();
    FIELD(AnalyticsId);
    FIELD(CustomInfoPopup).Optional();
    FIELD(Tooltip).Optional();
}

std::string MetaResourceConfig::Caption() const {
    return Localized(AssetName());
}

std::string MetaResourceConfig::Description() const {
    // An asset named "Gold" takes its description from the key "GoldDescription".
    return Localized(std::string(AssetName()) + "Description");
}

std::string MetaResourceConfig::GetAnalyticsId() const {
    // The fallback lets an asset leave AnalyticsId empty and still be reported under its own id.
    return AnalyticsId.empty() ? Id() : AnalyticsId;
}

EquipmentClass MetaResourceConfig::GetEquipmentClass() const {
    return EquipmentClass::None;
}

int MetaResourceConfig::ClampAmount(int amount, AfkChestComponent*, std::string_view) {
    return amount;
}

void MetaResourceConfig::OnAddResource(PlayerProfile&, int) {}

void MetaResourceConfig::CheckContent() const {
    // These are the same two keys that Caption() and Description() build, so a change to the key
    // scheme has to be made in both places.
    TextTables::RequireKey(AssetName());
    TextTables::RequireKey(std::string(AssetName()) + "Description");
}

}
