#pragma once

#include "meta/heroes/IEquipmentItemUIData.h"

namespace game {

class MetaResourceConfig;

/// A meta resource shown among the items of the inventory, with the amount the player holds.
class ResourceEquipmentItem final : public IEquipmentItemUIData {
public:
    Ref<MetaResourceConfig> Resource;
    int Count = 0;

    EquipmentClass Class() const override;
    int32_t Amount() const override { return Count; }
    bool CanEquip() const override { return false; }
    /// The resource's place among sorted rewards.
    int32_t GetSortingOrder() const override;
    Handle<SceneObject> InfoPopup() const override;

    Ref<Sprite> IconUI() const override;
    Ref<Sprite> IconBackUI() const override;
    game::Rarity RarityUI() const override;
    std::string CaptionUI() const override;
    std::string DescriptionUI() const override;
    /// Nothing below one, else the amount.
    std::string AmountUI() const override;

    /// Both of the same resource and amount.
    bool operator==(const ResourceEquipmentItem& other) const;
};

}
