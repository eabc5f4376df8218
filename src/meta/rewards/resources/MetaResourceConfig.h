#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Sprite;
}

namespace game {

class AfkChestComponent;
class Drop;
class IIconUIDataTooltip;
class PlayerProfile;
class ResourceFlyEffectConfig;

/// A meta resource of the wallet: tickets, chips, dice, blueprints, chests and the like. Its asset name is the id under
/// which the wallet keeps its balance, and the text key of its caption.
class MetaResourceConfig : public AbstractConfig {
public:
    Ref<Sprite> Icon;
    Ref<Sprite> IconBackground;  ///< Optional: resource rewards then show the rarity's background.
    game::Rarity Rarity = game::Rarity::Common;
    bool ShowInInventory = false;  ///< Listed in the inventory while the player holds any.
    int RewardSortingOrder = 0;    ///< Where its rewards stand in a sorted list.
    Ref<ResourceFlyEffectConfig> FlyInUIEffect;
    Handle<game::Drop> Drop;              ///< Optional: what lies on the ground when a battle drops it.
    float DropScale = 0.0f;               ///< 0 keeps the drop's own scale.
    Handle<SceneObject> ItemIconFx;       ///< Optional: shown over the resource's icon.
    std::string AnalyticsId;              ///< Empty: the asset name.
    Handle<SceneObject> CustomInfoPopup;  ///< Optional: its information popup as an inventory item.
    Handle<IIconUIDataTooltip> Tooltip;   ///< Optional: the popup that a tap on its icon opens.

    std::string Caption() const;
    std::string Description() const;
    std::string GetAnalyticsId() const;

    virtual EquipmentClass GetEquipmentClass() const;
    /// The amount that a change of this resource may book. The wallet asks before every change; afkChest may be none.
    virtual int ClampAmount(int amount, AfkChestComponent* afkChest, std::string_view source);
    /// Called by the wallet after every change of this resource.
    virtual void OnAddResource(PlayerProfile& profile, int amount);

    /// Its caption and description have texts.
    void CheckContent() const;
};

}
